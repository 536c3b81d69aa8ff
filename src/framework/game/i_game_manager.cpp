/*
 * Carries one level from waiting through play to a win or loss, and on to the next scene. DOAwake
 * wires the channels and clears the started flag, BeforeFirstFrame uncovers the screen, and
 * ONStart begins play. OnSuccess and the failure path both use GameEndedLogic, which begins a held
 * load and stops play. ReloadLevel later fades to black, saves and leads to ReleaseNextScene,
 * which clears the level and releases that load. DecideWin can come well before OnSuccess; in
 * between, the wallet holds back the coins so that they are stored with the level advance.
 */
#include "framework/game/i_game_manager.h"

#include <utility>

#include "framework/facades/lh_frumo.h"
#include "framework/flags/global_variables.h"
#include "framework/game/color_manager.h"
#include "framework/game/current_level.h"
#include "framework/game/fade_manager.h"
#include "framework/game/game_manager_event_handler.h"
#include "framework/game/hooks.h"
#include "framework/game/score.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/values/preference_arrays.h"
#include "framework/wallet/currency_manager.h"
#include "platform/animation/tween.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "regional/statistics/game_tj.h"

namespace zeppit {
namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kReloadDelaySeconds = 1.0f;
/// The levels of a run, counted from its first, that may show the cross-promotion.
constexpr int kFirstCrossPromoLevel = 5;
constexpr int kLastCrossPromoLevel = 15;

void ResetTimeScales() {
  Time::setScale(1.0f);
  SetAnimationTimeScale(1.0f);
}

/// Whether this is an earlier level, chosen on the saga map.
bool IsReplay() { return hooks().forcedLevel() != -1; }

// Asked when the load begins, so the forced level must still be set when the level ends.
int NextScene() { return IsReplay() ? kHomeScene : kGameScene; }

void AdvanceLevel() {
  const int level = CurrentLevel::Get();
  // With level 7 stored, a win stores 8, but winning a replay of level 3 leaves 7. The upper check
  // keeps the addition from overflowing.
  if (!IsReplay() && level < std::numeric_limits<int>::max()) CurrentLevel::instance()->setCurrentLevel(level + 1);
}

void OfferCrossPromo() {
  // The key includes the level number, as in "alreadyplayedlevel7", so a level already marked as
  // played gets no offer.
  if (!PreferenceArrays::GetBool(fmt::format("alreadyplayedlevel{}", CurrentLevel::Get()))) LHFrumo::ShowCrossPromo();
}

}  // namespace

void IGameManager::Describe(Type<IGameManager>& type) {
  type.Base<LHBehaviour>();
  type.Field("_gameManagerEventHandler", &IGameManager::_gameManagerEventHandler)
      .Field("_canvasBackground", &IGameManager::_canvasBackground)
      .Field("_creativeTest", &IGameManager::_creativeTest)
      .Field("toDisableAtStart", &IGameManager::toDisableAtStart)
      .Field("gameHasStartedGB", &IGameManager::gameHasStartedGB)
      .Field("NO_SHADOW", &IGameManager::NO_SHADOW)
      .Field("useButtonStart", &IGameManager::useButtonStart)
      .Field("IS_LEVEL_BONUS", &IGameManager::IS_LEVEL_BONUS)
      .Field("isShowingHandUpgradeTuto", &IGameManager::isShowingHandUpgradeTuto)
      .Field("LEVEL_PLAYED_SINCE_WAKE_UP", &IGameManager::LEVEL_PLAYED_SINCE_WAKE_UP)
      .Field("progression", &IGameManager::progression)
      .Field("hideTextScore", &IGameManager::hideTextScore)
      .Field("showTextScore", &IGameManager::showTextScore)
      .Field("hideTextTuto", &IGameManager::hideTextTuto)
      .Field("DOShowUIBonusBandeauEvent", &IGameManager::DOShowUIBonusBandeauEvent);
  type.Operation("ForceGameSuccess", &IGameManager::ForceGameSuccess)
      .Operation("ForceGameSOver", &IGameManager::ForceGameSOver)
      .Operation("ReloadLevel", &IGameManager::ReloadLevel)
      .Operation("SkipLevel", &IGameManager::SkipLevel);
}

bool IGameManager::DOAwake() {
  // Opened without the start-up, the scene has none of what the level is built from: it starts over from the
  // loading scene before it builds anything, and the load takes the rest of the scene's start-up with it.
  if (!LHFrumo::isInit()) {
    LHSceneManager::LoadScene(kLoadingScene);
    return false;
  }
  if (IsOn(NO_SHADOW)) Quality::settings().shadows = false;
  // Reading repairs a stored level below 1.
  if (CurrentLevel::instance()) CurrentLevel::Get();
  // Has to precede the use of gameHasStartedGB below, because the bridge may replace that flag
  // with its own.
  _gameManagerEventHandler->DOAwake(this);
  ResetTimeScales();
  // Set directly rather than through setGameHasStarted, so no event is raised while the scene is
  // still being set up.
  gameHasStartedGB->Set(false);
  for (const Ref<SceneObject>& listed : toDisableAtStart) {
    if (listed) listed->SetActive(false);
  }
  return true;
}

