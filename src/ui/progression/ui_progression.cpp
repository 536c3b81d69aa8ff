/*
 * Keeps the score label, the level label and the bar's container in step with the course of a
 * level. Creation writes the first texts and publishes where the score label stands; `Init` then
 * clears the progress and names the level, and the start and end of play scale the container in
 * and out, with an event at either end of the movement. The score label has its own path: it stays
 * transparent until `DOOnStart` or `ShowTextScore` fades it in, and it pulses when the score
 * changes. The menu settings may be absent, and the helpers below then supply defaults.
 */
#include "ui/progression/ui_progression.h"

#include "framework/game/hooks.h"
#include "framework/game/score.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

int CurrentScore() { return Score::instance() ? Score::value() : 0; }

const MenuManagerSettings* Settings() { return MenuManagerSettings::instance(); }

// Without settings the bar counts as growing: it waits at zero width and scales in when play
// starts.
bool GrowsWithPlay() { return !Settings() || Settings()->showProgressionWhenGameHasStarted; }

PROGRESSION_BAR_TYPE Kind() { return Settings() ? Settings()->pROGRESSION_BAR_TYPE : PROGRESSION_BAR_TYPE::BAR; }

}  // namespace

REGISTER_TYPE(UIProgression);

void UIProgression::Describe(Type<UIProgression>& type) {
  type.Base<LHBehaviour>();
  type.Field("uiProgressionBarRoundLeftGO", &UIProgression::uiProgressionBarRoundLeftGO)
      .Field("uiProgressionBarRoundRightGO", &UIProgression::uiProgressionBarRoundRightGO)
      .Field("barScaleInStart", &UIProgression::barScaleInStart)
      .Field("barScaleInEnd", &UIProgression::barScaleInEnd)
      .Field("barScaleOutStart", &UIProgression::barScaleOutStart)
      .Field("barScaleOutEnd", &UIProgression::barScaleOutEnd)
      .Field("displayTextScore", &UIProgression::displayTextScore)
      .Field("textScoreAnchoredPosition", &UIProgression::textScoreAnchoredPosition)
      .Field("textScorePosition", &UIProgression::textScorePosition)
      .Field("progressionCompletedEvent", &UIProgression::progressionCompletedEvent)
      .Field("canvasGroup", &UIProgression::canvasGroup)
      .Field("containerBar", &UIProgression::containerBar)
      .Field("textLevel", &UIProgression::textLevel)
      .Field("textScore", &UIProgression::textScore);
  // Overloads share one registered name, so the cast picks the member function that is meant; a
  // bare `&UIProgression::Increment` would be ambiguous.
  type.Operation("Init", &UIProgression::Init)
      .Operation("Setup", &UIProgression::Setup)
      .Operation("DOSetupForBonusLevel", &UIProgression::DOSetupForBonusLevel)
      .Operation("Increment", static_cast<void (UIProgression::*)()>(&UIProgression::Increment))
      .Operation("Increment", static_cast<void (UIProgression::*)(bool)>(&UIProgression::Increment))
      .Operation("Increment", static_cast<void (UIProgression::*)(float)>(&UIProgression::Increment))
      .Operation("ForceProgression", static_cast<void (UIProgression::*)(int)>(&UIProgression::ForceProgression))
      .Operation("ForceProgression", static_cast<void (UIProgression::*)(float)>(&UIProgression::ForceProgression))
      .Operation("DecrementProgression",
                 static_cast<void (UIProgression::*)(int)>(&UIProgression::DecrementProgression))
      .Operation("DecrementProgression",
                 static_cast<void (UIProgression::*)(float)>(&UIProgression::DecrementProgression))
      .Operation("OnGameManagerStarted", &UIProgression::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &UIProgression::OnGameHasStarted)
      .Operation("OnLevelCompleted", &UIProgression::OnLevelCompleted)
      .Operation("DOOnStart", &UIProgression::DOOnStart)
      .Operation("OnScoreUpdated", &UIProgression::OnScoreUpdated)
      .Operation("HideTextScore", &UIProgression::HideTextScore)
      .Operation("ShowTextScore", &UIProgression::ShowTextScore);
}

void UIProgression::WhenCreated() {
  if (textScore) {
    textScore->setText(std::to_string(CurrentScore()));
    SetShown(textScore, IsOn(displayTextScore));
    if (const Ref<RectTransform> rect = textScore->rectTransform()) {
      if (textScoreAnchoredPosition) textScoreAnchoredPosition->value = Vector3(rect->anchoredPosition(), 0);
    }
    if (textScorePosition) textScorePosition->value = textScore->transform()->position();
    // The label is transparent until a fade shows it. With `NOTHING` it keeps its alpha, because
    // `DOOnStart` returns early for that kind and would not fade it in.
    if (Kind() != PROGRESSION_BAR_TYPE::NOTHING) textScore->setAlpha(0);
  }
  // The bonus strip wins over the level label: with `USE_GRID_STEP_BONUS` on, the label is hidden
  // even if `displayTextLevel` is on.
  const bool bonusStrip = Settings() && IsOn(Settings()->USE_GRID_STEP_BONUS);
  const bool levelShown = !Settings() || IsOn(Settings()->displayTextLevel);
  SetShown(textLevel, !bonusStrip && levelShown);
}

Routine UIProgression::BeforeFirstFrame() {
  // `Init` calls `Setup` too, so an override must bear being run more than once.
  Setup();
  co_return;
}

