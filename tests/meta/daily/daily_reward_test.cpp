// The daily chests: their save text, and a free chest a day opened by touches over two days and restarts.
#include <algorithm>

#include "meta/daily/daily_reward_chests.h"
#include "meta/daily/daily_reward_manager.h"
#include "platform/storage/files.h"
#include "support/game_process.h"
#include "support/playtest.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using Gift = DailyRewardManager::myGiftInfo;
using testing::Contains;
using testing::Not;

TEST(DailyGiftText, WritesEachGiftWithItsPlaceAndReadsItBack) {
  const std::vector<Gift> gifts = {
      {0, "Coin", 3, true}, {1, "MoreMoveIcon", 1, false}, {2, "SkinIconPlaceholder", 0, false}};
  const std::string text = DailyRewardManager::FormatGifts(gifts);
  // A record is amount, name, place and opened flag, split by a comma, an exclamation mark and a
  // hash; records are joined by a bar. The first gift, three coins at place 0 and already opened,
  // becomes 3,Coin!0#1.
  EXPECT_EQ(text, "3,Coin!0#1|1,MoreMoveIcon!1#0|0,SkinIconPlaceholder!2#0");
  EXPECT_EQ(DailyRewardManager::ParseGifts(text), gifts);
}

TEST(DailyGiftText, RefusesAMalformedRecordWhole) {
  // The cases cover empty text, a missing flag, swapped separators, letters where a number
  // belongs, a trailing bar and a wrong separator. The one with the trailing bar starts with a
  // valid record and is still refused, so a caller never gets part of a grid.
  for (const char* text : {"", "3,Coin!0", "3,Coin#0!1", "x,Coin!0#1", "3,Coin!0#1|", "3,Coin!y#0", "3;Coin!0#1"}) {
    EXPECT_FALSE(DailyRewardManager::ParseGifts(text).has_value()) << text;
  }
}

TEST(DailyGiftText, NamesEveryPictureOfTheRevealAndNoOther) {
  EXPECT_EQ(DailyRewardChestHidder::SpriteIndex("Coin"), 0);
  EXPECT_EQ(DailyRewardChestHidder::SpriteIndex("BoosterFreeze_Icon"), 9);
  EXPECT_EQ(DailyRewardChestHidder::SpriteIndex("SphereBalloonIcon"), 14);
  // The lookup is case-sensitive, and -1 stands for a name without a picture.
  EXPECT_EQ(DailyRewardChestHidder::SpriteIndex("coin"), -1);
}

TEST(DailyGiftSetup, CoinsAreCappedAtThree) {
  // Amounts above three are cut to three and smaller ones pass unchanged. An amount of 0 with
  // weight 1 can still be drawn, so the amount alone does not rule a reward out.
  for (const auto& [authored, granted] : std::vector<std::pair<int, int>>{{50, 3}, {3, 3}, {2, 2}, {0, 0}}) {
    DailyRewardRewardInfo gold;
    gold.defaultAmount = authored;
    gold.Weight = 1;
    gold.Setup();
    EXPECT_EQ(gold.Amount(), granted) << authored;
    EXPECT_TRUE(gold.CanBeLoot());
  }
}

/// The chests' buttons, in the grid's order.
std::vector<nlohmann::json> Chests(const nlohmann::json& state) {
  // Opened chests stay in the list, so an index here keeps meaning the same place in the grid
  // throughout a test.
  std::vector<nlohmann::json> chests;
  for (const auto& button : state["buttons"]) {
    if (button["name"] == "Chest") chests.push_back(button);
  }
  return chests;
}

std::string TapOn(const nlohmann::json& button) {
  return "tap " + std::to_string(button["x"].get<double>()) + " " + std::to_string(button["y"].get<double>());
}

std::vector<std::string> Names(const nlohmann::json& state) {
  std::vector<std::string> names;
  for (const auto& button : state["buttons"]) names.push_back(button["name"]);
  return names;
}

