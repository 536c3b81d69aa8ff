// A restless player from launch: whatever it does, the game keeps its wallet sound, stays playable and never quits.
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

/// The buttons that close a panel over a level without leaving it.
constexpr std::array<std::string_view, 4> kClosers{"CloseCard", "Close", "Resume", "Cancel"};

class MonkeyPlaytest : public Playtest {
 protected:
  void CloseWhatCovers() {
    for (int panels = 0; panels < 6; ++panels) {
      const nlohmann::json buttons = Field("buttons");
      const auto closer = std::ranges::find_if(buttons, [](const nlohmann::json& button) {
        return std::ranges::find(kClosers, button["name"].get<std::string>()) != kClosers.end();
      });
      if (closer == buttons.end()) return;
      Do(fmt::format("click {}\nwait 0.6", (*closer)["name"].get<std::string>()));
    }
  }
  /// Runs the monkey from launch, then checks that a level can still be reached and won.
  void PlayAfter(std::string_view monkey) {
    const nlohmann::json answer = Do(monkey);
    EXPECT_GT(answer["presses"].get<int>(), 0);
    EXPECT_GE(Field("coins").get<int>(), 0);
    // The monkey may stop with a panel open in the middle of a level, which a player would close and play to its end.
    if (Field("phase") == "playing") {
      CloseWhatCovers();
      Do("win");
    }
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
