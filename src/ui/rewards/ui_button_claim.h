#pragma once

#include "platform/runtime.h"

namespace platform {
class CanvasGroup;
class Graphic;
class Label;
}  // namespace platform

namespace zeppit {

/// What the claim box's buttons and the wheel's share.
class ClaimButtonLook : public Component {
 public:
  static void Describe(Type<ClaimButtonLook>& type);

  /// Lets it take touches.
  virtual void Setup();
  virtual void Show();
  void Hide();

  Ref<CanvasGroup> canvasGroup;
  Ref<Graphic> imageOutline;
  Ref<Graphic> imageMain;
  Ref<Label> text;

 private:
  Routine BeforeFirstFrame() override;
  void SetTouchable(bool touchable);
  void StopAnimations();
};

/// A claim button in the colours of the menu settings.
class UIButtonClaim : public ClaimButtonLook {
 public:
  static void Describe(Type<UIButtonClaim>& type);
  void Setup() override;
  void Show() override;

  Ref<Graphic> imageMainNoRV;
};

/// One of the wheel's two buttons.
class UIButtonClaimWheel : public ClaimButtonLook {
 public:
  static void Describe(Type<UIButtonClaimWheel>& type);

  Ref<Label> textCoin;
};

}  // namespace zeppit