// A key that was never written reads as -1, which keeps it distinct from a stored 0.
int Pref(const nlohmann::json& state, const char* key) { return state["prefs"]["int"].value(key, -1); }

constexpr const char* kToTheGifts =
    "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4\nwait 1.5\nclick Gifts\nwait 1";
/// Without the map the game starts in a level, whose gift button opens the chests over the level.
constexpr const char* kInALevel =
    "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterTutoSHRINK 1\n"
    "pref int OfflineEarningsUpgradeButton_FIRST_TIME 1\nuntil phase waiting\nuntil button Gift";

// Plays the same two days under two tunings. The parameter "defaults" adds an SDK file with a null
// ABTestList record, and the game then starts in a level; "shipped" passes no such file and goes
// through the home screen.
class DailyTwoDays : public testing::TestWithParam<const char*> {
 protected:
  std::vector<std::string> Arguments(const char* date) const {
    std::vector<std::string> arguments{"--data-dir", saves.path(), "--date", date};
    if (std::string(GetParam()) == "defaults") arguments.insert(arguments.end(), {"--sdk", Defaults()});
    return arguments;
  }
  std::string Defaults() const {
    // The file sits beside the save folder, not in it, and borrows the folder's name: a folder abc
    // gives abc-sdk.json. EXPECT is used because a fatal assertion cannot stand in a function that
    // returns a value.
    const fs::path file = saves.path().parent_path() / (saves.path().filename().string() + "-sdk.json");
    EXPECT_FALSE(ReplaceFile(file, R"({"publisher": {"records": {"ABTestList": null}}})"));
    return file;
  }
  bool InALevel() const { return std::string(GetParam()) == "defaults"; }
  /// Opens the chests from the home screen's gift page, or over the level where the game starts without the map.
  std::string OpenThePanel() const {
    return InALevel() ? std::string(kInALevel) + "\nclick Gift" : std::string(kToTheGifts) + "\nclick Open";
  }
  // A missing save reads as empty text, so the matchers report a failed expectation.
  std::string SaveText() const { return ReadFile(saves.path() / DailyRewardManager::kSaveFile).value_or(""); }

  // Shared by all the game processes of one test, which is how a later run finds what an earlier
  // one saved.
  TemporaryFolder saves;
};

