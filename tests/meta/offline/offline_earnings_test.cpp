// Coins earned while away, worked out and collected by touches on the home screen's gift page.
#include "meta/offline/offline_earnings.h"
#include "meta/offline/collect_offline_earnings.h"
#include "platform/storage/files.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using testing::Contains;

TEST(OfflineCoins, AnHourOfEachUpgradeLevelForAtMostSixHoursHalvesToEven) {
  struct Case {
    double hours;
    int perHour;
    int coins;
  };
  for (const Case& c : std::vector<Case>{{2.5, 3, 8}, {2.5, 1, 2}, {10, 5, 30}, {6, 2, 12}, {0.98, 4, 4}, {3, 0, 0}}) {
    EXPECT_EQ(OfflineEarningsManager::CoinsFor(c.hours, c.perHour), c.coins) << c.hours << " h at " << c.perHour;
  }
}

// The span is 3541 s in the first case and minus 3662 s in the second; a negative span prints its
// size alone.
TEST(OfflineCoins, TheCountdownReadsHoursMinutesAndSecondsWithoutASign) {
  EXPECT_EQ(OfflineEarningsManager::FormatSpan(TimeSpan::FromSeconds(59 * 60 + 1)), "00:59:01");
  EXPECT_EQ(OfflineEarningsManager::FormatSpan(TimeSpan::FromSeconds(-(3600 + 62))), "01:01:02");
}

// A wallet that was never written has no entry and counts as 0 coins. The two outer objects must
// be present, since a constant json value can't create them on access.
int Coins(const nlohmann::json& state) { return state["prefs"]["int"].value("Ravelo.Currency.Current", 0); }

class OfflinePlay : public Playtest {};

TEST_F(OfflinePlay, WithTheMapTheCardCollectsOnceTheHourHasPassed) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloIncrementalLevelEARNINGS 2\nuntil scene 4\nwait "
     "1.5");
  Do("click Gifts\nwait 1.5");
  // No time has passed since the launch, so there is nothing to collect yet.
  EXPECT_THAT(ErrorOf("click Collect"), testing::HasSubstr("not interactable"));
  // Two and a half hours at two coins an hour.
  Do("skip 9000\nwait 1.5\nclick Collect\nwait 0.6");
  EXPECT_THAT(Field("texts"), Contains(testing::StartsWith("+5")));
  Do("click Claim\nwait 3");
  EXPECT_EQ(Coins(Do("state")), 5);
  // Collecting starts the wait again, so the card refuses a second press straight away.
  EXPECT_THAT(ErrorOf("click Collect"), testing::HasSubstr("not interactable"));
}

