// The screens round a level, by touches: the start, the win and the way on, the loss with its revive, retry and skip.
#include "framework/wallet/currency_manager.h"
#include "playtests/menu_level.h"
#include "ui/menu/continue_screen.h"

namespace zeppit {
namespace {

using testing::Contains;

// Each test drives the menus through text commands and reads the shown buttons back. Start plays
// the waiting level, Shows and Where find a button, and the inherited WaitForNextLevel follows the
// change of scene after a choice.
class MenuFlow : public MenuPlaytest {
 protected:
  void Start() { Do("until scene 3 20\nuntil button Play 20\nclick Play"); }
  /// Waits for the button, and for its panel to settle as a player would.
  bool Shows(std::string_view button) {
    // Gives up after 5 seconds and returns false, leaving the caller's ASSERT_TRUE to stop the
    // test.
    if (!driver().WaitUntil([&] { return Reachable(button); }, 5)) return false;
    Do("wait 0.4");
    return true;
  }
  nlohmann::json Where(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return shown;
    }
    // A button that is not shown gives a null value, so callers make sure it is there before
    // reading x and y as numbers.
    return {};
  }
  bool Reachable(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return true;
    }
    return false;
  }
};

TEST_F(MenuFlow, SmokeAWinLeadsToTheNextLevelEachTime) {
  for (int played = 1; played <= 2; ++played) {
    Start();
    EXPECT_TRUE(level()->gameHasStarted());
    EXPECT_FALSE(Reachable("Play"));
    Do("click Win");
    ASSERT_TRUE(Shows("Next")) << played;
    Do("until text \"LEVEL COMPLETE\" 2");
    Do("click Next");
    WaitForNextLevel();
    // The save starts at level 1, so the first win must leave 2 and the second 3.
    EXPECT_EQ(CurrentLevel::Get(), played + 1);
    EXPECT_FALSE(Reachable("Next"));
  }
}

TEST_F(MenuFlow, ADoublePressOnNextAdvancesOneLevel) {
  Start();
  Do("click Win");
  ASSERT_TRUE(Shows("Next"));
  // The position is read before the first press, because a tap goes to a place on the screen and
  // the second must land there whatever the first has changed.
  const nlohmann::json next = Where("Next");
  const std::string tap = fmt::format("tap {} {}", next["x"].get<double>(), next["y"].get<double>());
  Do(tap + "\n" + tap + "\nwait 0.5");
  EXPECT_NE(ErrorOf("click Next"), "");
  // WaitForNextLevel takes the level alive at its call as the old one, so the half second spent
  // above has to end before the scene changes.
  WaitForNextLevel();
  EXPECT_EQ(CurrentLevel::Get(), 2);
}

TEST_F(MenuFlow, ALossIsRevivedThenRetriedThenSkipped) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Revive"));
  EXPECT_THAT(Field("texts"), Contains("CONTINUE?"));
  Do("click Revive");
  ASSERT_TRUE(driver().WaitUntil([] { return level()->gameHasStarted(); }, 5));
  EXPECT_FALSE(Reachable("Retry"));

  Do("click Lose");
  ASSERT_TRUE(Shows("Close"));
  Do("click Close");
  ASSERT_TRUE(Shows("Retry"));
  EXPECT_TRUE(Reachable("Skip"));
  Do("click Retry");
  WaitForNextLevel();
  EXPECT_EQ(CurrentLevel::Get(), 2);

  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Close"));
  Do("click Close");
  ASSERT_TRUE(Shows("Skip"));
  Do("click Skip");
  WaitForNextLevel();
  EXPECT_EQ(CurrentLevel::Get(), 3);
  // The count is static and outlives the scene, so a leftover would bring the skip offer forward
  // on level 3.
  EXPECT_EQ(GameManager::GameOverCount, 0);
}

TEST_F(MenuFlow, ACountdownLeftAloneGivesWayToTheGameOverPanel) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Revive"));
  // Shows has already spent 0.4 seconds settling, so this looks about 3.5 seconds after Revive was
  // first seen, while the countdown must still be holding the panel back.
  Do("wait 3.1");
  EXPECT_FALSE(Reachable("Retry"));
  Do("wait 0.5");
  ASSERT_TRUE(Shows("Retry"));
  EXPECT_FALSE(ContinueScreen::instance->object()->activeSelf());
}

