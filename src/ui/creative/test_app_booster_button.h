#pragma once

#include "platform/runtime.h"

namespace platform {
class Canvas;
}  // namespace platform

namespace zeppit {

class TimedFXPoolObject;

namespace test_app {

/// The test app's booster button: it beats until it is used, then shrinks away and may take its canvas with it.
class BoosterButton : public Component {
 public:
  static void Describe(Type<BoosterButton>& type);

  void ShowButton();
  /// `fast` hides it at once; `desactivate` also removes its canvas.
  void HideButton(bool fast, bool desactivate);
  void Deactivate();
  /// Takes back every effect of the booster's start that is still out.
  void HideFX();

  Ref<Canvas> canvas;
  Ref<Transform> objectToHide;
  Ref<TimedFXPoolObject> boosterAtStartFX;
  bool hasStarted = false;

 private:
  void WhenDisabled() override;
  void WhenDestroyed() override;
};

}  // namespace test_app
}  // namespace zeppit
