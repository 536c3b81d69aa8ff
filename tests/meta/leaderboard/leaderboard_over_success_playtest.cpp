// The climb over the shipped success panel, as the level's controller starts it after a win.
#include <fstream>

#include "meta/leaderboard/fake_leaderboard.h"
#include "platform/storage/preferences.h"
#include "playtests/menu_level.h"

namespace zeppit {
namespace {

/// The shipped menus and the shipped leaderboard round a level that is won by a button.
class LeaderboardOverSuccess : public MenuPlaytest {
 protected:
  LeaderboardOverSuccess() {
    const std::filesystem::path game = options.overlay / "scenes/3_game";
    std::filesystem::remove(game / "80_FakeLeaderboard.yaml");
    std::ofstream(game / "95_Climb.yaml") << R"(
name: Climb
components:
  - LeaderboardStage: {host: /FakeLeaderboard/Panel, coins: 120}
  - LHGameEventListenerIntBoolInt: {event: events/LevelCompleted, response: [{call: LeaderboardStage.Win}]}
)";
  }
};

TEST_F(LeaderboardOverSuccess, TheClimbLeavesThePanelsButtonsInReach) {
  Do("until scene 3 20\nuntil button Play 20\nclick Play\nwait 0.5\nclick Win\nwait 3\n" + Shot("over-success.png"));
  EXPECT_THAT(Field("texts"), testing::Contains("你"));
  const nlohmann::json buttons = Field("buttons");
  EXPECT_TRUE(std::ranges::any_of(buttons, [](const auto& button) { return button["label"] == "NEXT"; }))
      << buttons.dump();
  Do("wait 8\n" + Shot("over-success-end.png"));
  EXPECT_EQ(Preferences::GetInt("LeaderboardPlayerRank"), 981);
}

}  // namespace
}  // namespace zeppit
