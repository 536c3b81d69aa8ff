// The menus round the real level, played by the bot's touches: a win and on, the coins of a won level taken each way,
// and a loss revived, with its message, retried and skipped.
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/values/global_values.h"
#include "framework/wallet/currency_manager.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

class MenuRealLevel : public Playtest {
 protected:
  void Press(std::string_view button) { Do(fmt::format("until button {} 6\nwait 0.5\nclick {}", button, button)); }
};

TEST_F(MenuRealLevel, AWinIsClaimedAndLeadsOn) {
  Do("until phase waiting 20\nclick Play\nwin");
  const int earned = hooks().coinsEarned().value_or(0);
  EXPECT_GT(earned, 0);
  Do("advance");
  EXPECT_EQ(CurrentLevel::Get(), 2);
  EXPECT_EQ(Field("phase"), "waiting");
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), earned);
}

TEST_F(MenuRealLevel, ALossIsRevivedThenRetriedThenSkipped) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nclick Play\nlose");
  Press("Revive");
  Do("until phase playing 6");
  EXPECT_GT(Field("moves").get<int>(), 0);
  Do("lose");
  Press("Close");
  Press("Retry");
  Do("until phase waiting 10\nclick Play\nlose");
  Press("Close");
  Press("Skip");
  Do("until phase waiting 10");
  EXPECT_EQ(CurrentLevel::Get(), 3);
}

/// A way to take the coins of a won level: the level and what it starts from, the button pressed, and how many times
/// the coins it pays on top of those that the level itself has paid. Level 2 ends in the chest room, whose star pays as
/// the chest opens; with the flag END_PACHINKO, once a chest has been opened, the next level ends in the pachinko room,
/// whose cups pay as they fill. On the wheel the player presses when its button offers `offer`, and that offer holds.
struct ClaimWay {
  const char* name;
  int level;
  const char* prefs;
  const char* press;
  int timesOver;
  bool wheel = false;
  bool revivedFirst = false;
  const char* offer = nullptr;
};

void PrintTo(const ClaimWay& way, std::ostream* out) { *out << way.name; }

struct MenuRealLevelClaim : MenuRealLevel, testing::WithParamInterface<ClaimWay> {};

TEST_P(MenuRealLevelClaim, TheWalletGetsTheCoinsThatTheBoxShows) {
  const ClaimWay& way = GetParam();
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\n{}\nuntil phase waiting 20", way.level, way.prefs));
  Flags::instance()->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_->value = way.wheel;
  if (way.revivedFirst) {
    Do("lose");
    Press("Revive");
    Do("until phase playing 6");
  }
  Do(fmt::format("win\nuntil button {} 12\nwait 0.5", way.press));
  const int shown = hooks().coinsEarned().value_or(0);
  ASSERT_GT(shown, 0);
  EXPECT_THAT(Field("texts"), testing::Contains(std::to_string(shown)));
  const auto wallet = [] { return CurrencyManager::Instance()->CurrentCoins(); };
  EXPECT_EQ(wallet(), shown) << "the coins of play are not all in the wallet";

  if (way.offer) Do(fmt::format("until text '{}' 6", way.offer));
  Do(fmt::format("click {}", way.press));
  if (way.offer) {
    // The arrow stays where the player stopped it, and the button goes on offering what was taken, while the
    // coins are counted out.
    int swungAway = 0;
    for (int frame = 0; frame < 60; ++frame, driver().Step()) {
      if (!testing::Value(Field("texts"), testing::Contains(way.offer))) ++swungAway;
    }
    EXPECT_EQ(swungAway, 0) << "the arrow swung on after the press";
    EXPECT_THAT(Field("texts"), testing::Contains(std::to_string(shown * way.timesOver)));
  }
  if (way.timesOver > 0) {
    EXPECT_TRUE(driver().WaitUntil([&] { return wallet() > shown; }, 20)) << "the video paid nothing";
  }
  Do("advance");
  EXPECT_EQ(CurrentLevel::Get(), way.level + 1);
  EXPECT_EQ(wallet(), shown * (1 + way.timesOver));
}

constexpr const char* kChest = "wait 0";
constexpr const char* kPachinko = R"(sdk '{"publisher": {"records": {"ABTestList": {"END_PACHINKO": true}}}}')"
                                  "\npref int ZOOM_CHEST_OPEN 1";

INSTANTIATE_TEST_SUITE_P(, MenuRealLevelClaim,
                         testing::Values(ClaimWay{"Plain", 2, kChest, "Next", 0},
                                         ClaimWay{"Video", 2, kChest, "ClaimVideo", 5},
                                         ClaimWay{"WheelOnce", 2, kChest, "ClaimOnce", 0, true},
                                         ClaimWay{"WheelTimesTwo", 2, kChest, "ClaimTimes", 2, true, false, "CLAIM x2"},
                                         ClaimWay{"WheelTimes", 2, kChest, "ClaimTimes", 5, true, false, "CLAIM x5"},
                                         ClaimWay{"AfterARevive", 2, kChest, "Next", 0, false, true},
                                         ClaimWay{"PachinkoPlain", 3, kPachinko, "Next", 0},
                                         ClaimWay{"PachinkoVideo", 3, kPachinko, "ClaimVideo", 5}));

/// Where the player takes the revive: from the pop-up that counts down, or from the game-over panel behind it.
struct RevivePlace {
  const char* name;
  bool pastThePopUp;
};

void PrintTo(const RevivePlace& place, std::ostream* out) { *out << place.name; }

struct MenuRealLevelRevive : MenuRealLevel, testing::WithParamInterface<RevivePlace> {};

TEST_P(MenuRealLevelRevive, TheMovesGivenAreAnnouncedForTheWholeMessage) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nclick Play\nlose");
  if (GetParam().pastThePopUp) Press("Close");
  Press("Revive");
  // Frame by frame, as the player watches it, from the press until well after the message has gone.
  int resumed = -1, first = -1, last = -1, shown = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    driver().Step();
    if (resumed < 0 && Field("phase") == "playing") resumed = frame;
    if (!testing::Value(Field("texts"), testing::Contains("+5 MOVES"))) continue;
    if (first < 0) first = frame;
    last = frame;
    ++shown;
  }
  ASSERT_GE(resumed, 0) << "the revive never came";
  ASSERT_GE(first, 0) << "the message never showed";
  EXPECT_EQ(first, resumed) << "the message did not come with the revive";
  EXPECT_EQ(shown, last - first + 1) << "the message went away and came back";
  EXPECT_GE(shown, 1.8 * 60) << "the message was cut short";
}

INSTANTIATE_TEST_SUITE_P(, MenuRealLevelRevive,
                         testing::Values(RevivePlace{"FromThePopUp", false}, RevivePlace{"FromThePanel", true}));

}  // namespace
}  // namespace zeppit
