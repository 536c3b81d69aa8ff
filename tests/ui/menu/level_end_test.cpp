#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "platform/canvas/image.h"
#include "support/runtime_test.h"
#include "ui/menu/canvas_background.h"
#include "ui/menu/ui_button_next_level.h"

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
  const std::pair<int, int> cases[] = {{-1, 4}, {2, 5}};
  for (const auto& [forced, expected] : cases) {
    hooks().forcedLevel = [forced] { return forced; };
    CurrentLevel::instance()->setCurrentLevel(5);
    replay->OnClicked();
    EXPECT_EQ(CurrentLevel::Get(), expected) << forced;
  }
}

TEST_F(LevelEnd, AReplayButtonThatIsNotWantedRemovesItself) {
  const Ref<SceneObject> replay = Spawn("{components: [UIButtonReset]}");
  RunFrames();
  EXPECT_FALSE(replay);
}

TEST_F(LevelEnd, ABackgroundWithoutPicturesKeepsItsGradient) {
  LoadResource<ABTestHandlerSO>("settings/Flags");
  LoadResource<GlobalBool>("flags/BACKGROUNDS")->value = true;
  const Ref<SceneObject> backdrop = Spawn(R"(
rect: {}
components: [Image, {CanvasBackground: {imageBackground: .}}])");
  RunFrames(2);
  EXPECT_FALSE(backdrop->GetComponent<Image>()->sprite());
}

}  // namespace
}  // namespace zeppit
