// The level's end: the win and its coins, the loss and its offers, the revive, and the reloads and mode switches.
#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/game/main_camera_parent.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/lh_random.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/pachinko_cup.h"
#include "gameplay/sections/level.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "meta/home/skip_level_rv_button.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "meta/upgrades/incremental_config.h"
#include "platform/animation/animate.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_2d.h"
#include "platform/storage/preferences.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/menu/revive_button_at_game_over.h"
#include "ui/menu/ui_button_start.h"
#include "ui/menu/ui_panel_container.h"
#include "ui/menu/ui_panel_game_over.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

// One frame at 60 frames a second, about 0.017 s. Both reload paths wait this long, in unscaled
// time, so that their caller returns before ReloadWithoutFade stops routines and kills animations.
constexpr float kReloadDelay = 1.0f / 60.0f;

GlobalVariables& Globals() { return *GlobalVariables::instance(); }

// Gives 0 when there is no reward manager, so callers can add or store the result without a check.
int CoinsEarned() {
  const Ref<RewardManager> rewards = RewardManager::instance();
  return rewards ? rewards->coinsEarned() : 0;
}

void CollectCoins(int count) {
  if (!RewardManager::instance()) return;
  for (int i = 0; i < count; ++i) RewardManager::DOCollectCoin();
}

// Folds two checks into one: the result is empty when the host is missing as well as when the host
// has no board.
Ref<Leaderboard> TheLeaderboard() {
  const Ref<FakeLeaderboard> host = FakeLeaderboard::Instance();
  return host ? host->leaderboard : Ref<Leaderboard>();
}

// Null in, null out. The pointer is borrowed from the component and owns nothing.
RectTransform* RectOf(const Component* component) { return component ? &*component->rectTransform() : nullptr; }

void SendTwice(const std::string& name) {
  LHAnalytics::TrackCustomEvent(name, {{"level", CurrentLevel::Get()}});
  LHAnalytics::TrackCustomEvent(name);
}

}  // namespace

// Decides the win, stores what depends on it, then either leaves at once (endless mode) or hands
// over to DOSuccessLogic. The flag tested here is set in DOSuccessLogic, not in this method.
void GameManager::OnSuccess() {
  if (isSuccess) return;
  _automaticFollowCamera = false;
  // The next room moves on with the win: stored with its advance, or not at all.
  DecideWin();
  if (Flags::END_CHEST() && Flags::END_PACHINKO() && FindComponent<PachinkoCup>()) {
    // Both values go through the with-win setter, which is why DecideWin has to come first. With a
    // stored PACHINKO_NUM of 3, this win writes 4 and puts ZOOM_CHEST_OPEN back to 0.
    CurrencyManager::SetIntWithWin("ZOOM_CHEST_OPEN", 0);
    CurrencyManager::SetIntWithWin("PACHINKO_NUM", CurrencyManager::GetIntWithWin("PACHINKO_NUM") + 1);
  }
  // The delay varies a little from win to win and is unscaled, so a slowed or stopped game clock
  // does not hold the sound back.
  CallAfter(this, LHRandom::RandomRange(0.05f, 0.07f), [] {
    SoundManager::PlayFX("PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo");
  }).Unscaled();
  // A loss stores the section it happened in here (see DOGameover). After a win that index must
  // not carry over, so it returns to the bottom section.
  if (Flags::REPLAY_PER_SUBSECTION()) Globals().replaySubSectionIndex = 0;
  // Endless mode skips DOSuccessLogic altogether: no camera rise, no coins for moves and no
  // success announcement, just the end of the game and the path to the next load.
  if (GlobalVariables::ENDLESS_MODE_ACTIVE) {
    setGameHasStarted(false);
    GameEndedLogic();
    FadeInGameEndCallBack();
    return;
  }
  DOSuccessLogic();
}

