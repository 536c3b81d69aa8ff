// A restless player from launch: whatever it does, the game keeps its wallet sound, stays playable and never quits.
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

class MonkeyPlaytest : public Playtest {
 protected:
  /// Runs the monkey from launch, then checks that a level can still be reached and won.
  void PlayAfter(std::string_view monkey) {
    const nlohmann::json answer = Do(monkey);
    EXPECT_GT(answer["presses"].get<int>(), 0);
    EXPECT_GE(Field("coins").get<int>(), 0);
    // The monkey may stop with a panel open, over a level in play too: pressing on closes it and takes that level.
    Do("advance\nwin");
    EXPECT_EQ(Field("phase"), "won");
    EXPECT_GE(Field("coins").get<int>(), 0);
    EXPECT_EQ(Field("quit"), false);
  }
};

TEST_F(MonkeyPlaytest, SmokeAShortRunLeavesTheGamePlayable) { PlayAfter("monkey 20"); }

TEST_F(MonkeyPlaytest, MinutesOfItLeaveTheGamePlayable) {
  options.seed = 7;
  PlayAfter("monkey 180");
}

TEST_F(MonkeyPlaytest, ItNeverConfirmsTheChannelsOwnExit) {
  // A channel with its own exit dialog quits at once from its confirm button.
  Do(R"(sdk '{"regional": {"supportsExit": true}}')");
  Do("monkey 150");
  EXPECT_EQ(Field("quit"), false);
  EXPECT_TRUE(Logged("按返回键 - 原生退出游戏"));
}

/// Five minutes of the monkey from a level, with a seed and a tuning record, that leave what pressing on has to get
/// past. What they leave is checked first, so that a case which no longer shows it says so.
struct LeftBehind {
  const char* name;
  int level;
  std::int64_t seed;
  const char* flags;  ///< Merged over the shipped tuning record.
  const char* phase;  ///< The phase that the monkey leaves, if it matters.
  const char* over;   ///< A button of the panel that it leaves open over the level, if any.
};

void PrintTo(const LeftBehind& left, std::ostream* out) { *out << left.name; }

struct MonkeyLeavesPlaytest : Playtest, testing::WithParamInterface<LeftBehind> {};

TEST_P(MonkeyLeavesPlaytest, PressingOnClosesWhatStandsOverTheLevelAndPlaysIt) {
  const LeftBehind& left = GetParam();
  options.seed = left.seed;
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}", left.level));
  Do(fmt::format(R"(sdk '{{"publisher": {{"records": {{"ABTestList": {}}}}}}}')", left.flags));
  Do("monkey 300");
  EXPECT_EQ(Field("level"), left.level);
  if (*left.phase) EXPECT_EQ(Field("phase"), left.phase);
  if (*left.over) {
    EXPECT_TRUE(std::ranges::any_of(Field("buttons"), [&](const nlohmann::json& button) {
      return button["name"] == left.over;
    })) << Field("buttons").dump();
  }
  EXPECT_GE(Field("coins").get<int>(), 0);

  // A level that waits for its first tap, or one in play: a level that starts without a tap, or the one that the
  // monkey left a panel over.
  Do("advance");
  EXPECT_THAT(Field("phase"), testing::AnyOf("waiting", "playing"));
  EXPECT_TRUE(std::ranges::none_of(Field("buttons"), [](const nlohmann::json& button) {
    return button["name"] == "Close" || button["name"] == "Cancel";
  })) << Field("buttons").dump();
  const std::string played = ErrorOf("win");
  // A player may lose a level whose moves the monkey spent; pressing on then leaves the loss behind.
  if (!played.empty()) {
    EXPECT_THAT(played, testing::HasSubstr("lost"));
    Do("advance");
  } else {
    EXPECT_EQ(Field("phase"), "won");
  }
  EXPECT_GE(Field("coins").get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyLeavesPlaytest,
                         testing::Values(LeftBehind{"TheSettingsOverALevelInPlay", 9, 9031, "{}", "playing", "Close"},
                                         LeftBehind{"TheFirstLevelOfTheEasierOnboarding", 1, 9005,
                                                    R"({"EASIER_ONBOARDING": true})", "", ""},
                                         LeftBehind{"ALevelInPlay", 15, 9016, "{}", "playing", ""}));

TEST(MonkeyProcess, ASeedPlaysTheSameEachTime) {
  const auto play = [](int seed) {
    GameProcess game({"--seed", std::to_string(seed)});
    const nlohmann::json answer = game.Do("monkey 30");
    const nlohmann::json state = game.Do("state");
    EXPECT_EQ(game.Finish(), 0);
    return std::make_tuple(answer.dump(), state["frame"], state["hash"], state["coins"], state["level"]);
  };
  EXPECT_EQ(play(3), play(3));
  EXPECT_NE(play(3), play(4));
}

}  // namespace
}  // namespace zeppit
