/*
 * Shows a hint, holds it against touches for a while, then lets a touch fade it out. `Show` locks
 * the banner through `canBeDisabled`, and the routine it starts opens the lock when the wait is
 * over. Until then `Hide` does nothing, so the forced hides open the lock themselves. The level's
 * banner adds texts taken in turn, and a rule by level and flags for the hint at the start of
 * play.
 */
#include "gameplay/tutorial/ui_tuto_container.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

// Added to a scale of 1, this makes the backdrop shrink to 0.985 and come back.
constexpr float kBreath = -0.015f;
constexpr float kFadeSeconds = 1.0f;

}  // namespace

REGISTER_TYPE(HintBanner);
REGISTER_TYPE(UITutoContainer);
REGISTER_TYPE(UITutoContainerGameOver);

void HintBanner::Describe(Type<HintBanner>& type) {
  type.Base<UIElement>();
  type.Field("text", &HintBanner::text)
      .Field("imageBack", &HintBanner::imageBack)
      .Field("canBeDisabled", &HintBanner::canBeDisabled);
  type.Operation("Show", static_cast<void (HintBanner::*)(float)>(&HintBanner::Show))
      .Operation("Hide", &HintBanner::Hide)
      .Operation("ForceHideTuto", &HintBanner::ForceHideTuto)
      .Operation("ForceHideTutoNoFade", &HintBanner::ForceHideTutoNoFade)
      .Operation("SetText", &HintBanner::SetText)
      .Operation("OnLevelCompleted", &HintBanner::OnLevelCompleted);
}

void HintBanner::WhenCreated() { Scenes::unloaded().Subscribe(this, &HintBanner::OnSceneUnloaded); }

void HintBanner::OnSceneUnloaded(int) {
  if (object()->activeSelf()) ForceHideTutoNoFade();
}

void HintBanner::Show(float waitTime) {
  object()->SetActive(true);
  TakeText();
  EnableTouch();
  canBeDisabled = false;
  // A wait left from an earlier `Show` would open the lock too soon: after `Show(2)` at 0 s and
  // again at 1.5 s, the old routine would open it at 2 s, not at 3.5 s.
  StopAllRoutines();
  StartRoutine(COShow(waitTime));
  if (imageBack) {
    Transform* back = imageBack->transform();
    KillAnimations(back);
    // The breath is relative to the current scale, so restarting it from a half-shrunk backdrop
    // would make the banner smaller with each `Show`.
    back->setLocalScale(kOne);
    AnimateScale(back, Vector3(kBreath, kBreath, 0), 0.5f)
        .Relative()
        .Ease(Ease::InBack)
        .Loops(kForever, Looping::Yoyo)
        .Unscaled();
  }
  if (canvasGroup) {
    // A fade left from an earlier `Hide` would otherwise keep dimming the banner and switch it off
    // at its end.
    KillAnimations(canvasGroup);
    canvasGroup->setAlpha(1);
  }
}

Routine HintBanner::COShow(float waitTime) {
  if (canvasGroup) canvasGroup->setAlpha(1);
  co_await RealSeconds(waitTime);
  if (canvasGroup) canvasGroup->setAlpha(1);
  EnableTouch();
  canBeDisabled = true;
}

// Touch is dropped before the fade, so further touches can't start it again. Without a canvas
// group there is nothing to fade, and the banner goes at once.
void HintBanner::Hide() {
  if (!canBeDisabled) return;
  DisableTouch();
  if (!canvasGroup) {
    HideCallback();
    return;
  }
  KillAnimations(canvasGroup);
  AnimateAlpha(canvasGroup, 0.0f, kFadeSeconds).Unscaled().OnComplete(this, &HintBanner::HideCallback);
}

void HintBanner::HideCallback() {
  if (imageBack) KillAnimations(imageBack->transform());
  object()->SetActive(false);
}

void HintBanner::StopAnimations() {
  if (canvasGroup) KillAnimations(canvasGroup);
  if (imageBack) KillAnimations(imageBack->transform());
}