void UIProgression::OnGameManagerStarted() {
  // Only the width is collapsed, since `ScaleBarIn` animates x alone and needs y and z at 1.
  // Enabling the display also comes through here, so the bar shrinks again until the next
  // scale-in.
  if (containerBar) containerBar->setLocalScale(GrowsWithPlay() ? Vector3(0, 1, 1) : kOne);
}

void UIProgression::Init(int currentLevel, int steps) {
  const bool levelShown = !Settings() || IsOn(Settings()->displayTextLevel);
  if (textLevel && !levelShown) textLevel->setEnabled(false);
  completed = false;
  currentStep = 0;
  this->steps = steps;
  if (textLevel) {
    textLevel->setText(fmt::format("{} {}", LHLocalizationManager::Translate("LEVEL"), LevelPlayed(currentLevel)));
    // `ScaleBarOut` shrinks this label to zero when play ends; without the reset the next level's
    // name would stay invisible.
    textLevel->transform()->setLocalScale(kOne);
  }
  SetShown(textScore, false);
  // Called last, so that an override finds the new step count and the cleared progress.
  Setup();
}

void UIProgression::OnGameHasStarted(bool isStarted) {
  if (isStarted) {
    if (GrowsWithPlay()) ScaleBarIn();
    return;
  }
  SetShown(textScore, false);
  if (GrowsWithPlay()) ScaleBarOut();
}

void UIProgression::ScaleBarIn() {
  // The start event is raised even when there is no container, but the end event comes only from a
  // finished animation.
  if (barScaleInStart) barScaleInStart->Raise();
  if (!containerBar) return;
  // A scale-out may still be running; two animations must not pull at the same scale.
  KillAnimations(containerBar);
  AnimateScaleX(containerBar, 1, 0.5f).Delay(0.15f).Ease(Ease::OutBounce).OnComplete(this, [this] {
    // Arrives 0.65 s after the call, 0.15 of delay and 0.5 of movement. It also settles y and z: a
    // scale-out cut short at 0.4 leaves all three axes there, and the animation above brings back
    // only x.
    containerBar->setLocalScale(kOne);
    if (barScaleInEnd) barScaleInEnd->Raise();
  });
}

void UIProgression::ScaleBarOut() {
  if (textLevel) AnimateScale(textLevel->transform(), 0.0f, 0.5f).Delay(0.15f).Ease(Ease::InBack);
  if (barScaleOutStart) barScaleOutStart->Raise();
  if (!containerBar) return;
  KillAnimations(containerBar);
  AnimateScale(containerBar, 0.0f, 0.5f).Delay(0.15f).Ease(Ease::InBack).OnComplete(this, [this] {
    containerBar->setLocalScale(kZero);
    if (barScaleOutEnd) barScaleOutEnd->Raise();
  });
}

// The fade belongs to the label and the pulse to its transform, so both are stopped. The alpha
// stays where it was, and a new fade carries on from there. Callers check `textScore` first.
void UIProgression::ResetScoreLabel() {
  KillAnimations(textScore);
  KillAnimations(textScore->transform());
  textScore->transform()->setLocalScale(kOne);
}

void UIProgression::DOOnStart() {
  if (Kind() == PROGRESSION_BAR_TYPE::NOTHING || !textScore) return;
  if (!IsOn(displayTextScore)) {
    SetShown(textScore, false);
    return;
  }
  textScore->setText(std::to_string(CurrentScore()));
  SetShown(textScore, true);
  // Forgets the old pulse, so that the next score change can start a fresh one.
  scorePulse = {};
  ResetScoreLabel();
  AnimateAlpha(textScore, 1.0f, 0.3f).Unscaled();
}

void UIProgression::OnScoreUpdated() {
  if (Kind() == PROGRESSION_BAR_TYPE::NOTHING || !textScore) return;
  textScore->setText(std::to_string(CurrentScore()));
  // The text follows each change, but points that arrive during a pulse do not restart it.
  // Restarting would begin from a scale already above 1.
  if (scorePulse.running()) return;
  textScore->transform()->setLocalScale(kOne);
  scorePulse = AnimateScale(textScore->transform(), 1.2f, 0.1f).Yoyo().Unscaled();
}

void UIProgression::HideTextScore() {
  if (!textScore) return;
  ResetScoreLabel();
  // The label must stay shown while it fades, so it is switched off only on completion.
  AnimateAlpha(textScore, 0.0f, 0.3f).Unscaled().OnComplete(this, [this] { SetShown(textScore, false); });
}

// The request alone is enough here: unlike `DOOnStart`, this asks neither the bar kind nor
// `displayTextScore`.
void UIProgression::ShowTextScore() {
  if (!textScore) return;
  SetShown(textScore, true);
  ResetScoreLabel();
  AnimateAlpha(textScore, 1.0f, 0.3f).Unscaled();
}

int UIProgression::LevelPlayed(int currentLevel) {
  // -1 means that no level is forced; any other value replaces `currentLevel`.
  const int forced = hooks().forcedLevel();
  return forced != -1 ? forced : currentLevel;
}

void UIProgression::ShowLevelNumbers(Label* current, Label* next, int currentLevel) {
  const int level = LevelPlayed(currentLevel);
  if (current) current->setText(std::to_string(level));
  if (next) next->setText(std::to_string(level + 1));
  // At level 98 the next label reads 99 and both sizes are left alone; at 99 it reads 100 and the
  // sizing below begins.
  if (level + 1 < 100 || !next) return;
  // Three digits: size the wider label once, and give both that size so that they match.
  next->setAutoSize(true);
  const float size = next->fontSize();
  next->setAutoSize(false);
  next->setFontSize(size);
  if (current) {
    current->setAutoSize(false);
    current->setFontSize(size);
  }
}

}  // namespace zeppit
