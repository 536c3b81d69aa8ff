// The screens that stand beside a level, by touches: settings, the quit question, the home button and the back button.
#include "framework/sound/sound_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/wallet/currency_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/storage/preferences.h"
#include "playtest/touches.h"
#include "playtests/menu_level.h"
#include "ui/menu/ui_button_start.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

// Plays the menus with scripted touches, then checks the game's static flags, its scene objects
// and the state fields it reports. ReachLevel brings a test to the start of a level, and what the
// level is to come up with, such as a saved level number, an SDK record or a resource flag, is set
// ahead of it. The SDK checks share one pattern: a "calls" command drops what was recorded so far,
// the touches follow, and a second "calls" returns just what they caused. The parameterised test
// at the end skips ReachLevel, as one of its cases opens in another scene.
class MenuScreens : public MenuPlaytest {
 protected:
  bool Reachable(std::string_view button) { return ReachableCount(button) > 0; }
  int ReachableCount(std::string_view button) {
    int count = 0;
    // The comparison adds 0 or 1, so buttons that share a name are counted separately.
    for (const auto& shown : Field("buttons")) count += shown["name"] == button;
    return count;
  }
  // This suits levels below the fourth: MenuStartsAt shows level 4 opening in scene 4, where the
  // wait for scene 3 would run out. The last half second lets the screen settle before a touch.
  void ReachLevel() { Do("until scene 3 20\nuntil button Play 20\nwait 0.5"); }
  int SdkCallsNamed(const nlohmann::json& calls, std::string_view name, std::string_view argument) {
    int count = 0;
    for (const auto& call : calls) {
      // The test for empty arguments must come first, since indexing an empty constant array is
      // undefined. Arguments after the first are ignored.
      if (call["name"] == name && !call["args"].empty() && call["args"][0] == argument) ++count;
    }
    return count;
  }
};

TEST_F(MenuScreens, SettingsSwitchTheSoundAndCloseEachTime) {
  ReachLevel();
  const bool soundAtFirst = SoundManager::isActivate;
  for (int time = 1; time <= 2; ++time) {
    Do("click Settings\nwait 0.5");
    EXPECT_TRUE(ExitGameManager::settingPanelShow);
    Do("click Switch");
    // The first pass flips the sound and the second flips it back, so the test holds whichever way
    // the sound was set at launch.
    EXPECT_EQ(SoundManager::isActivate, time == 1 ? !soundAtFirst : soundAtFirst);
    Do("click OK\nwait 0.3");
    EXPECT_FALSE(ExitGameManager::settingPanelShow);
    EXPECT_TRUE(FindObject("Play")) << time;
  }
  Do("click Play");
  EXPECT_TRUE(level()->gameHasStarted());
}

// A switch that is off is grey: the mint face shows only while it is on.
TEST_F(MenuScreens, SettingsSwitchesShowTheirMintFaceOnlyWhileOn) {
  ReachLevel();
  Do("click Settings\nwait 0.5");
  const auto lit = [](std::string_view row) {
    // activeInHierarchy also turns false when a parent is hidden, so a lit face has to be really
    // on show.
    return FindObject(fmt::format("Rows/{}", row))->transform()->Find("Switch/On")->object()->activeInHierarchy();
  };
  const bool soundAtFirst = SoundManager::isActivate;
  EXPECT_EQ(lit("Sound"), soundAtFirst);
  EXPECT_FALSE(lit("Vibration/Holder"));
  Do("click Switch");
  EXPECT_EQ(lit("Sound"), !soundAtFirst);
  const Ref<Transform> vibration = FindObject("Rows/Vibration/Holder/Switch")->transform();
  // Both switches are named alike, so the finger goes where this one stands.
  const Vector2 where = ToScreenFraction(ScreenRect(*vibration->rectTransform()).center());
  // Vibration was found off above, so the first tap turns it on and the second off; the Phone must
  // stay visible both times.
  for (const bool on : {true, false}) {
    Do(fmt::format("tap {} {}\nwait 0.3", where.x, where.y));
    EXPECT_EQ(lit("Vibration/Holder"), on);
    EXPECT_TRUE(vibration->Find("Phone")->object()->activeInHierarchy());
  }
}

