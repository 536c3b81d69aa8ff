// Buttons of the interface that show, hide and swap their pictures.
#pragma once

#include "framework/base/lh_behaviour.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace zeppit {

/// A button that comes and goes through its canvas group: shown at once, hidden by a fade after which its object is
/// switched off. Subclasses fill in `Setup` and `OnClicked`.
class UIButtonAbstract : public LHUIBehaviour {
 public:
  static void Describe(Type<UIButtonAbstract>& type);

  virtual void OnCreated() {}
  virtual void OnStart() { Setup(); }
  virtual void Setup() {}
  /// Fully opaque and answering, at once.
  virtual void Show();
  /// Deaf at once, then fades out over 0.3 s and calls `OnHideCompleted`.
  virtual void Hide();
  virtual void OnHideCompleted() { object()->SetActive(false); }
  virtual Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }
  virtual void OnClicked() {}

  Ref<CanvasGroup> canvasGroup;

 private:
  void WhenCreated() override { OnCreated(); }
  Routine BeforeFirstFrame() override;
};

/// Shows the moon while the day look is on and the sun while the night look is, so that a tap offers the other one.
class ButtonNightMode : public Component {
 public:
  static void Describe(Type<ButtonNightMode>& type);
  /// Bound to the button's click. Whoever switches the look saves "isNightMode" first; this only follows it.
  void OnClicked() { Refresh(); }
  static bool isNightMode();

  Ref<Image> imageNight;
  Ref<Image> imageSun;

 private:
  Routine BeforeFirstFrame() override;
  void Refresh();
};

}  // namespace zeppit
