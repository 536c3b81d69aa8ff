#pragma once

#include <string>
#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/scene/scenes.h"

namespace zeppit {

class GameManagerEventHandler;
class GlobalVariables;
class IColorManager;
class LevelManager;

/// The channels of a level, which the scene's bridge hands to the game manager.
struct LevelChannels {
  Ref<LHGameEvent> onGameManagerStarted;
  Ref<LHGameEvent> onMainSceneWillBeReload;
  Ref<LHGameEventBool> gameHasStartedEvent;
  /// Level, success, score.
  Ref<LHGameEventIntBoolInt> levelCompletedEvent;
  Ref<LHGameEventString> gameOverWhyEvent;
  Ref<LHGameEventIntInt> initMenuManager;
  Ref<LHGameEvent> addFeverAmount;
  Ref<LHGameEventInt> addPoint;
  Ref<LHGameEvent> incrementProgression;
  Ref<LHGameEventBool> incrementProgressionBool;
  Ref<LHGameEventFloat> incrementProgressionFloat;
  Ref<LHGameEventInt> forceProgressionInt;
  Ref<LHGameEventFloat> forceProgressionFloat;
  Ref<LHGameEvent> onFeverDone;
};

/// The life of one level: waiting, playing, won or lost, and the road to the next scene. A subclass calls `DOAwake`
/// when it is created, and awaits `IGameManager::BeforeFirstFrame` at the end of its own.
class IGameManager : public LHBehaviour, public LevelChannels {
 public:
  static void Describe(Type<IGameManager>& type);

  /// False when the scene was opened without the start-up: it has handed over to the loading scene, and the subclass
  /// builds nothing.
  bool DOAwake();

  bool gameHasStarted() const { return gameHasStartedGB->value; }
  /// A change is announced before it is stored.
  void setGameHasStarted(bool started);
  void SetGameHasStartedGB(GlobalBool* gb);
  /// The held load of the next scene, once the level has ended.
  const SceneLoad& getAsyncScene() const { return _async; }
  static Ref<GlobalVariables> globalVariables();
  static Ref<IColorManager> colorManager();

  virtual void GameManagerStarted();
  virtual void SetColors();
  virtual void OnClickedButtonStart();
  /// Starts play, once.
  virtual void ONStart();
  virtual void ONUpdate(bool gameHasStarted) {}
  virtual void ONFixedUpdate(bool gameHasStarted) {}

  /// Wins a level that is being played, and advances the current level unless an earlier one is replayed.
  virtual void OnSuccess();
  /// The level is won from the moment its last lock gives way, though its coins may still be landing and the win is
  /// announced later. From then on nothing that leaves the level may turn it into a loss, and the coins it pays are
  /// stored with its advance. Endless rounds are never won, only played again.
  void DecideWin();
  /// Won, whether or not the win has been announced yet.
  bool isWon() const { return isSuccess || winDecided_; }
  virtual void OnGameOver(const std::string& reasonOfGameOver);
  virtual void OnGameOver_PopupContinueCallback(bool success);
  virtual void OnGameOver_PopupContinue_SUCCESS_Callback();
  virtual void OnGameOver_PopupContinue_FAIL_Callback();
  virtual void OnGameWinLose(bool win);
  virtual void OnUiProgessionCompletedEventCallback();
  /// Ends play, and starts the held load of the next scene.
  virtual void GameEndedLogic();
  /// Shortcuts that end the level even if it has not started.
  void ForceGameSuccess();
  void ForceGameSOver();

  /// Next and retry alike: fades to black, and then calls `FadeInGameEndCallBack`.
  virtual void ReloadLevel();
  virtual void SkipLevel();
  /// Announces the reload and saves.
  virtual void FadeInGameEndCallBack();
  /// A frame later, clears the level away and lets the next scene in.
  virtual void MyInterstitialCallback();

  // Each of these raises its channel.
  virtual void ShowTextScore();
  virtual void HideTextScore();
  virtual void DOUIBonusLevelAnim_(bool showBonusBandeau);
  virtual void IncrementProgression();
  virtual void IncrementProgression(bool isPerfect);
  virtual void IncrementProgression(float pourcentToAdd);
  virtual void ForceProgression(float currentProgression);
  virtual void ForceProgression(int currentProgressionInt);
  virtual void AddFeverAmount();
  virtual void AddPoint(int point);
  virtual void OnFeverDone();

  virtual void OnFeverTriggered() {}
  virtual void OnSkinUpdated(Ref<SceneObject> skin);
  virtual void OnShopOpened();
  virtual void OnShopClosed() {}
  void ForceShowCrossPromo();
  void ForceHideCrossPromo();

  bool isSuccess = false;
  bool isGameOver = false;
  /// True once a game over has been handled; a revive clears it.
  bool showingPopupContinue = false;
  bool isFirstLevel = false;
  SceneLoad _async;

  Ref<GameManagerEventHandler> _gameManagerEventHandler;
  Ref<LevelManager> levelManager;
  /// The objects that hold the menus' `CanvasBackground` and `CreativeTest`.
  Ref<SceneObject> _canvasBackground;
  Ref<SceneObject> _creativeTest;
  std::vector<Ref<SceneObject>> toDisableAtStart;

  Ref<GlobalBool> gameHasStartedGB;
  Ref<GlobalBool> NO_SHADOW;
  Ref<GlobalBool> useButtonStart;
  Ref<GlobalBool> IS_LEVEL_BONUS;
  Ref<GlobalBool> isShowingHandUpgradeTuto;
  Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
  Ref<GlobalFloat> progression;
  Ref<LHGameEvent> hideTextScore;
  Ref<LHGameEvent> showTextScore;
  Ref<LHGameEvent> hideTextTuto;
  Ref<LHGameEventBool> DOShowUIBonusBandeauEvent;

 protected:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override;

 private:
  void CountLevelPlayed();
  bool winDecided_ = false;
  bool holdingCoins_ = false;
  void ReleaseNextScene();
};

}  // namespace zeppit
