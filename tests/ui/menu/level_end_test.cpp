/*
 * Tests what follows a finished level: the replay and retry buttons, the background, and the
 * game-over and success panels. Each test spawns only the objects it needs from text, and most
 * load the flags or settings those objects read. Delays are checked by running frames up to just
 * before and just after the expected moment.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "gameplay/level/game_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "support/runtime_test.h"
#include "ui/menu/canvas_background.h"
#include "ui/menu/ui_button_next_level.h"
#include "ui/menu/ui_panel_game_over.h"
#include "ui/menu/ui_panel_success.h"

namespace zeppit {
namespace {

class LevelEnd : public RuntimeTest {
 protected:
  LevelEnd() { LoadResource<CurrentLevel>("settings/CurrentLevel"); }
};

TEST_F(LevelEnd, ReplayStepsBackOverTheWinButNeverBelowAReplayedLevel) {
  const Ref<UIButtonReset> replay =
      Spawn("{components: [{UIButtonReset: {useResetButton: {GlobalBool: {value: true}}}}]}")
          ->GetComponent<UIButtonReset>();
  // Both cases start at level 5. With -1 no level is forced, so replay steps back to 4; with a
  // forced level it stays at 5.
  const std::pair<int, int> cases[] = {{-1, 4}, {2, 5}};
  for (const auto& [forced, expected] : cases) {
    // Captures by value, because the hook is stored and can outlast this pass of the loop.
    hooks().forcedLevel = [forced] { return forced; };
    CurrentLevel::instance()->setCurrentLevel(5);
    replay->OnClicked();
    EXPECT_EQ(CurrentLevel::Get(), expected) << forced;
  }
}

TEST_F(LevelEnd, AReplayButtonThatIsNotWantedRemovesItself) {
  const Ref<SceneObject> replay = Spawn("{components: [UIButtonReset]}");
  RunFrames();
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(replay);
}

TEST_F(LevelEnd, ABackgroundWithoutPicturesKeepsItsGradient) {
  LoadResource<ABTestHandlerSO>("settings/Flags");
  // The flag asks for pictures, but the component below is given none, so the image must be left
  // without a sprite.
  LoadResource<GlobalBool>("flags/BACKGROUNDS")->value = true;
  const Ref<SceneObject> backdrop = Spawn(R"(
rect: {}
components: [Image, {CanvasBackground: {imageBackground: .}}])");
  RunFrames(2);
  EXPECT_FALSE(backdrop->GetComponent<Image>()->sprite());
}

/// A game-over panel with its retry row, and no revive offer before it.
constexpr const char* kGameOverPanel = R"(
rect: {}
components:
  - UIPanelGameOver:
      container: ./Container
      containerRetryButton: ./Container/Row
      retryButtonparent: ./Container/Row
      retryButtonContainer: ./Container/Row/Retry
      retryButton: ./Container/Row/Retry
children:
  - name: Container
    rect: {}
    components: [CanvasGroup, {UIPanelContainer: {canvasGroup: ., containerObject: .}}]
    children:
      - name: Row
        rect: {}
        children: [{name: Retry, rect: {}, components: [Image, Button]}]
)";

TEST_F(LevelEnd, RetryComesAMomentLateOnlyAfterAFirstFailure) {
  LoadResource<ABTestHandlerSO>("settings/Flags");
  LoadResource<GlobalBool>("flags/RV_DELAY_REVIVE_REPLAY")->value = true;
  const Ref<UIPanelGameOver> panel = Spawn(kGameOverPanel)->GetComponent<UIPanelGameOver>();
  Transform* row = panel->transform()->Find("Container/Row");
  struct Case {
    bool revivePopup;
    int failures;
    bool late;
  };
  // Without the revive popup the retry row is late at a count of 1; with it, at a count of 2. Late
  // and prompt cases alternate on the same panel, so each one also has to undo the state left by
  // the one before.
  for (const Case c : {Case{false, 1, true}, Case{false, 2, false}, Case{true, 2, true}, Case{true, 3, false}}) {
    LoadResource<GlobalBool>("flags/REVIVE_POPUP")->value = c.revivePopup;
    GameManager::GameOverCount = c.failures;
    panel->DOOnGameOver();
    RunSeconds(0.5);
    // A late row is still at scale zero after half a second, and must be at full size a second
    // later.
    EXPECT_EQ(row->localScale().x, c.late ? 0.0f : 1.0f) << c.revivePopup << " " << c.failures;
    RunSeconds(1);
    EXPECT_EQ(row->localScale().x, 1.0f);
  }
}

TEST_F(LevelEnd, WithoutARetryButtonTheLevelIsRetriedWithoutAPress) {
  LoadResource<ABTestHandlerSO>("settings/Flags");
  LoadResource<GlobalVariables>("global_variables/GlobalVariables");
  Flags::instance()->BTN_RETRY_GAME_OVER = false;
  const Ref<SceneObject> panel = Spawn(kGameOverPanel);
  int retries = 0;
  // Counts presses of the button itself. The test never clicks it, so a count of one means the
  // panel did so.
  panel->transform()->Find("Container/Row/Retry")->object()->GetComponent<Button>()->onClick.Subscribe(nullptr, [&] {
    ++retries;
  });
  panel->GetComponent<UIPanelGameOver>()->DOOnGameOver();
  RunSeconds(0.2);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(panel->transform()->Find("Container/Row")->object()->activeSelf());
}

TEST_F(LevelEnd, TheWaitingSuccessPanelComesUpASecondLaterEvenWithTimeStopped) {
  const Ref<UIPanelSuccess> panel = Spawn(R"(
rect: {}
components: [{UIPanelSuccess: {container: ./Container, AutoSpawnSuccess: true}}]
children: [{name: Container, rect: {}, components: [CanvasGroup, {UIPanelContainer: {canvasGroup: ., containerObject: .}}]}])")
                                        ->GetComponent<UIPanelSuccess>();
  RunFrames();
  // With the scale at zero game time stands still, so the panel can only appear if its delay runs
  // on real frame time. It must be down after 0.9 seconds and up after 1.1.
  Time::setScale(0);
  panel->OnLevelCompleted(1, true, 0);
  RunSeconds(0.9);
  EXPECT_FALSE(panel->container->object()->activeSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(panel->container->object()->activeSelf());
  // Starts the wait again and hides the container at once. After 1.2 seconds, past the one-second
  // delay, it must still be down, so hiding also calls off the pending appearance.
  panel->OnLevelCompleted(1, true, 0);
  panel->container->Hide();
  RunSeconds(1.2);
  EXPECT_FALSE(panel->container->object()->activeSelf());
}

}  // namespace
}  // namespace zeppit
