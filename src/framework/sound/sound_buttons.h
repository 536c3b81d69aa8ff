#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// A button that switches sound on and off, with a picture for each state.
class ButtonFX : public Component {
 public:
  static void Describe(Type<ButtonFX>& type);
  void OnClicked();

 private:
  Routine BeforeFirstFrame() override;
  void Refresh();
  void ShowState();

  Ref<SceneObject> imageYES;
  Ref<SceneObject> imageNO;
};

/// Crosses a sound button out while sound is off. Bind `SoundManager.OnClicked` before its own `OnClicked`.
class UIButtonSound : public Component {
 public:
  static void Describe(Type<UIButtonSound>& type);
  void OnClicked();

 private:
  Routine BeforeFirstFrame() override;

  Ref<SceneObject> imageNO;
};

/// Makes its object's button click.
class ButtonOnClickedSound : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace zeppit
