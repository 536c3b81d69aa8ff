/*
 * Connects a scene's channels with its game manager in both directions. DOAwake stores the manager
 * and copies the channels, level manager and started flag into it, so the manager raises the same
 * channels that this component refers to. The other way, the registered operations forward clicks
 * and events through iGM, so DOAwake has to run before any of them. The remaining components
 * switch listed objects on or off as their scene starts.
 */
#include "framework/game/game_manager_event_handler.h"

#include "framework/game/level_manager.h"

namespace zeppit {

REGISTER_TYPE(GameManagerEventHandler);
REGISTER_TYPE(GameObjectsToActivateAtStart);
REGISTER_TYPE(GameObjectsToDesactivateAtStart);

void GameManagerEventHandler::Describe(Type<GameManagerEventHandler>& type) {
  using Self = GameManagerEventHandler;
  // The channels are inherited from LevelChannels. A new one needs a member there and an entry
  // here, while DOiT picks it up unchanged.
  type.Field("levelManager", &Self::levelManager)
      .Field("gameHasStarted", &Self::gameHasStarted)
      .Field("onGameManagerStarted", &Self::onGameManagerStarted)
      .Field("onMainSceneWillBeReload", &Self::onMainSceneWillBeReload)
      .Field("gameHasStartedEvent", &Self::gameHasStartedEvent)
      .Field("levelCompletedEvent", &Self::levelCompletedEvent)
      .Field("gameOverWhyEvent", &Self::gameOverWhyEvent)
      .Field("initMenuManager", &Self::initMenuManager)
      .Field("addFeverAmount", &Self::addFeverAmount)
      .Field("addPoint", &Self::addPoint)
      .Field("incrementProgression", &Self::incrementProgression)
      .Field("incrementProgressionBool", &Self::incrementProgressionBool)
      .Field("incrementProgressionFloat", &Self::incrementProgressionFloat)
      .Field("forceProgressionInt", &Self::forceProgressionInt)
      .Field("forceProgressionFloat", &Self::forceProgressionFloat)
      .Field("onFeverDone", &Self::onFeverDone);
  // Next and retry both end in ReloadLevel: which level follows was settled earlier, when a win
  // advanced the stored level or a loss left it alone.
  type.Operation("ProgressionCompleted", &Self::ProgressionCompleted)
      .Operation("OnClickedStartButton", &Self::OnClickedStartButton)
      .Operation("OnClickedNextLevelButtonSuccessUI", &Self::OnClickedNextLevelButtonSuccessUI)
      .Operation("OnClickedRetryButtonGameOverUI", &Self::OnClickedRetryButtonGameOverUI)
      .Operation("OnClickedSkipButtonGameOverUI", &Self::OnClickedSkipButtonGameOverUI)
      .Operation("OnFeverStart", &Self::OnFeverStart)
      .Operation("ONUpdate", &Self::ONUpdate)
      .Operation("ONFixedUpdate", &Self::ONFixedUpdate)
      .Operation("OnGameWinLose", &Self::OnGameWinLose)
      .Operation("OnSkinUpdated", &Self::OnSkinUpdated)
      .Operation("OnShopOpened", &Self::OnShopOpened)
      .Operation("OnShopClosed", &Self::OnShopClosed);
}

void GameManagerEventHandler::DOAwake(IGameManager* gameManager) {
  Log::Info("GameManagerEventHandler DO AWAKE");
  iGM = gameManager;
  DOiT();
}

void GameManagerEventHandler::DOiT() {
  iGM->levelManager = levelManager;
  // Assigning through the base copies every channel reference at once and replaces what the
  // manager held, so a channel left empty here is empty there too.
  static_cast<LevelChannels&>(*iGM) = *this;
  // An empty flag is ignored by the setter, and the manager then keeps its own.
  iGM->SetGameHasStartedGB(gameHasStarted);
}

void GameObjectsToActivateAtStart::Describe(Type<GameObjectsToActivateAtStart>& type) {
  type.Field("toActivate", &GameObjectsToActivateAtStart::toActivate);
}

Routine GameObjectsToActivateAtStart::BeforeFirstFrame() {
  // Empty entries are skipped, so a list may have gaps.
  for (const Ref<SceneObject>& listed : toActivate) {
    if (listed) listed->SetActive(true);
  }
  co_return;
}

void GameObjectsToDesactivateAtStart::Describe(Type<GameObjectsToDesactivateAtStart>& type) {
  type.Field("toDesactivate", &GameObjectsToDesactivateAtStart::toDesactivate);
}

// An object listed for both activation and deactivation ends in the state set by whichever
// component runs last.
Routine GameObjectsToDesactivateAtStart::BeforeFirstFrame() {
  for (const Ref<SceneObject>& listed : toDesactivate) {
    if (listed) listed->SetActive(false);
  }
  co_return;
}

}  // namespace zeppit
