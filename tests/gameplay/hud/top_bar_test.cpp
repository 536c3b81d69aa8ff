#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "gameplay/hud/top_border_handler.h"
#include "platform/canvas/button.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct TopBar : RuntimeTest {
  TopBar() {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->INIT();
    LoadResource<ABTestHandlerSO>("settings/Flags")->INIT();
  }
  Ref<TopBorderHandler> Bar(int level) {
    CurrentLevel::instance()->setCurrentLevel(level);
    const Ref<SceneObject> bar = Spawn(R"(
rect: {}
components:
  - Canvas
  - TopBorderHandler: {MovesCounter: ./Moves, MainMenuButton: ./Home, MainMenuFX: ./Home/Glow, SettingsMenu: ./Settings,
                       Button: ./Home}
children:
  - {name: Moves, rect: {}}
  - name: Home
    rect: {size: [130, 130]}
    components: [Image, Button]
    children: [{name: Glow, rect: {}}]
  - {name: Settings, rect: {}}
)");
    return bar->GetComponent<TopBorderHandler>();
  }
  static bool Shown(const Ref<SceneObject>& object) { return object->activeSelf(); }
  static float HomeScale(const TopBorderHandler& bar) { return bar.MainMenuButton->transform()->localScale().x; }
};

TEST_F(TopBar, TheHomeButtonComesAtLevelFourAndPulsesUntilItHasBeenPressed) {
  const Ref<TopBorderHandler> early = Bar(3);
  early->OnManagerStart();
  RunSeconds(0.4);
  EXPECT_FALSE(Shown(early->MainMenuButton));
  EXPECT_TRUE(Shown(early->SettingsMenu));
  EXPECT_TRUE(Shown(early->MovesCounter));
  EXPECT_FALSE(Shown(early->MainMenuFX));

  const Ref<TopBorderHandler> bar = Bar(4);
  bar->OnManagerStart();
  EXPECT_TRUE(Shown(bar->MainMenuButton));
  EXPECT_FALSE(Shown(bar->SettingsMenu));
  EXPECT_TRUE(Shown(bar->MainMenuFX));
  RunSeconds(0.4);
  EXPECT_GT(HomeScale(*bar), 1.0f);

  // The level's end stills the button, and only a successful revive makes it pressable again.
  bar->OnGameCompleted();
  EXPECT_FALSE(bar->button->interactable());
  EXPECT_EQ(HomeScale(*bar), 1.0f);
  EXPECT_FALSE(Shown(bar->MainMenuFX));
  bar->OnRevive(false);
  EXPECT_FALSE(bar->button->interactable());
  bar->OnRevive(true);
  EXPECT_TRUE(bar->button->interactable());

  // The press itself leaves for the home screen (a playtest's matter); what stays is the saved flag.
  TopBorderHandler::setTutorialDone(true);
  EXPECT_EQ(Preferences::GetInt(TopBorderHandler::TutorialDoneSTR), 1);

  const Ref<TopBorderHandler> later = Bar(5);
  later->OnManagerStart();
  RunSeconds(0.4);
  EXPECT_TRUE(Shown(later->MainMenuButton));
  EXPECT_EQ(HomeScale(*later), 1.0f);
  EXPECT_FALSE(Shown(later->MainMenuFX));
}

}  // namespace
}  // namespace zeppit