// The lock must open before `Hide`, which would otherwise return at once. The routine must stop as
// well, or it would wake during the fade, set the alpha back to 1 and listen for touches again.
void HintBanner::ForceHideTuto() {
  canBeDisabled = true;
  StopAnimations();
  StopAllRoutines();
  Hide();
}

void HintBanner::ForceHideTutoNoFade() {
  canBeDisabled = true;
  if (canvasGroup) canvasGroup->object()->SetActive(false);
  StopAnimations();
  StopAllRoutines();
  object()->SetActive(false);
}

void HintBanner::SetText(const std::string& s) {
  if (text) text->setText(s);
}

// The flag keeps each event subscribed once, though both `Show` and its routine call this. As
// lifting a finger counts too, a finger held down through the wait hides the banner when it lifts,
// if not before.
void HintBanner::EnableTouch() {
  if (touchEnabled) return;
  touchEnabled = true;
  Touch::down().Subscribe(this, &HintBanner::On_TouchDown);
  Touch::start().Subscribe(this, &HintBanner::On_TouchDown);
  Touch::up().Subscribe(this, &HintBanner::On_TouchDown);
}

void HintBanner::DisableTouch() {
  if (!touchEnabled) return;
  touchEnabled = false;
  Touch::down().Unsubscribe(this, &HintBanner::On_TouchDown);
  Touch::start().Unsubscribe(this, &HintBanner::On_TouchDown);
  Touch::up().Unsubscribe(this, &HintBanner::On_TouchDown);
}

void HintBanner::On_TouchDown(const Gesture&) {
  if (canBeDisabled) Hide();
}

void HintBanner::OnLevelCompleted(int, bool, int) {
  StopAnimations();
  object()->SetActive(false);
}

void UITutoContainer::Describe(Type<UITutoContainer>& type) {
  type.Base<HintBanner>();
  type.Field("tutoTexts", &UITutoContainer::tutoTexts).Field("tutoIndex", &UITutoContainer::tutoIndex);
}

std::string UITutoContainer::GetTutoText() {
  // With no terms the banner keeps the text it has.
  if (!tutoTexts || tutoTexts->Get().empty()) return text ? text->text() : std::string();
  const std::vector<std::string>& terms = tutoTexts->Get();
  // The index keeps growing and only the remainder picks the term: with three terms, index 4 takes
  // term 1 and leaves 5. Each call uses up a term, so calling this just to read the text skips
  // one.
  _tutoText = terms[static_cast<size_t>(tutoIndex) % terms.size()];
  ++tutoIndex;
  return LHLocalizationManager::Translate(_tutoText);
}

void UITutoContainer::WhenCreated() {
  HintBanner::WhenCreated();
  instance = this;
}

void UITutoContainer::TakeText() { SetText(); }

void UITutoContainerGameOver::WhenCreated() {
  HintBanner::WhenCreated();
  instance = this;
}

// Without `BOOSTER_UI` the hint shows up to level 3, but not at all under `EASIER_ONBOARDING`.
// With `BOOSTER_UI` it shows up to level 2, whatever the other flag says. An unknown level counts
// as 1.
void UITutoContainer::ShowStartHint() {
  if (!instance) return;
  const int level = CurrentLevel::GetOr(1);
  const bool shows =
      (!Flags::EASIER_ONBOARDING() && level <= 3 && !Flags::BOOSTER_UI()) || (level <= 2 && Flags::BOOSTER_UI());
  if (!shows) {
    instance->ForceHideTuto();
    return;
  }
  // `Show` writes the next term of `tutoTexts` into the banner, so the start hint has to be set
  // after it or it would be overwritten.
  instance->Show();
  // Among levels 1 to 3, only level 2 can get the rope hint.
  const bool ropeHint = Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() && level % 2 == 0;
  instance->SetText(LHLocalizationManager::Translate(ropeHint ? "Balloons need to touch the rope to break the lock"
                                                              : "Hold down to zeppit balloons!"));
}

}  // namespace zeppit
