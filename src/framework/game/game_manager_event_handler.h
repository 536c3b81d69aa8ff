#pragma once

#include <vector>

#include "framework/game/i_game_manager.h"

namespace zeppit {

/// The bridge between the game scene's channels and its game manager. The template framework/GameManagerBridge holds
/// one with all its listeners.
class GameManagerEventHandler : public Component, public LevelChannels {
 public:
  static void Describe(Type<GameManagerEventHandler>& type);

  /// Keeps the manager, and calls `DOiT`.
  void DOAwake(IGameManager* gameManager);
  /// Hands the manager its channels, level manager and started flag.
  void DOiT();

  void ProgressionCompleted() { iGM->OnUiProgessionCompletedEventCallback(); }
  void OnClickedStartButton() { iGM->OnClickedButtonStart(); }
  void OnClickedNextLevelButtonSuccessUI() { iGM->ReloadLevel(); }
  void OnClickedRetryButtonGameOverUI() { iGM->ReloadLevel(); }
  void OnClickedSkipButtonGameOverUI() { iGM->SkipLevel(); }
  void OnFeverStart() { iGM->OnFeverTriggered(); }
  void ONUpdate(bool started) { iGM->ONUpdate(started); }
  void ONFixedUpdate(bool started) { iGM->ONFixedUpdate(started); }
  void OnGameWinLose(bool isWin) { iGM->OnGameWinLose(isWin); }
  void OnSkinUpdated(Ref<SceneObject> skin) { iGM->OnSkinUpdated(skin); }
  void OnShopOpened() { iGM->OnShopOpened(); }
  void OnShopClosed() { iGM->OnShopClosed(); }

  Ref<IGameManager> iGM;
  Ref<LevelManager> levelManager;
  Ref<GlobalBool> gameHasStarted;
};

/// Activates its objects before its first frame.
class GameObjectsToActivateAtStart : public Component {
 public:
  static void Describe(Type<GameObjectsToActivateAtStart>& type);

 private:
  Routine BeforeFirstFrame() override;

  std::vector<Ref<SceneObject>> toActivate;
};

/// Deactivates its objects before its first frame.
class GameObjectsToDesactivateAtStart : public Component {
 public:
  static void Describe(Type<GameObjectsToDesactivateAtStart>& type);

 private:
  Routine BeforeFirstFrame() override;

  std::vector<Ref<SceneObject>> toDesactivate;
};

}  // namespace zeppit