TEST_F(MenuScreens, ThePrivacyPagesOpenOverTheSettingsAndLeadBackToThem) {
  ReachLevel();
  Do("click Settings\nwait 0.5");
  for (const char* page : {"Privacy", "Agreement", "PrivacySettings"}) {
    Do(fmt::format("click {}\nwait 0.5", page));
    ASSERT_TRUE(Reachable("CloseCard") || Reachable("Close")) << page;
    // A page without CloseCard is not pressed at all; the script just waits a moment and goes on.
    Do(Reachable("CloseCard") ? "click CloseCard\nwait 0.5" : "wait 0.1");
    EXPECT_TRUE(ExitGameManager::settingPanelShow) << page;
  }
  Do("click OK\nwait 0.3\nclick Play");
  EXPECT_TRUE(level()->gameHasStarted());
}

TEST_F(MenuScreens, TheBackKeyAsksOnceAndCancelLeavesTheGamePlayable) {
  ReachLevel();
  Do("calls");
  for (int time = 1; time <= 2; ++time) {
    // The second press comes while the question is already up and must not ask again, so the count
    // below stays at one for two presses.
    Do("back\nwait 0.3\nback\nwait 0.3");
    const nlohmann::json calls = Do("calls")["calls"];
    // One is expected in the second pass too, because reading the calls empties the record.
    EXPECT_EQ(SdkCallsNamed(calls, "IsAdBeOpenInLevel", "exit_game"), 1) << time;
    EXPECT_THAT(Field("texts"), testing::Contains("QUIT?"));
    Do("click Cancel\nwait 0.3");
    EXPECT_FALSE(ExitGameManager::isShowExitGame);
  }
  Do("click Play");
  EXPECT_TRUE(level()->gameHasStarted());
  EXPECT_FALSE(Field("quit"));
}

TEST_F(MenuScreens, ConfirmingTheQuestionQuits) {
  ReachLevel();
  Do("back\nwait 0.3\nclick Sure");
  EXPECT_TRUE(Field("quit"));
}

TEST_F(MenuScreens, TheHomeButtonGivesTheLevelUpForTheHomeScreen) {
  ReachLevel();
  // The record is emptied after Play, so the FailLevel counted below comes from leaving the level.
  Do("click Play\ncalls\nclick Home\nuntil scene 4 5\nwait 0.5");
  EXPECT_EQ(ExitGameManager::noremalEnterMain, 0);
  // Fails only if both are found; either one alone is accepted.
  EXPECT_FALSE(FindObject("Play") && FindObject("Hud/Container"));
  const nlohmann::json calls = Do("calls")["calls"];
  EXPECT_EQ(SdkCallsNamed(calls, "FailLevel", "1"), 1);
}