Routine IGameManager::BeforeFirstFrame() {
  ResetTimeScales();
  CountLevelPlayed();
  LHFrumo::OnGameStarted(CurrentLevel::Get());
  FadeManager::instance->DOFadeOut(kBlack, kFadeSeconds);
  SetColors();
  // Raised last, so listeners find the level already counted and coloured.
  GameManagerStarted();
  co_return;
}

void IGameManager::CountLevelPlayed() {
  const int played = ++LEVEL_PLAYED_SINCE_WAKE_UP->value;
  // Both ends are included: the 5th and the 15th level qualify, the 4th and the 16th do not.
  if (played >= kFirstCrossPromoLevel && played <= kLastCrossPromoLevel)
    CallAfter(this, 0.1f, OfferCrossPromo).Unscaled();
}

void IGameManager::setGameHasStarted(bool started) {
  if (started == gameHasStarted()) return;
  // A listener that reads gameHasStarted() during this event still gets the old value; the
  // argument carries the new one.
  gameHasStartedEvent->Raise(started);
  gameHasStartedGB->Set(started);
}

void IGameManager::SetGameHasStartedGB(GlobalBool* gb) {
  if (gb) gameHasStartedGB = gb;
}

Ref<GlobalVariables> IGameManager::globalVariables() { return GlobalVariables::instance(); }

Ref<IColorManager> IGameManager::colorManager() { return IColorManager::instance(); }

void IGameManager::GameManagerStarted() { onGameManagerStarted->Raise(); }

void IGameManager::SetColors() {
  // Without a colour manager the level goes on, with its materials left as they are.
  if (!colorManager()) return Log::Warning("no ColorManager");
  colorManager()->SetColors(CurrentLevel::Get());
}

void IGameManager::OnClickedButtonStart() { ONStart(); }

void IGameManager::ONStart() {
  Log::Info("IGameManager - ONStart");
  // A second press during play stops here, so the level's entry is not reported twice.
  if (gameHasStarted()) return;
  GameTJ::Level_Enter(CurrentLevel::Get());
  setGameHasStarted(true);
  LHFrumo::HideCrossPromo();
}

void IGameManager::OnSuccess() {
  // A win decided in play is announced even if play has been stopped since, so that its held coins are stored.
  if (!gameHasStarted() && !winDecided_) return;
  isSuccess = true;
  GameEndedLogic();
  HapticHelper::Success();
  progression->Set(1.0f);
  // The listeners must still see the level that was won.
  levelCompletedEvent->Raise(CurrentLevel::Get(), true, Score::value());
  AdvanceLevel();
  // The exchange clears the flag as the coins are stored, so WhenDestroyed will not drop them
  // afterwards. Without a wallet it is not reached.
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance(); wallet && std::exchange(holdingCoins_, false)) {
    wallet->StoreHeld();
  }
}

void IGameManager::DecideWin() {
  // A repeated call returns here, so one hold is matched by one StoreHeld or DropHeld. The win is
  // recorded before the wallet is looked up, and so counts even without one.
  if (winDecided_ || GlobalVariables::ENDLESS_MODE_ACTIVE) return;
  winDecided_ = true;
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->HoldStoring();
    holdingCoins_ = true;
  }
}

// Only quitting takes a level down between its win and its advance, and then neither is stored.
void IGameManager::WhenDestroyed() {
  if (!std::exchange(holdingCoins_, false)) return;
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->DropHeld();
}

void IGameManager::OnGameOver(const std::string& reasonOfGameOver) {
  // From DecideWin on, a late loss is ignored, even while the win is still waiting to be
  // announced.
  if (isWon()) return;
  isGameOver = true;
  // isGameOver is set by now even if play was not running; the events below also need a level in
  // play and no game over handled before.
  if (!gameHasStarted() || showingPopupContinue) return;
  gameOverWhyEvent->Raise(reasonOfGameOver);
  // Passing false settles the loss within this call: play stops, the next scene starts loading and
  // the result is announced.
  OnGameOver_PopupContinueCallback(false);
  showingPopupContinue = true;
}

void IGameManager::OnGameOver_PopupContinueCallback(bool success) {
  success ? OnGameOver_PopupContinue_SUCCESS_Callback() : OnGameOver_PopupContinue_FAIL_Callback();
}

void IGameManager::OnGameOver_PopupContinue_SUCCESS_Callback() { setGameHasStarted(true); }

