/*
 * Checks which parts of the top bar, survival button and booster panel appear for a given level,
 * flag and game state. Each test sets the level and flags, spawns a small hierarchy written
 * inline, and then makes by hand the start call the component would otherwise wait for. Visibility
 * is read from each object's own active state, and pulses from a scale above 1 after a short run.
 * The level and flags are shared, so they have to be set before that start call.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "gameplay/hud/mode_buttons.h"
#include "gameplay/hud/top_border_handler.h"
#include "platform/canvas/button.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct TopBar : RuntimeTest {
  TopBar() {
    // Both settings are initialised before a test changes them through their instance accessors.
    LoadResource<CurrentLevel>("settings/CurrentLevel")->INIT();
    LoadResource<ABTestHandlerSO>("settings/Flags")->INIT();
  }
  Ref<TopBorderHandler> Bar(int level) {
    // The level is in place before the bar is spawned, but the caller still has to call
    // OnManagerStart before checking the buttons.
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
  // One level short of the threshold: settings stay and the home button is hidden, even after time
  // for a late change.
  const Ref<TopBorderHandler> early = Bar(3);
  early->OnManagerStart();
  RunSeconds(0.4);
  EXPECT_FALSE(Shown(early->MainMenuButton));
  EXPECT_TRUE(Shown(early->SettingsMenu));
  EXPECT_TRUE(Shown(early->MovesCounter));
  EXPECT_FALSE(Shown(early->MainMenuFX));

  // From level 4 the two swap places: home appears with its glow, and settings go.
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
  // Compared exactly, so ending the pulse must also put the scale back, not leave it wherever the
  // animation stood.
  EXPECT_EQ(HomeScale(*bar), 1.0f);
  EXPECT_FALSE(Shown(bar->MainMenuFX));
  bar->OnRevive(false);
  EXPECT_FALSE(bar->button->interactable());
  bar->OnRevive(true);
  EXPECT_TRUE(bar->button->interactable());

  // The press itself leaves for the home screen (a playtest's matter); what stays is the saved flag.
  TopBorderHandler::setTutorialDone(true);
  EXPECT_EQ(Preferences::GetInt(TopBorderHandler::TutorialDoneSTR), 1);

  // A new bar at level 5, with the flag saved, keeps the home button but shows it at plain size
  // and without the glow.
  const Ref<TopBorderHandler> later = Bar(5);
  later->OnManagerStart();
  RunSeconds(0.4);
  EXPECT_TRUE(Shown(later->MainMenuButton));
  EXPECT_EQ(HomeScale(*later), 1.0f);
  EXPECT_FALSE(Shown(later->MainMenuFX));
}

TEST_F(TopBar, TheSurvivalButtonShowsFromItsLevelWithABadgeAndAPulseThereOnly) {
  // The mode's own flag is on throughout, so only the level tells the cases apart.
  LoadResource<GlobalBool>("flags/SURVIVAL_MODE")->Set(true);
  // The start-up mapping's level, which the remote record may move.
  Flags::instance()->SURVIVAL_MODE_LEVEL = 5;
  struct Case {
    int level;
    bool shown;
    bool badge;
    bool pulse;
  };
  // With the threshold at 5, level 4 shows nothing, level 5 shows the button with badge and pulse,
  // and level 6 shows the button alone.
  for (const Case& c : {Case{4, false, false, false}, Case{5, true, true, true}, Case{6, true, false, false}}) {
    CurrentLevel::instance()->setCurrentLevel(c.level);
    const Ref<SceneObject> holder = Spawn(R"(
components: [{ButtonSurvivalMode: {onClickedButtonSurvivalMode: events/ClickedSurvivalMode, container: ./Button,
                                   iconNew: ./Button/New}}]
children: [{name: Button, rect: {}, children: [{name: New, rect: {}}]}]
)");
    holder->GetComponent<ButtonSurvivalMode>()->OnGameManagerStarted();
    const Ref<SceneObject> button = holder->transform()->Find("Button")->object();
    RunSeconds(0.3);
    EXPECT_EQ(button->activeSelf(), c.shown) << c.level;
    // The active state read here is the badge's own and ignores its parent, so at level 4 the
    // badge must be switched off itself, not just hidden along with the button.
    EXPECT_EQ(button->transform()->Find("New")->object()->activeSelf(), c.badge) << c.level;
    EXPECT_EQ(button->transform()->localScale().x > 1.0f, c.pulse) << c.level;
  }
}

TEST_F(TopBar, TheBoosterPanelShowsOnlyInPlayFromLevelThreeWithItsFlag) {
  struct Case {
    bool flag;
    int level;
    bool started;
    bool shown;
  };
  // The first case meets all three conditions; the others each break one: not started, level 2,
  // flag off.
  for (const Case& c : {Case{true, 3, true, true}, Case{true, 3, false, false}, Case{true, 2, true, false},
                        Case{false, 3, true, false}}) {
    LoadResource<GlobalBool>("flags/BOOSTER_UI")->Set(c.flag);
    CurrentLevel::instance()->setCurrentLevel(c.level);
    const Ref<SceneObject> holder = Spawn(R"(
rect: {}
components: [Canvas, {UIPanelOnlyDuringPlay: {container: ./Bar}}]
children:
  - name: Bar
    rect: {}
    components: [CanvasGroup, {UIPanelContainer: {canvasGroup: ., containerObject: .}}]
)");
    const Ref<SceneObject> panel = holder->transform()->Find("Bar")->object();
    // Hidden right after the spawn, before the game reports a start, so a case that expects no
    // panel also proves that the call did not bring it up.
    EXPECT_FALSE(panel->activeSelf());
    holder->GetComponent<UIPanelOnlyDuringPlay>()->OnGameStarted(c.started);
    RunSeconds(0.5);
    EXPECT_EQ(panel->activeSelf(), c.shown) << c.flag << " " << c.level << " " << c.started;
  }
}

}  // namespace
}  // namespace zeppit
