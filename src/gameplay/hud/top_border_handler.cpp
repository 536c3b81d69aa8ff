/*
 * Runs the bar at the top of the screen: it swaps its parts between play and the saga map, and
 * takes the player home. Below the unlock level play shows the settings button, and from that
 * level on the home button, which pulses until it has been pressed once. A press on it opens an
 * ad, and the ad's callback clears the level away, reports it as not won and loads the home scene.
 * The end of a game disables the button until the next start or a successful revive.
 */
#include "gameplay/hud/top_border_handler.h"

#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/hud/booster_config.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/hud/ui_booster.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"

namespace zeppit {

REGISTER_TYPE(TopBorderHandler);

void TopBorderHandler::Describe(Type<TopBorderHandler>& type) {
  type.Field("MovesCounter", &TopBorderHandler::MovesCounter)
      .Field("MainMenuButton", &TopBorderHandler::MainMenuButton)
      .Field("MainMenuFX", &TopBorderHandler::MainMenuFX)
      .Field("SettingsMenu", &TopBorderHandler::SettingsMenu)
      .Field("MainSceneWillBeReloaded", &TopBorderHandler::MainSceneWillBeReloaded)
      .Field("Canvas", &TopBorderHandler::canvas)
      .Field("Button", &TopBorderHandler::button)
      .Field("TextNumberOfMove", &TopBorderHandler::TextNumberOfMove)
      .Field("FallingText", &TopBorderHandler::FallingText)
      .Field("FallingTextCanvasGroup", &TopBorderHandler::FallingTextCanvasGroup)
      .Field("UIBoostersParent", &TopBorderHandler::UIBoostersParent)
      .Field("UIBoosters", &TopBorderHandler::UIBoosters);
  type.Operation("OnSagaMap", &TopBorderHandler::OnSagaMap)
      .Operation("OnManagerStart", &TopBorderHandler::OnManagerStart)
      .Operation("OnRevive", &TopBorderHandler::OnRevive)
      .Operation("OnGameCompleted", &TopBorderHandler::OnGameCompleted)
      .Operation("OnHomeClicked", &TopBorderHandler::OnHomeClicked);
}

Ref<TopBorderHandler> TopBorderHandler::Instance() {
  // Covers a call made before WhenCreated() has set the instance, even for an inactive bar. What
  // is found is kept for later calls.
  if (!instance) instance = FindComponent<TopBorderHandler>(Inactive::Include);
  return instance;
}

// A missing key reads as 0, so a new player still gets the pulse.
bool TopBorderHandler::TutorialDone() { return Preferences::GetInt(TutorialDoneSTR, 0) == 1; }

void TopBorderHandler::setTutorialDone(bool done) { Preferences::SetInt(TutorialDoneSTR, done ? 1 : 0); }

void TopBorderHandler::WhenCreated() {
  instance = this;
  if (!canvas && transform()->parent()) canvas = transform()->parent()->GetComponent<Canvas>();
  OnSagaMap(false);
  if (Flags::SAGA_MAP()) LendLabels();
}

void TopBorderHandler::LendLabels() const {
  // The home scene has a bar but no moves counter.
  const Ref<CanvasMove> counter = CanvasMove::instance();
  if (!counter) return;
  // From here on the counter writes to the bar's labels in place of those it held before.
  counter->fallingText = FallingText;
  counter->fallingTextCanvasGroup = FallingTextCanvasGroup;
  counter->textNumberOfMove = TextNumberOfMove;
}

void TopBorderHandler::OnSagaMap(bool open) {
  const int level = CurrentLevel::GetOr(1);
  SetShown(MovesCounter, !open);
  // The home and settings buttons exclude each other: an open map shows settings at any level, and
  // a closed one chooses by level.
  SetShown(MainMenuButton, !open && level >= UnlockLvl);
  SetShown(SettingsMenu, open || level < UnlockLvl);
  SetShown(MainMenuFX, false);
  SetShown(UIBoostersParent, open);
}

void TopBorderHandler::StopPulse() {
  // Killing the tween can leave the button at any size between 1 and 1.2, so the scale is put back
  // afterwards.
  _tutoTween.Kill();
  if (MainMenuButton) MainMenuButton->transform()->setLocalScale(kOne);
}

void TopBorderHandler::OnManagerStart() {
  // OnGameCompleted() disabled the button, and each new start makes it usable again.
  if (button) button->setInteractable(true);
  if (CurrentLevel::GetOr(1) < UnlockLvl) return;
  SetShown(MainMenuButton, true);
  SetShown(SettingsMenu, false);
  if (TutorialDone() || !MainMenuButton) return;
  // A second start would otherwise put another endless tween on the same button, beginning at
  // whatever size the first had reached.
  StopPulse();
  _tutoTween =
      AnimateScale(MainMenuButton->transform(), 1.2f, 0.75f).Loops(kForever, Looping::Yoyo).Ease(Ease::InOutQuad);
  SetShown(MainMenuFX, true);
}

void TopBorderHandler::OnRevive(bool success) {
  // A failed revive leaves the button disabled, as the end of the game left it.
  if (success && button) button->setInteractable(true);
}

void TopBorderHandler::OnGameCompleted() {
  if (button) button->setInteractable(false);
  StopPulse();
  SetShown(MainMenuFX, false);
}

void TopBorderHandler::OnHomeClicked() {
  if (GameManager::LevelInPlayIsWon()) return;
  if (_tutoTween.running()) StopPulse();
  // Recorded on the press, before the ad opens, so the pulse does not return at the next start
  // even if the callback never gets to the home scene.
  setTutorialDone(true);
  HapticHelper::LightImpact();
  AD::OpenPlaqueByLevel("game_out", CurrentLevel::GetOr(1),
                        Callback<bool>{this, [this](bool) { MyIntyersitialComeBack(); }});
}

void TopBorderHandler::MyIntyersitialComeBack() {
  // Checked again because the callback may come well after the press, and a level won by then must
  // not be reported as lost.
  if (GameManager::LevelInPlayIsWon()) return;
  LHAnalytics::TrackCustomEvent("ButtonHome", {}, "custom");
  // The balloons go back to the pool while the level's scene is still loaded; the load of the home
  // scene comes last.
  if (LHPoolManager::instance) LHPoolManager::instance->DespawnAll();
  if (MainSceneWillBeReloaded) MainSceneWillBeReloaded->Raise();
  Preferences::Save();
  if (LHFrumo::instance) LHFrumo::instance->OnLevelCompleted(CurrentLevel::GetOr(1), false, 0);
  LHSceneManager::LoadScene(kHomeScene);
}

Ref<UIBooster> TopBorderHandler::GetUIBooster(const GenericBoosterConfig* config) const {
  for (const Ref<UIBooster>& counter : UIBoosters) {
    // Configs are compared by address, so another config with equal contents does not match.
    if (counter && counter->Config.get() == config) return counter;
  }
  // An unknown config gets the first counter, so a result does not prove a match. An empty list
  // gives an empty reference.
  return UIBoosters.empty() ? Ref<UIBooster>() : UIBoosters.front();
}

}  // namespace zeppit
