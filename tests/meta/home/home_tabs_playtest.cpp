// The home screen's pages and tab bar, played by touches from a real launch.
#include "meta/home/navigation.h"
#include "platform/canvas/paged_view.h"
#include "support/playtest.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

using testing::Contains;

class HomeTabsPlaytest : public Playtest {
 protected:
  // Page numbers match the numbers that RaisedTab gives: Ranks is 1, Skins 2 and Map 3, so the
  // tests can compare both with the same figure.
  static int Page() { return FindComponent<PagedView>()->currentPage(); }
  /// The tab that stands raised, counted from 1.
  static int RaisedTab() {
    // Reads the raised state from the scene objects themselves, so it checks what the player sees
    // rather than what the bar has noted.
    const Ref<NavigationButtonsHandler> bar = FindComponent<NavigationButtonsHandler>();
    int raised = 0, count = 0;
    for (const Ref<Transform>& tab : bar->transform()->children()) {
      const Ref<Transform> dock = tab->Find("Dock/Raised");
      // Children without this object are not tabs. They are passed over before the count, so they
      // do not shift the numbers of the tabs after them.
      if (!dock) continue;
      ++count;
      // Zero means that no tab stands raised, and -1 that more than one does. With tabs 1 and 3
      // raised, the result goes from 1 to -1, which no page number equals, so the comparison
      // fails.
      if (dock->object()->activeSelf()) raised = raised ? -1 : count;
    }
    return raised;
  }
  std::vector<std::string> Texts() { return Field("texts"); }
};

TEST_F(HomeTabsPlaytest, TheTabsTurnThePagesAndThePagesRaiseTheirTabs) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4\nwait 1.5");
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(RaisedTab(), 3);
  // The flag follows the page: it is true on page 3, false once Ranks is open and true again on
  // the return to the map.
  EXPECT_TRUE(ExitGameManager::pageIdx3);
  EXPECT_TRUE(ExitGameManager::settingBtnClick);
  Do("click Ranks\nwait 1");
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(RaisedTab(), 1);
  EXPECT_FALSE(ExitGameManager::pageIdx3);
  EXPECT_THAT(Texts(), Contains("#1000"));
  EXPECT_THAT(Texts(), Contains("你"));
  // A swipe to the left turns one page on.
  Do("down 0.8 0.5\nmove 0.5 0.5\nmove 0.2 0.5\nup\nwait 1");
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(RaisedTab(), 2);
  // COLORS belongs to the Skins page, so that tab has to be opened and settled first.
  Do("click Skins\nwait 1\nclick COLORS\nwait 1");
  EXPECT_THAT(Texts(), Contains("Colors"));
  Do("click Close\nwait 1\nclick Map\nwait 1");
  EXPECT_EQ(Page(), 3);
  EXPECT_TRUE(ExitGameManager::pageIdx3);
}

TEST_F(HomeTabsPlaytest, TheGearOverEveryPageOpensTheMenusSettings) {
  // The settings are opened from Ranks first and from Map at the end of the test, to show that the
  // gear works on both.
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4\nwait 1.5\nclick Ranks\nwait 1\nclick "
     "Settings\nwait 1");
  std::vector<std::string> names;
  for (const auto& button : Field("buttons")) names.push_back(button["name"]);
  // The panel covers the page: its own buttons answer, the tabs do not.
  EXPECT_THAT(names, Contains("Privacy"));
  EXPECT_THAT(names, testing::Not(Contains("Map")));
  const nlohmann::json sound = Field("buttons")[1];
  // An assertion that stops the test, because the next step taps at this button's coordinates and
  // would press something else if the order of the buttons changed.
  ASSERT_EQ(sound["name"], "Switch");
  Do("tap " + std::to_string(sound["x"].get<double>()) + " " + std::to_string(sound["y"].get<double>()) + "\nwait 0.5");
  // One tap turns the sound off, and the stored preference shows it at once.
  EXPECT_EQ(Field("prefs")["int"]["ButtonSound"], 0);
  Do("click Close\nwait 1\nclick Map\nwait 1\nclick Settings\nwait 1");
  EXPECT_EQ(Page(), 3);
  EXPECT_THAT(Texts(), Contains("SETTINGS"));
}

TEST_F(HomeTabsPlaytest, TheShopsDoorsMarkAVideoOnlyWhileOneIsReady) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4\nwait 1.5\nclick Skins\nwait 1.5");
  EXPECT_TRUE(FindObject("Shapes/Open/Video"));
  EXPECT_TRUE(FindObject("Colors/Open/Video"));
  // The video is withdrawn while the page stays open, so the doors have to drop their marks
  // without being opened again.
  Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  Do("wait 1.5");
  // FindObject is called without Inactive::Include here, so a mark that is merely hidden counts as
  // gone.
  EXPECT_FALSE(FindObject("Shapes/Open/Video"));
  EXPECT_FALSE(FindObject("Colors/Open/Video"));
}

TEST_F(HomeTabsPlaytest, ALevelsStoreButtonOpensTheHomeOnItsPage) {
  // The shrink booster has been presented, so that no popup stands over the level.
  Do("pref int RaveloBoosterTutoSHRINK 1");
  // The level is reached through PLAY, so the home has already been shown once on page 3 before
  // the store button brings it back.
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4\nwait 1\nclick PLAY\nuntil scene 3\nwait 1");
  Do("until button Store\nclick Store\nuntil scene 4\nwait 1.5");
  // An ordinary launch lands on page 3. Here the home has to open on the Skins page instead, with
  // its tab raised and the flag of page 3 off.
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(RaisedTab(), 2);
  EXPECT_EQ(ExitGameManager::noremalEnterMain, 0);
  EXPECT_FALSE(ExitGameManager::pageIdx3);
}

}  // namespace
}  // namespace zeppit
