/*
 * Handles a player leaving the level in play. The button stays hidden until a game starts, and a
 * press opens an ad placement whose callback either leaves survival mode or prepares a reload of
 * the game scene. That preparation puts pooled objects back, tells listeners and saves preferences
 * before Reload, a moment later, reports the level as not completed and changes the scene. A level
 * that is already won stops the sequence.
 */
#include "ui/menu/button_back_in_game.h"

#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/startup/lh_scene_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"

namespace zeppit {
namespace {

constexpr float kMovesCounterRoom = 50.0f;

bool InSurvival() {
  const Ref<GlobalVariables> variables = GlobalVariables::instance();
  return variables && variables->survivalModeActivation;
}

}  // namespace

REGISTER_TYPE(ButtonBackInGame);

void ButtonBackInGame::Describe(Type<ButtonBackInGame>& type) {
  type.Field("spriteHome", &ButtonBackInGame::spriteHome)
      .Field("spriteBack", &ButtonBackInGame::spriteBack)
      .Field("_mainSceneWillBeReloaded", &ButtonBackInGame::_mainSceneWillBeReloaded)
      .Field("container", &ButtonBackInGame::container);
  type.Operation("OnClickedButtonBackInGame", &ButtonBackInGame::OnClickedButtonBackInGame)
      .Operation("OnGameManagerStarted", &ButtonBackInGame::OnGameManagerStarted)
      .Operation("OnGameStarted", &ButtonBackInGame::OnGameStarted)
      .Operation("Show", &ButtonBackInGame::Show)
      .Operation("Hide", &ButtonBackInGame::Hide);
}

void ButtonBackInGame::WhenCreated() {
  instance = this;
  if (spriteHome) spriteHome->SetActive(false);
  if (spriteBack) spriteBack->SetActive(true);
  Hide();
}

Routine ButtonBackInGame::BeforeFirstFrame() {
  if (Flags::NUMBEROFMOVE()) {
    // Moves the button 50 units down from where the scene put it, to leave room for the counter of
    // moves.
    if (const Ref<RectTransform> rect = rectTransform()) {
      rect->setAnchoredPosition(rect->anchoredPosition() - Vector2(0, kMovesCounterRoom));
    }
  }
  co_return;
}

void ButtonBackInGame::OnGameManagerStarted() {
  const bool survival = InSurvival();
  // Exactly one of the two pictures is on: home in survival mode, back otherwise. WhenCreated
  // assumes no survival until this runs.
  if (spriteHome) spriteHome->SetActive(survival);
  if (spriteBack) spriteBack->SetActive(!survival);
  Hide();
}

void ButtonBackInGame::OnGameStarted(bool isStarted) {
  if (isStarted && !Flags::SAGA_MAP()) {
    Show();
  } else {
    Hide();
  }
}

void ButtonBackInGame::OnClickedButtonBackInGame() {
  if (GameManager::LevelInPlayIsWon()) return;
  AD::OpenPlaqueByLevel(AD::AdNames::Gameout, CurrentLevel::Get(),
                        Callback<bool>(this, [this](bool) { MyIntyersitialComeBack(); }));
  Hide();
}

void ButtonBackInGame::MyIntyersitialComeBack() {
  const Ref<GameManager> game = GameManager::instance;
  // Tested again because the press and this callback are apart in time, and the level may have
  // been won in between.
  if (GameManager::LevelInPlayIsWon()) return;
  if (InSurvival()) {
    if (game) game->OnClickExitSurvivalModeButton();
    return;
  }
  if (Flags::REPLAY_PER_SUBSECTION() && game && GlobalVariables::instance()) {
    GlobalVariables::instance()->replaySubSectionIndex = game->GetCurrentLevelIndex();
  }
  LHAnalytics::TrackCustomEvent("ButtonBackInGame", {}, "custom");
  // Pools are emptied and listeners told while the old scene is still there; the scene change only
  // comes with Reload.
  hooks().despawnAllPools();
  if (_mainSceneWillBeReloaded) _mainSceneWillBeReloaded->Raise();
  Preferences::Save();
  // The wait is one frame at 60 frames per second, in unscaled time, so it also ends while the
  // game is paused.
  CallAfter(this, 1.0f / 60.0f, &ButtonBackInGame::Reload).Unscaled();
}

void ButtonBackInGame::Reload() {
  StopAllRoutines();
  if (LHFrumo::instance) LHFrumo::instance->OnLevelCompleted(CurrentLevel::Get(), false, 0);
  const Ref<GameManager> game = GameManager::instance;
  // A scene load that the game manager already holds is released, and only without one is a new
  // load started.
  if (game && game->getAsyncScene()) {
    game->getAsyncScene().Release();
  } else {
    _async = LHSceneManager::LoadSceneAsync(kGameScene);
  }
  KillAllAnimations();
}

}  // namespace zeppit