// Repeats the guard and DecideWin because it is public and can be entered without OnSuccess. The
// run of failures is cleared before the guard, so even a repeated call resets it.
void GameManager::DOSuccessLogic() {
  GameOverCount = 0;
  if (isSuccess) return;
  isSuccess = true;
  DecideWin();
  const bool anyTransition = UsesTransitions();
  // With TRANSITIONS on and the other three flags off, the camera stays put; in the other cases
  // its parent rises 6.5 units from wherever it stands, over 3 seconds.
  if (MainCameraParent::instance && (!Flags::TRANSITIONS() || Flags::TRANSITIONS_ZOOM() ||
                                     Flags::TRANSITIONS_INFINITE() || Flags::TRANSITION_BOSS())) {
    AnimatePositionY(MainCameraParent::instance->transform(), 6.5f, 3.0f).Relative().Ease(Ease::InOutSine);
  }
  // The flat 10 coins are for levels that have neither a move count to convert nor a stack of
  // sections.
  if (!Flags::NUMBEROFMOVE() && !anyTransition) CollectCoins(10);
  // Left empty when moves are not counted, so the test of `moves` below covers that flag too.
  const Ref<CanvasMove> moves = Flags::NUMBEROFMOVE() ? CanvasMove::instance() : Ref<CanvasMove>();
  if (Flags::LEADERBOARD() && moves) {
    // The count is taken before the display is zeroed. With 7 moves left, the text drops to 0, 7
    // coins are spawned, and the success is announced only from the callback.
    _nbStarsToSpawn = moves->numberOfMove();
    if (moves->textNumberOfMove) moves->textNumberOfMove->setText("0");
    SpawnStarFromMovesToScore({this, [this] {
                                 AnnounceSuccess();
                                 MoveStarsToLeaderboard();
                               }});
    return;
  }
  AnnounceSuccess();
}

void GameManager::AnnounceSuccess() {
  IGameManager::OnSuccess();
  PlayFXSuccess();
}

// The coins are credited up front, one OnCollectCoin per move; the flight spawned at the end is
// for show and for timing the callback.
void GameManager::SpawnStarFromMovesToScore(Callback<> callback) {
  const Ref<RewardManager> rewards = RewardManager::instance();
  const int stars = _nbStarsToSpawn;
  if (rewards) {
    rewards->CancelCurrentAnim();
    for (int i = 0; i < stars; ++i) rewards->OnCollectCoin();
  }
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->AddArriving(stars, 1.0f);
  const Ref<CanvasMove> moves = CanvasMove::instance();
  // With nothing to fly, or nowhere to fly from or to, the callback runs at once. Without this the
  // win would never be announced, since DOSuccessLogic leaves that to the callback.
  if (stars <= 0 || !rewards || !moves) {
    if (callback) callback();
    return;
  }
  RectTransform* start = Flags::SAGA_MAP() && moves->MoveDestinationSagaMap
                             ? &*moves->MoveDestinationSagaMap
                             : RectOf(moves->textNumberOfMove ? &*moves->textNumberOfMove : nullptr);
  RewardManager::SpawnUICoins(start, rewards->coinDestination, RectOf(moves), std::move(callback), true, false, stars,
                              1.0f);
}

// The score climbs by the coins earned, while the star count, the moves plus those coins, only
// sets how many fly. With 7 moves and 20 coins earned, the score goes up by 20 and 27 coins are
// spawned.
void GameManager::MoveStarsToLeaderboard() {
  const int earned = CoinsEarned();
  _nbStarsToSpawn += earned;
  const Ref<FakeLeaderboard> host = FakeLeaderboard::Instance();
  const Ref<Leaderboard> board = TheLeaderboard();
  if (!host || !board) return;
  // Paused before the climb is requested, so the board holds until AnimateLeaderboard lifts the
  // pause 1.5 s later, when the coins are on their way.
  board->Pause(true);
  host->ClimbTo(host->LastScore() + earned);
  const Ref<RewardManager> rewards = RewardManager::instance();
  if (rewards) rewards->CancelCurrentAnim();
  CallAfter(this, 1.5f, &GameManager::AnimateLeaderboard).Unscaled();
  const Ref<CanvasMove> moves = CanvasMove::instance();
  if (rewards && moves) {
    RewardManager::SpawnUICoins(rewards->coinDestination, RectOf(board), RectOf(moves), {}, true, false,
                                _nbStarsToSpawn, 1.0f);
  }
}