TEST(OfflineRestart, WithoutTheMapThePopupOpensByItselfAtTheNextStart) {
  TemporaryFolder saves;
  const fs::path sdk = saves.path() / "defaults.json";
  // ReplaceFile returns something that is false on success. The null list makes the game run
  // without the map, and both launches below read the same file.
  ASSERT_FALSE(ReplaceFile(sdk, R"({"publisher": {"records": {"ABTestList": null}}})"));
  const std::string toHome =
      "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterTutoSHRINK 1\n"
      "pref int OfflineEarningsUpgradeButton_FIRST_TIME 1\npref int RaveloIncrementalLevelEARNINGS 2\nuntil button "
      "Store\nclick Store\nuntil scene 4\nwait 1.5";
  {
    // The first launch has its own scope so that its process has ended before the second opens the
    // same folder. The two dates are three hours apart, which at two coins an hour makes the 6
    // expected below.
    GameProcess game({"--data-dir", saves.path(), "--sdk", sdk, "--date", "2030-01-15T09:00:00"});
    game.Do(toHome);
    EXPECT_THAT(game.Do("state")["texts"], testing::Not(Contains("WELCOME BACK")));
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  GameProcess game({"--data-dir", saves.path(), "--sdk", sdk, "--date", "2030-01-15T12:00:00"});
  game.Do(toHome);
  EXPECT_THAT(game.Do("state")["texts"], Contains(testing::StartsWith("+6")));
  const nlohmann::json state = game.Do("click Claim\nwait 3\nstate");
  EXPECT_EQ(Coins(state), 6);
  ASSERT_EQ(game.Finish(), 0) << game.log();
}

using Popup = UICollectOfflineEarningsContainer;

// SecondsAway adds one to the elapsed seconds, so 3599 becomes 3600 and minus 5 becomes minus 4.
// CoinsFor has no six-hour limit: 172800 s are 48 h, and at 10 an hour they pay 480. For 4801 s at
// 1.5 an hour the sum is just over 2, and 2 is paid.
TEST(WelcomeBackOffer, CountsWholeSecondsAndPaysTheRateInSinglePrecision) {
  const DateTime left(2030, 1, 15, 12);
  EXPECT_EQ(Popup::SecondsAway(left, left.AddSeconds(3599)), 3600);
  EXPECT_EQ(Popup::SecondsAway(left, left.AddHours(1)), 3601);
  EXPECT_EQ(Popup::SecondsAway(left, left.AddSeconds(-5)), -4);
  struct Case {
    float perHour;
    int seconds;
    int coins;
  };
  for (const Case& c : std::vector<Case>{{1.5f, 4801, 2}, {10, 3601, 10}, {10, 172800, 480}, {10, 1800, 5}}) {
    EXPECT_EQ(Popup::CoinsFor(c.perHour, c.seconds), c.coins) << c.perHour << " for " << c.seconds;
  }
}

// A local time is stored as a negative number and must read back as the same moment. Refused are
// empty text, letters, digits followed by a letter, a number too large for 64 bits and a leading
// blank.
TEST(WelcomeBackOffer, ReadsTheSavedFormOfALocalTimeAndRefusesAnyOtherText) {
  const DateTime noon(2030, 1, 15, 12, 0, 0, DateTime::Kind::Local);
  const std::string stored = Popup::StoredDate(noon);
  EXPECT_EQ(stored.front(), '-');
  EXPECT_EQ(Popup::ReadStoredDate(stored), noon);
  for (const char* text : {"", "abc", "12a", "99999999999999999999", " 5"}) {
    EXPECT_FALSE(Popup::ReadStoredDate(text).has_value()) << text;
  }
}

class WelcomeBack : public testing::TestWithParam<bool> {};

TEST_P(WelcomeBack, TheFirstLevelOfARunAfterTimeAwayOffersItsCoinsAndFiveTimesThemForAVideo) {
  TemporaryFolder saves;
  std::vector<std::string> arguments{"--data-dir", saves.path()};
  std::string toALevel = "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterTutoSHRINK 1\n";
  // With the defaults file there is no map and the launch goes straight to a level; otherwise the
  // map opens first and PLAY has to be pressed.
  if (GetParam()) {
    const fs::path sdk = saves.path() / "defaults.json";
    ASSERT_FALSE(ReplaceFile(sdk, R"({"publisher": {"records": {"ABTestList": null}}})"));
    arguments.insert(arguments.end(), {"--sdk", sdk});
    toALevel += "until phase waiting\nwait 2";
  } else {
    toALevel += "until scene 4\nwait 1.5\nclick PLAY\nuntil phase waiting\nwait 2";
  }
  const auto at = [&](const char* date) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(), {"--date", date});
    return all;
  };
  {
    GameProcess game(at("2030-01-15T09:00:00"));
    EXPECT_THAT(game.Do(toALevel + "\nstate")["texts"], testing::Not(Contains("WELCOME BACK")));
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  GameProcess game(at("2030-01-15T12:00:10"));
  const nlohmann::json state = game.Do(toALevel + "\nstate");
  EXPECT_THAT(state["texts"], Contains("WELCOME BACK"));
  EXPECT_THAT(state["texts"], Contains("30"));
  // The wallet starts empty and ends at 150, five times the 30 on offer, so the video's amount
  // replaces the plain one and is not added to it.
  EXPECT_EQ(Coins(game.Do("click Video\nuntil text 150\nwait 6\nstate")), 150);
  EXPECT_THAT(game.Do("state")["texts"], testing::Not(Contains("WELCOME BACK")));
  ASSERT_EQ(game.Finish(), 0) << game.log();
}

// Level 8 after five and a half hours away offers 55 coins. A quit while the claimed coins fly to the counter leaves
// them in the wallet, and the offer taken; nothing is half kept.
TEST(WelcomeBackClaim, AQuitWhileTheCoinsFlyKeepsThemAll) {
  struct Case {
    const char* press;
    int coins;
    double flying;
  };
  const std::string toALevel =
      "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 8\npref int RaveloBoosterTutoSHRINK 1\n"
      "pref int RaveloBoosterTutoFREEZE 1\nuntil scene 4\nwait 1.5\nclick PLAY\nuntil phase waiting\nwait 2";
  for (const Case& c : std::vector<Case>{{"click Claim", 55, 0.1},
                                         {"click Claim", 55, 0.9},
                                         {"click Claim", 55, 1.7},
                                         {"click Video\nwait 2.1", 275, 0.6}}) {
    // The video's stand-in plays for two seconds before the coins set off.
    SCOPED_TRACE(fmt::format("{} and a quit {} s later", c.press, c.flying));
    TemporaryFolder saves;
    const auto at = [&](const char* date) {
      return std::vector<std::string>{"--data-dir", saves.path(), "--date", date};
    };
    {
      GameProcess game(at("2030-01-15T06:30:00"));
      game.Do(toALevel);
      ASSERT_EQ(game.Finish(), 0) << game.log();
    }
    int before = 0;
    {
      GameProcess game(at("2030-01-15T12:00:00"));
      const nlohmann::json offer = game.Do(toALevel + "\nstate");
      ASSERT_THAT(offer["texts"], Contains("55"));
      // Read while the offer still stands, so that the difference taken after the restart is the
      // claim alone.
      before = Coins(offer);
      game.Do(fmt::format("{}\nwait {}", c.press, c.flying));
      ASSERT_EQ(game.Finish(), 0) << game.log();
    }
    // Only a minute has passed since the claim, so a popup here would be the old offer coming
    // back.
    GameProcess game(at("2030-01-15T12:01:00"));
    const nlohmann::json back = game.Do(toALevel + "\nstate");
    EXPECT_EQ(Coins(back) - before, c.coins);
    EXPECT_THAT(back["texts"], testing::Not(Contains("WELCOME BACK")));
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
}

// False runs as Shipped, with the map, and true as Defaults, without it.
INSTANTIATE_TEST_SUITE_P(Tunings, WelcomeBack, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Defaults" : "Shipped"; });

}  // namespace
}  // namespace zeppit