void IGameManager::OnGameOver_PopupContinue_FAIL_Callback() {
  setGameHasStarted(false);
  // Play was stopped just above, so the same request inside this call changes nothing and raises
  // no second event.
  GameEndedLogic();
  HapticHelper::Failure();
  // The level is not advanced after a loss, so a retry plays the same one.
  levelCompletedEvent->Raise(CurrentLevel::Get(), false, Score::value());
}

void IGameManager::OnGameWinLose(bool win) {
  Log::Error("======aaaaaaaaaaaaaaaa");
  HideTextScore();
  // Both branches keep their own guards, so a call outside play may announce nothing.
  win ? OnSuccess() : OnGameOver({});
}

void IGameManager::OnUiProgessionCompletedEventCallback() { OnSuccess(); }

void IGameManager::GameEndedLogic() {
  // A level that ends twice, such as one lost, revived and then won, keeps its first load. The
  // hold keeps the next scene out until ReleaseNextScene, however long the result is shown.
  if (!_async) {
    _async = LHSceneManager::LoadSceneAsync(NextScene());
    _async.Hold();
  }
  setGameHasStarted(false);
  hooks().animOutTextComboCount(0.1f, 0.0f);
}

void IGameManager::ForceGameSuccess() {
  // Marking play as started gets past the guard in OnSuccess. On a waiting level, listeners
  // therefore hear a start followed directly by a stop.
  setGameHasStarted(true);
  OnSuccess();
}

void IGameManager::ForceGameSOver() {
  // This meets only the need for play to be running; a win already decided or a game over already
  // handled still stops OnGameOver.
  setGameHasStarted(true);
  OnGameOver({});
}

void IGameManager::ReloadLevel() {
  Log::Error("=ReloadLevel");
  // A delay of 1 second and a fade of 1 second bring the callback after about 2 unscaled seconds,
  // or at once when fade transitions are off.
  FadeManager::instance->DOFadeIn(kBlack, kFadeSeconds, kReloadDelaySeconds,
                                  {this, &IGameManager::FadeInGameEndCallBack});
}

void IGameManager::SkipLevel() {
  Log::Info("IGameManager ---> SkipLevel");
  // Comes before the reload, whose save then writes the new level. In a replay it changes nothing,
  // and skipping just leaves the level.
  AdvanceLevel();
  ReloadLevel();
}

void IGameManager::FadeInGameEndCallBack() {
  // Raised before the save, so that preferences changed by listeners are included in it.
  onMainSceneWillBeReload->Raise();
  Preferences::Save();
  MyInterstitialCallback();
}

void IGameManager::MyInterstitialCallback() {
  ResetTimeScales();
  // About 0.017 unscaled seconds, one frame at 60 per second, pass before the level is cleared.
  CallAfter(this, 1.0f / 60.0f, &IGameManager::ReleaseNextScene).Unscaled();
}

void IGameManager::ReleaseNextScene() {
  hooks().despawnAllPools();
  StopAllRoutines();
  // There is no held load if the level is left before it has ended, for example by SkipLevel
  // during play; the scene is then loaded here without a hold.
  if (_async) {
    _async.Release();
  } else {
    LHSceneManager::LoadSceneAsync(NextScene());
  }
  KillAllAnimations();
}

void IGameManager::ShowTextScore() { showTextScore->Raise(); }
void IGameManager::HideTextScore() { hideTextScore->Raise(); }
void IGameManager::DOUIBonusLevelAnim_(bool showBonusBandeau) { DOShowUIBonusBandeauEvent->Raise(showBonusBandeau); }
void IGameManager::IncrementProgression() { incrementProgression->Raise(); }
void IGameManager::IncrementProgression(bool isPerfect) { incrementProgressionBool->Raise(isPerfect); }
void IGameManager::IncrementProgression(float pourcentToAdd) { incrementProgressionFloat->Raise(pourcentToAdd); }
void IGameManager::ForceProgression(float currentProgression) { forceProgressionFloat->Raise(currentProgression); }
void IGameManager::ForceProgression(int currentProgressionInt) { forceProgressionInt->Raise(currentProgressionInt); }
void IGameManager::AddFeverAmount() { addFeverAmount->Raise(); }
void IGameManager::AddPoint(int point) { addPoint->Raise(point); }
void IGameManager::OnFeverDone() { onFeverDone->Raise(); }

void IGameManager::OnSkinUpdated(Ref<SceneObject> skin) {
  // The skin is dereferenced for its name, so callers must pass an existing object.
  Log::Info("IGameManager ---> OnSkinUpdated : {}", skin->name());
}

// Closing the shop does nothing by default, so the cross-promotion stays hidden until something
// shows it again.
void IGameManager::OnShopOpened() { ForceHideCrossPromo(); }
void IGameManager::ForceShowCrossPromo() { LHFrumo::ShowCrossPromo(); }
void IGameManager::ForceHideCrossPromo() { LHFrumo::HideCrossPromo(); }

}  // namespace zeppit
