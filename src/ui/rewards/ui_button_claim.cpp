/*
 * Pops claim buttons in and out by animating the scale and alpha of their canvas group, and turns
 * their touches on and off through the same group. Show and Hide first kill whatever animation is
 * still running, so either can interrupt the other halfway. The claim button adds colours from the
 * menu settings and switches between its two main images before handing on to the shared
 * behaviour.
 */
#include "ui/rewards/ui_button_claim.h"

#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {

REGISTER_TYPE(ClaimButtonLook);
REGISTER_TYPE(UIButtonClaim);
REGISTER_TYPE(UIButtonClaimWheel);

void ClaimButtonLook::Describe(Type<ClaimButtonLook>& type) {
  type.Field("canvasGroup", &ClaimButtonLook::canvasGroup)
      .Field("imageOutline", &ClaimButtonLook::imageOutline)
      .Field("imageMain", &ClaimButtonLook::imageMain)
      .Field("text", &ClaimButtonLook::text);
  type.Operation("Setup", &ClaimButtonLook::Setup)
      .Operation("Show", &ClaimButtonLook::Show)
      .Operation("Hide", &ClaimButtonLook::Hide);
}

Routine ClaimButtonLook::BeforeFirstFrame() {
  Setup();
  co_return;
}

void ClaimButtonLook::Setup() { SetTouchable(true); }

// Both flags move together: a button that ignores presses must also stop blocking touches, or it
// would swallow those meant for what lies beneath.
void ClaimButtonLook::SetTouchable(bool touchable) {
  if (!canvasGroup) return;
  canvasGroup->setInteractable(touchable);
  canvasGroup->setBlocksTouches(touchable);
}

void ClaimButtonLook::StopAnimations() {
  if (!canvasGroup) return;
  KillAnimations(canvasGroup);
  KillAnimations(canvasGroup->transform());
}

void ClaimButtonLook::Show() {
  object()->SetActive(true);
  // An earlier Hide may still be fading. Its completion switches the object off, so left running
  // it would make a button shown again within those 0.3 seconds vanish.
  StopAnimations();
  if (canvasGroup) {
    canvasGroup->transform()->setLocalScale(kZero);
    AnimateScale(canvasGroup->transform(), 2.0f, 0.3f);
    canvasGroup->setAlpha(0);
    AnimateAlpha(canvasGroup, 1.0f, 0.3f);
  }
  SetTouchable(true);
}

void ClaimButtonLook::Hide() {
  StopAnimations();
  // Touches end at once, so the button takes no presses while it fades.
  SetTouchable(false);
  if (!canvasGroup) {
    object()->SetActive(false);
    return;
  }
  AnimateScale(canvasGroup->transform(), 0.0f, 0.3f);
  AnimateAlpha(canvasGroup, 0.0f, 0.3f).OnComplete(this, [this] { object()->SetActive(false); });
}

void UIButtonClaim::Describe(Type<UIButtonClaim>& type) {
  type.Base<ClaimButtonLook>();
  type.Field("imageMainNoRV", &UIButtonClaim::imageMainNoRV);
}

void UIButtonClaim::Setup() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  if (!settings) return;
  const ButtonRvClaimSettings& colours = settings->buttonRvClaimSettings;
  if (imageOutline) imageOutline->setColor(colours.buttonRvCLaimOulineColor);
  if (text) text->setColor(colours.buttonRvCLaimTextColor);
  if (imageMain) imageMain->setColor(colours.buttonRvCLaimMainColor);
  if (imageOutline) imageOutline->setColor(colours.buttonRvCLaimOulineColor);
  ClaimButtonLook::Setup();
}

void UIButtonClaim::Show() {
  if (imageMain) imageMain->object()->SetActive(true);
  if (imageMainNoRV) imageMainNoRV->object()->SetActive(false);
  ClaimButtonLook::Show();
}

void UIButtonClaimWheel::Describe(Type<UIButtonClaimWheel>& type) {
  type.Base<ClaimButtonLook>();
  type.Field("textCoin", &UIButtonClaimWheel::textCoin);
}

}  // namespace zeppit