// Runs on a fixed timeline: the old board is hidden now, the new climb is requested at 0.1 s, the
// pause is lifted at 1.5 s and the callback runs at 4.5 s. The callback does not depend on a board
// or on the coin flight, so the caller is answered even without them.
void GameManager::MoveStarsFromX5ToLeaderboard(int starAmount, RectTransform* startPos, Callback<> callback) {
  const Ref<Leaderboard> board = TheLeaderboard();
  if (board) board->HideAndEndLeaderboard(false);
  // The claim's points take the place of the level's: the second climb goes on from the first to what was paid.
  CallAfter(this, 0.1f, [starAmount] {
    if (const Ref<FakeLeaderboard> host = FakeLeaderboard::Instance()) host->ClimbTo(host->LastScore() + starAmount);
  }).Unscaled();
  if (const Ref<RewardManager> rewards = RewardManager::instance()) rewards->CancelCurrentAnim();
  CallAfter(this, 1.5f, [this, callback = std::move(callback)] {
    AnimateLeaderboard();
    CallAfter(this, 3.0f, [callback] {
      if (callback) callback();
    }).Unscaled();
  }).Unscaled();
  const Ref<CanvasMove> moves = CanvasMove::instance();
  if (board && moves && RewardManager::instance()) {
    RewardManager::SpawnUICoins(startPos, RectOf(board), RectOf(moves), {}, true, false, starAmount, 1.0f);
  }
}

void GameManager::AnimateLeaderboard() {
  if (const Ref<Leaderboard> board = TheLeaderboard()) board->Pause(false);
}

// The event is raised before the save, so preferences written by its listeners are part of that
// save. The same order holds in the two reload methods below.
void GameManager::FadeInGameEndCallBack() {
  onMainSceneWillBeReload->Raise();
  Preferences::Save();
  MyInterstitialCallback();
}

void GameManager::ReloadLevelForSkinUpdate() {
  onMainSceneWillBeReload->Raise();
  Preferences::Save();
  CallAfter(this, kReloadDelay, &GameManager::ReloadWithoutFade).Unscaled();
}

// Goes further than the skin reload: it also returns pooled objects and stops listening for
// touches, so a tap during the short delay no longer reaches this object.
void GameManager::ForceReload() {
  Touch::start().Unsubscribe(this);
  hooks().despawnAllPools();
  onMainSceneWillBeReload->Raise();
  Preferences::Save();
  CallAfter(this, kReloadDelay, &GameManager::ReloadWithoutFade).Unscaled();
}

void GameManager::ReloadWithoutFade() {
  StopAllRoutines();
  // A scene load already held in `_async` is released; only without one is a new load begun, so
  // the scene is not loaded twice.
  if (_async) {
    _async.Release();
  } else {
    LHSceneManager::LoadSceneAsync(kGameScene);
  }
  KillAllAnimations();
}

// Unsubscribes before anything else, so that one touch ends the game and a second does not end it
// again.
void GameManager::TapToContinue(const Gesture&) {
  Touch::down().Unsubscribe(this);
  GameEndedLogic();
}

void GameManager::OnGameOver(const std::string& reasonOfGameOver) { DOGameover(reasonOfGameOver); }

void GameManager::DOGameover(const std::string& reasonOfGameOver) {
  // A balloon popped after the last lock gave way does not lose a won level.
  if (isWon()) return;
  // Stays off until OnRevive turns it back on.
  Physics2D::setSimulating(false);
  ++GameOverCount;
  // Read before the loss is handed to the base class; OnRevive pays this amount back.
  coinsEarnedSAVE = CoinsEarned();
  if (IMenuManager::instance) IMenuManager::SaveLastScore(false);
  IGameManager::OnGameOver(reasonOfGameOver);
  if (UITutoContainer::instance) UITutoContainer::instance->ForceHideTuto();
  if (Flags::REPLAY_PER_SUBSECTION()) Globals().replaySubSectionIndex = _currentLevelIndex;
  const Ref<ABTestHandlerSO> handler = Flags::instance();
  // The score saved above is of use only to a revived attempt, so it is dropped when no revive can
  // be offered.
  if (!handler->REVIVE_AT_GAME_OVER && IMenuManager::instance) IMenuManager::ResetLastScore();
  OfferRevive();
}