TEST_F(MenuScreens, TheBackButtonGivesTheLevelUpAndPlaysItAgain) {
  Do(R"(sdk '{"publisher": {"records": {"ABTestList": {"SAGA_MAP": false}}}}')");
  ReachLevel();
  for (int time = 1; time <= 2; ++time) {
    Do("click Play\nwait 0.2\nclick Back");
    WaitForNextLevel();
    Do("until button Play 5");
    // Giving up is no win: the level that comes back is still the first, both times.
    EXPECT_EQ(CurrentLevel::Get(), 1) << time;
  }
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

TEST_F(MenuScreens, TheLogoStandsOverTheLevelUntilItStartsWhereTheFlagAsksForIt) {
  // The result is dropped: the call is made for its effect, before the resource is loaded and
  // changed.
  driver();
  LoadResource<GlobalBool>("menu/UseLogo")->value = true;
  ReachLevel();
  // The reference is kept so that the logo can still be asked about once play has hidden it.
  const Ref<SceneObject> logo = FindObject("Hud/Container/Logo");
  ASSERT_TRUE(logo);
  EXPECT_THAT(Field("texts"), testing::Contains("ZEPPIT"));
  // Pictures are taken only when the variable names a folder; the checks do not depend on them.
  if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/hud-logo.png", folder));
  Do("click Play\nwait 0.5");
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_TRUE(level()->gameHasStarted());
}

TEST_F(MenuScreens, TheBonusStripMarksEachLevelBeforeItStartsWhereTheFlagAsksForIt) {
  driver();
  LoadResource<GlobalBool>("menu/UseGridStepBonus")->value = true;
  for (int played = 1; played <= 2; ++played) {
    ReachLevel();
    // Markers are named by level number: the first pass looks for 1, and the win at its end makes
    // 2 the level to play.
    const Ref<SceneObject> here = FindObject(fmt::format("Hud/Container/BonusStrip/Bar/Markers/{}", played));
    ASSERT_TRUE(here) << played;
    EXPECT_GT(here->transform()->localScale().x, 1.3f) << "the level to play stands out";
    EXPECT_TRUE(FindObject("Hud/Container/BonusStrip/Bar"));
    if (const char* folder = std::getenv("ZEPPIT_LOOK"))
      Do(fmt::format("shot {}/hud-bonus-strip-{}.png", folder, played));
    Do("click Play\nwait 0.3");
    EXPECT_FALSE(FindObject("Hud/Container/BonusStrip/Bar")) << "it goes as play starts";
    Do("click Win\nuntil button Next 5\nwait 0.5\nclick Next");
    WaitForNextLevel();
  }
}

TEST_F(MenuScreens, WithoutTheFlagTheLevelStartsWithoutALogo) {
  ReachLevel();
  // Inactive objects are searched too, so a logo that was merely hidden would fail this.
  EXPECT_FALSE(FindObject("Hud/Container/Logo", Inactive::Include));
  EXPECT_THAT(Field("texts"), testing::Not(testing::Contains("ZEPPIT")));
}

TEST_F(MenuScreens, WhereTheSdkHasItsOwnExitTheGameAsksNothing) {
  Do(R"(sdk '{"regional": {"supportsExit": true}}')");
  ReachLevel();
  Do("calls\nback\nwait 0.3");
  EXPECT_FALSE(ExitGameManager::isShowExitGame);
  // The count of zero shows that the game did not even begin its own question, which makes this
  // call when it opens.
  EXPECT_EQ(SdkCallsNamed(Do("calls")["calls"], "IsAdBeOpenInLevel", "exit_game"), 0);
}

TEST_F(MenuScreens, AVideoWithAReplayBonusPaysTwoHundredOnce) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  ReachLevel();
  Do(R"(sdk '{"regional": {"ads": "playAgain"}}')");
  Do("click Play\nclick Lose\nuntil button Revive 5\nwait 0.4\nclick Revive\nuntil text BONUS! 5\nwait 0.5");
  // The coins are in the wallet while the message is still up; the same total after OK shows that
  // closing it pays nothing more.
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), 200);
  Do("click OK\nwait 0.3");
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), 200);
  EXPECT_TRUE(level()->gameHasStarted());
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

struct StartingLevel {
  int level;
  int scene;
};

// GoogleTest finds this by the argument's type and prints, say, Level4 in a failure instead of raw
// bytes.
void PrintTo(const StartingLevel& start, std::ostream* out) { *out << "Level" << start.level; }

struct MenuStartsAt : MenuScreens, testing::WithParamInterface<StartingLevel> {};

TEST_P(MenuStartsAt, TheSagaMapTakesOverFromTheFourthLevel) {
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}", GetParam().level));
  // The extra second gives a late scene change time to happen, which the check below would then
  // catch.
  Do(fmt::format("until scene {} 20\nwait 1", GetParam().scene));
  EXPECT_EQ(Field("scene"), GetParam().scene);
  EXPECT_EQ(UIButtonStart::instance->container->activeInHierarchy(), GetParam().scene == kGameScene);
}

// The two cases sit on either side of the boundary: level 3 opens straight in scene 3, level 4 in
// scene 4 with the start button's container hidden.
INSTANTIATE_TEST_SUITE_P(, MenuStartsAt, testing::Values(StartingLevel{3, 3}, StartingLevel{4, 4}));

}  // namespace
}  // namespace zeppit
