/*
 * Offers a revive for a few seconds before the game-over panel appears. Show either passes
 * straight to Skip or brings up the revive button, fades the screen in and then runs the
 * countdown, whose end calls Skip as well. Skip tells the revive button that no revive came, then
 * closes the screen and opens the panel unless that button does so itself. Desactivate stops the
 * animations, so it must also run when the screen closes early.
 */
#include "ui/menu/continue_screen.h"

#include "framework/game/current_level.h"
#include "framework/utilities/s_util.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_tweens.h"
#include "regional/ads/ad.h"
#include "ui/menu/button_back_in_game.h"
#include "ui/menu/revive_button_at_game_over.h"
#include "ui/menu/ui_panel_game_over.h"

namespace zeppit {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kCountdownSeconds = 3.0f;
constexpr float kPulseSeconds = 2.0f;
constexpr float kPulseScale = 0.15f;

}  // namespace

REGISTER_TYPE(ContinueScreen);

void ContinueScreen::Describe(Type<ContinueScreen>& type) {
  type.Field("_ReviveButtonAtGameOver", &ContinueScreen::ReviveButtonAtGameOver_)
      .Field("parentFillImage", &ContinueScreen::parentFillImage)
      .Field("animCurveScale", &ContinueScreen::animCurveScale)
      .Field("canvasGroup", &ContinueScreen::canvasGroup)
      .Field("fillImageCountdown", &ContinueScreen::fillImageCountdown);
  type.Operation("Show", &ContinueScreen::Show)
      .Operation("Skip", &ContinueScreen::Skip)
      .Operation("Desactivate", &ContinueScreen::Desactivate);
}

void ContinueScreen::DOAwake() {
  instance = this;
  if (fillImageCountdown) fillImageCountdown->setFillAmount(1.0f);
  SUtil::DisableCG(canvasGroup);
  object()->SetActive(false);
}

void ContinueScreen::Show() {
  // Both conditions must hold for an offer: a ready video and a level above 1. Level 2 with a
  // video gets the screen, level 1 with the same video does not.
  if (!AD::IsVideoReady(AD::AdNames::LevelFail_mfzs, true) || CurrentLevel::Get() <= 1) {
    Skip();
    return;
  }
  if (ReviveButtonAtGameOver_) ReviveButtonAtGameOver_->Show();
  object()->SetActive(true);
  SUtil::EnableCG(canvasGroup);
  if (parentFillImage) {
    KillAnimations(parentFillImage);
    // The pulse starts from full size, whatever scale a stopped one left behind.
    parentFillImage->setLocalScale(kOne);
    Tween pulse = AnimateScale(parentFillImage, kPulseScale, kPulseSeconds).Loops(kForever, Looping::Yoyo);
    if (!animCurveScale.empty()) pulse.Ease(animCurveScale);
  }
  if (fillImageCountdown) {
    KillAnimations(fillImageCountdown);
    fillImageCountdown->setFillAmount(1.0f);
  }
  if (ButtonBackInGame::instance) ButtonBackInGame::instance->Hide();
  // Without a canvas group there is nothing to fade, so the countdown starts at once instead of
  // waiting for a completion that would not come.
  if (!canvasGroup) return StartCountdown();
  KillAnimations(canvasGroup);
  canvasGroup->setAlpha(0.0f);
  AnimateAlpha(canvasGroup, 1.0f, kFadeInSeconds).Unscaled().OnComplete(this, &ContinueScreen::StartCountdown);
}

// Runs after the fade, so an untouched screen lasts 0.25 + 3 = 3.25 seconds. Both parts use
// unscaled time and go on while the game is paused. Without a fill image a plain timer of the same
// length takes over.
void ContinueScreen::StartCountdown() {
  if (!fillImageCountdown) {
    CallAfter(this, kCountdownSeconds, &ContinueScreen::Skip).Unscaled();
    return;
  }
  fillImageCountdown->setFillAmount(1.0f);
  AnimateFill(fillImageCountdown, 0.0f, kCountdownSeconds)
      .Ease(Ease::Linear)
      .Unscaled()
      .OnComplete(this, &ContinueScreen::Skip);
}

void ContinueScreen::Skip() {
  // The pop-up's own button hands over to the game-over panel when it hears that no revive came; the panel must not
  // come up twice, or a retry that needs no press would be made twice.
  if (ReviveButtonAtGameOver_) {
    ReviveButtonAtGameOver_->OnRVDone(false);
    if (ReviveButtonAtGameOver_->isContinueScreenButton) return;
  }
  Desactivate();
  if (UIPanelGameOver::instance) UIPanelGameOver::instance->DOOnGameOver();
}

void ContinueScreen::Desactivate() {
  if (parentFillImage) KillAnimations(parentFillImage);
  if (canvasGroup) KillAnimations(canvasGroup);
  if (fillImageCountdown) KillAnimations(fillImageCountdown);
  // The countdown's own end is the one thing that calls back from here; stopping it makes a skip happen once.
  KillAnimations(this);
  SUtil::DisableCG(canvasGroup);
  object()->SetActive(false);
}

}  // namespace zeppit