// Shows at most one of the two buttons. With the skip flag on and REVIVE_POPUP off, the first loss
// in a row can offer a revive and the second offers the skip instead; with REVIVE_POPUP on, the
// switch comes at the third. GameOverCount already includes the present loss.
void GameManager::OfferRevive() {
  const Ref<UIPanelGameOver> panel = UIPanelGameOver::instance;
  if (!panel) return;
  const int skipAt = Flags::REVIVE_POPUP() ? 3 : 2;
  if (Flags::RV_SKIP_2_FAILS() && GameOverCount >= skipAt) {
    if (panel->reviveButtonAtGameOver) panel->reviveButtonAtGameOver->Hide();
    if (panel->buttonSkipLevelWithRV) panel->buttonSkipLevelWithRV->Show();
    return;
  }
  if (panel->reviveButtonAtGameOver) {
    Flags::instance()->REVIVE_AT_GAME_OVER ? panel->reviveButtonAtGameOver->Show()
                                           : panel->reviveButtonAtGameOver->Hide();
  }
  if (panel->buttonSkipLevelWithRV) panel->buttonSkipLevelWithRV->Hide();
}

void GameManager::OnGameOver_PopupContinue_FAIL_Callback() {
  IGameManager::OnGameOver_PopupContinue_FAIL_Callback();
  if (IMenuManager::instance) IMenuManager::OnGameOver(1);
}

// Undoes DOGameover step by step: physics, panel, moves, enemies, then the game state. A failed
// revive changes nothing, so the loss stands.
void GameManager::OnRevive(bool success) {
  if (!success) return;
  Physics2D::setSimulating(true);
  LHFrumo::canShowPopupContinue = false;
  showingPopupContinue = false;
  if (UIPanelGameOver::instance && UIPanelGameOver::instance->container) UIPanelGameOver::instance->container->Hide();
  if (Flags::NUMBEROFMOVE()) {
    if (const Ref<CanvasMove> moves = CanvasMove::instance()) {
      // Gives 5 moves when no `winMovesOnRevive` is assigned.
      moves->Init(winMovesOnRevive ? winMovesOnRevive->value : 5, false, true);
    }
  }
  if (currentGameLevel) {
    for (const Ref<Enemy>& enemy : currentGameLevel->GetAllInChildren<Enemy>()) {
      // Enemies whose pause flag is set are left as they are, so a revive does not set them going.
      if (!enemy->pause) enemy->RestartEnemy();
    }
  }
  // The loss is withdrawn before play is marked as started, so whatever the start sets off does
  // not find the game over.
  isGameOver = false;
  setGameHasStarted(true);
  // The start of play clears the level's coins and the menu's praise, so the coins earned before the loss are counted,
  // and the moves given announced, only now.
  CollectCoins(coinsEarnedSAVE);
  if (IMenuManager::instance) IMenuManager::DOCongratsLONG(LHLocalizationManager::Translate("+5 MOVES"));
  if (BalloonManager::instance) BalloonManager::instance->OnRevive();
}

// Reaches only the enemies of the section being played; others in the stack are untouched. The
// sound plays even when there is no section.
void GameManager::FreezeEnemies() {
  SoundManager::PlayFX("SOUND_FREEZE");
  if (!currentGameLevel) return;
  for (const Ref<Enemy>& enemy : currentGameLevel->GetAllInChildren<Enemy>()) enemy->PauseEnemy(true, true);
}

void GameManager::UnFreezeEnemies() {
  if (!currentGameLevel) return;
  for (const Ref<Enemy>& enemy : currentGameLevel->GetAllInChildren<Enemy>()) enemy->PauseEnemy(false, false);
}

void GameManager::OnClickSurvivalModeButton() {
  SendTwice("OnClickSurvivalModeButton");
  // Kept in the global variables because this object is made anew by the reload; the flag has to
  // be set before ForceReload for the next scene to find it.
  Globals().survivalModeActivation = true;
  Touch::start().Unsubscribe(this);
  PressStart();
  ForceReload();
}

void GameManager::OnClickExitSurvivalModeButton() {
  SendTwice("OnClickExitSurvivalModeButton");
  Globals().survivalModeActivation = false;
  ForceReload();
}

// Only sets the flag, with no reload: it takes effect in OnSuccess, at the next win.
void GameManager::OnClickedEndlessMode() { GlobalVariables::ENDLESS_MODE_ACTIVE = true; }

void GameManager::WhenDisabled() { StopAllRoutines(); }

}  // namespace zeppit