TEST_F(MenuFlow, TwoOffersPressedAtOnceDoOnlyTheFirst) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Close"));
  Do("click Close");
  ASSERT_TRUE(Shows("Retry"));
  const nlohmann::json retry = Where("Retry");
  Do("click Revive");
  Do(fmt::format("tap {} {}", retry["x"].get<double>(), retry["y"].get<double>()));
  ASSERT_TRUE(driver().WaitUntil([] { return level()->gameHasStarted(); }, 5));
  // Leaves time for a retry set off by the second tap to replace the running level with one that
  // has not started.
  Do("wait 2.5");
  EXPECT_TRUE(level()->gameHasStarted());

  Do("click Lose");
  ASSERT_TRUE(Shows("Close"));
  Do("click Close");
  ASSERT_TRUE(Shows("Skip"));
  const nlohmann::json skip = Where("Skip");
  Do("calls\nclick Retry");
  Do(fmt::format("tap {} {}", skip["x"].get<double>(), skip["y"].get<double>()));
  // Both signs of a skip are checked: its call must not be in the record, and the level below must
  // still be 2 and not 3.
  EXPECT_EQ(Do("calls")["calls"].dump().find("pass_mfzs"), std::string::npos);
  WaitForNextLevel();
  EXPECT_EQ(CurrentLevel::Get(), 2);
}

TEST_F(MenuFlow, RetryThenReviveAtOnceOnlyRetries) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Close"));
  Do("click Close");
  ASSERT_TRUE(Shows("Retry"));
  const nlohmann::json revive = Where("Revive");
  // Only Retry was waited for, so Revive is checked here before its coordinates are read.
  ASSERT_FALSE(revive.is_null());
  Do("calls\nclick Retry");
  Do(fmt::format("tap {} {}", revive["x"].get<double>(), revive["y"].get<double>()));
  EXPECT_EQ(Do("calls")["calls"].dump().find("revive_video"), std::string::npos);
  WaitForNextLevel();
  EXPECT_EQ(CurrentLevel::Get(), 2);
  Start();
  EXPECT_TRUE(level()->gameHasStarted());
}

struct VideoOutcome {
  const char* name;
  const char* ads;
};

// GoogleTest finds this by the type's namespace and prints the name in failure messages instead of
// the struct's raw bytes.
void PrintTo(const VideoOutcome& outcome, std::ostream* out) { *out << outcome.name; }

struct MenuFlowWithVideo : MenuFlow, testing::WithParamInterface<VideoOutcome> {};

TEST_P(MenuFlowWithVideo, AVideoThatDoesNotPlayLeavesRetryAndPlaysOn) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Start();
  Do("click Lose");
  ASSERT_TRUE(Shows("Revive"));
  // Doubled braces are literal ones to fmt, so the first case sends {"regional": {"ads":
  // "failed"}}.
  Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", GetParam().ads));
  Do("click Revive\nwait 2.5");
  ASSERT_TRUE(Shows("Retry"));
  EXPECT_FALSE(level()->gameHasStarted());
  Do("click Retry");
  WaitForNextLevel();
  Start();
  EXPECT_TRUE(level()->gameHasStarted());
}

INSTANTIATE_TEST_SUITE_P(, MenuFlowWithVideo,
                         testing::Values(VideoOutcome{"Failed", "failed"}, VideoOutcome{"NotReady", "notReady"}));

TEST_F(MenuFlow, AdvanceReachesTheNextWaitingLevelFromAWinAndFromALoss) {
  Start();
  Do("click Win\nadvance");
  // Read with no wait in between, so advance itself has to return with the next level in place.
  EXPECT_EQ(CurrentLevel::Get(), 2);
  Start();
  Do("click Lose\nadvance");
  EXPECT_EQ(CurrentLevel::Get(), 2);
  EXPECT_TRUE(Reachable("Play"));
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), 0);
}

}  // namespace
}  // namespace zeppit