// Each block is one run of the game on the same save folder, and its process finishes before the
// next one starts. The first run opens three chests, the second returns on the same day, and the
// third comes a day later.
TEST_P(DailyTwoDays, OneFreeChestADayMoreForAVideoAndTheGridSurvivesARestart) {
  {
    GameProcess game(Arguments("2030-01-15T12:00:00"));
    nlohmann::json state = game.Do(OpenThePanel() + "\nwait 1\nstate");
    EXPECT_THAT(state["texts"], Contains("Pick a chest!"));
    ASSERT_EQ(Chests(state).size(), 9u) << state;
    EXPECT_EQ(Pref(state, "dailyFree"), 1);

    // The first chest of the grid holds three coins, and says so.
    state = game.Do(TapOn(Chests(state)[0]) + "\nwait 2\nstate");
    EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 3);
    EXPECT_THAT(state["texts"], Contains("COINS"));
    EXPECT_EQ(Pref(state, "dailyFree"), 0);
    EXPECT_THAT(state["texts"], Contains("Come back tomorrow for a free chest"));
    EXPECT_THAT(Names(state), Contains("More"));
    EXPECT_THAT(SaveText(), testing::StartsWith(R"({"datas":"3,Coin!0#1|)"));

    // A second tap on a closed chest waits for a video.
    state = game.Do(TapOn(Chests(state)[1]) + "\nwait 2\nstate");
    // Still -1: the tap neither opened the chest nor wrote a booster count.
    EXPECT_EQ(Pref(state, "RaveloBoosterCountFREEZE"), -1);
    state = game.Do("click More\nuntil text \"Pick a chest!\"\nstate");
    EXPECT_THAT(state["texts"], Contains("Pick a chest!"));
    state = game.Do(TapOn(Chests(state)[1]) + "\nwait 2\nstate");
    EXPECT_EQ(Pref(state, "RaveloBoosterCountFREEZE"), 5);
    EXPECT_THAT(state["texts"], Contains("FREEZE"));
    // A shape is named as one, and joins the shop.
    state = game.Do("click More\nuntil text \"Pick a chest!\"\n" + TapOn(Chests(state)[2]) + "\nwait 2\nstate");
    EXPECT_THAT(state["texts"], Contains("NEW SHAPE"));
    const auto shapes = nlohmann::json::parse(ReadFile(saves.path() / "ITEM_SAVE.json").value_or("{}"));
    EXPECT_THAT(shapes["itemProgresses"],
                Contains(nlohmann::json{{"configId", 5}, {"currentValue", 1}, {"isUsed", true}}));
    state = game.Do("click NoThanks\nwait 1\nstate");
    if (InALevel()) {
      // The level waited under the panel: the taps on its chests played nothing, and its buttons are back.
      EXPECT_EQ(state["phase"], "waiting");
      EXPECT_TRUE(state["balloons"].empty());
      EXPECT_THAT(Names(state), Contains("Gift"));
    }
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  {
    // Later the same day: the same grid, its three chests open and named again, and no free one.
    GameProcess game(Arguments("2030-01-15T20:00:00"));
    nlohmann::json state = game.Do(OpenThePanel() + "\nwait 2.5\nstate");
    EXPECT_THAT(state["texts"], Contains("Come back tomorrow for a free chest"));
    EXPECT_THAT(state["texts"], testing::IsSupersetOf({"COINS", "FREEZE", "NEW SHAPE"}));
    EXPECT_THAT(Names(state), Contains("NoThanks"));
    ASSERT_EQ(Chests(state).size(), 9u);
    // Chest 4 is still closed and there is no free pick left, so the tap must leave coins and
    // boosters as they were.
    state = game.Do(TapOn(Chests(state)[4]) + "\nwait 2\nstate");
    EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 3);
    EXPECT_EQ(Pref(state, "RaveloBoosterCountFREEZE"), 5);
    // Place 1 is still marked opened after the restart.
    EXPECT_THAT(SaveText(), testing::HasSubstr("!1#1|"));
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  {
    // The next day: a fresh grid and a free chest.
    GameProcess game(Arguments("2030-01-16T09:00:00"));
    nlohmann::json state = game.Do(OpenThePanel() + "\nwait 1\nstate");
    EXPECT_THAT(state["texts"], Contains("Pick a chest!"));
    EXPECT_EQ(Pref(state, "dailyFree"), 1);
    // No record carries the opened flag, so the whole grid was dealt anew.
    EXPECT_THAT(SaveText(), Not(testing::HasSubstr("#1")));
    ASSERT_EQ(Chests(state).size(), 9u);
    state = game.Do(TapOn(Chests(state)[4]) + "\nwait 2\nstate");
    // The three coins from the day before stay, and this chest adds two.
    EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 5);
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
}

INSTANTIATE_TEST_SUITE_P(Tunings, DailyTwoDays, testing::Values("shipped", "defaults"));

TEST(DailyDamagedSave, ADamagedFileOnTheSameDayGivesAFreshGridAndKeepsTheFreeChestUsed) {
  TemporaryFolder saves;
  const std::vector<std::string> arguments{"--data-dir", saves.path(), "--date", "2030-01-15T12:00:00"};
  {
    GameProcess game(arguments);
    game.Do(kToTheGifts);
    const nlohmann::json state = game.Do("click Open\nwait 1\nstate");
    game.Do(TapOn(Chests(state)[0]) + "\nwait 2\nclick NoThanks\nwait 1");
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  // The first record is valid and only the second is broken, so this also shows that the good part
  // is not kept.
  ASSERT_FALSE(ReplaceFile(saves.path() / DailyRewardManager::kSaveFile, R"({"datas":"3,Coin!0#1|garbage"})"));
  // The .previous copy goes as well, leaving no intact save beside the damaged one.
  fs::remove(saves.path() / (std::string(DailyRewardManager::kSaveFile) + ".previous"));
  GameProcess game(arguments);
  game.Do(kToTheGifts);
  nlohmann::json state = game.Do("click Open\nwait 1.5\nstate");
  EXPECT_EQ(Chests(state).size(), 9u);
  // The used free pick is kept in the preferences, apart from the chest file, so damaging that
  // file does not hand out another.
  EXPECT_EQ(Pref(state, "dailyFree"), 0);
  EXPECT_THAT(Names(state), Contains("NoThanks"));
  state = game.Do(TapOn(Chests(state)[0]) + "\nwait 2\nstate");
  // The coins stay at 3, since the tap on the fresh grid's first chest pays nothing without a free
  // pick.
  EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 3);
  ASSERT_EQ(game.Finish(), 0) << game.log();
}

class DailyPlay : public Playtest {};

TEST_F(DailyPlay, WithEveryChestOpenNoVideoIsOfferedAndThePanelCloses) {
  Do(kToTheGifts);
  // The first pick is free and each of the other eight follows a video. After the ninth there is
  // nothing left to offer, so More is clicked only while pick is below 8.
  for (int pick = 0; pick < 9; ++pick) {
    if (pick == 0) Do("click Open\nwait 1");
    const nlohmann::json state = Do("state");
    const std::vector<nlohmann::json> chests = Chests(state);
    ASSERT_EQ(chests.size(), 9u) << state["texts"] << state["buttons"];
    Do(TapOn(chests[static_cast<size_t>(pick)]) + "\nwait 2");
    if (pick < 8) Do("click More\nuntil text \"Pick a chest!\"");
  }
  const nlohmann::json state = Do("state");
  EXPECT_THAT(Names(state), Not(Contains("More")));
  Do("click NoThanks\nwait 1");
  EXPECT_FALSE(ExitGameManager::dailyrewardView);
}

class DailyBench : public Playtest {
 protected:
  DailyBench() : Playtest("daily_bench") {}
};

TEST_F(DailyBench, TheMarkFollowsTheFlagAndTheDeveloperButtonsResetTheDayAndTheBoosters) {
  // The count starts at 9 so that the reset to 3 is visible as a change.
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterCountSTEEL 9\nuntil scene 4\nwait 1.5");
  EXPECT_THAT(Field("texts"), Contains("DAILY ON"));
  Do("click ResetBoosters\nclick ResetDaily\nwait 0.1");
  const nlohmann::json state = Do("state");
  EXPECT_EQ(Pref(state, "RaveloBoosterCountSTEEL"), 3);
  // The reset leaves a stored collect date of 14 January instead of an empty one.
  const DateTime yesterday = DailyRewardManager::LastCollectDate();
  EXPECT_EQ(yesterday.date(), DateTime(2030, 1, 14));
}

TEST(DailyBenchDefaults, WithDailyGiftsOffTheMarkHides) {
  TemporaryFolder saves;
  const fs::path sdk = saves.path() / "defaults.json";
  ASSERT_FALSE(ReplaceFile(sdk, R"({"publisher": {"records": {"ABTestList": null}}})"));
  GameProcess game({"--data-dir", saves.path(), "--sdk", sdk, "--content", Overlay("daily_bench")});
  game.Do(std::string(kInALevel) + "\nclick Store\nuntil scene 4\nwait 1.5");
  const nlohmann::json texts = game.Do("state")["texts"];
  // Finding DAY first proves that the bench's texts are on screen, so the absence of DAILY ON
  // means the mark is hidden and not that the overlay failed to load.
  EXPECT_THAT(texts, Contains("DAY"));
  EXPECT_THAT(texts, Not(Contains("DAILY ON")));
  ASSERT_EQ(game.Finish(), 0) << game.log();
}

}  // namespace
}  // namespace zeppit
