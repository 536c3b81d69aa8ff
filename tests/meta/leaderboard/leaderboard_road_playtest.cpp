// The leaderboard on the road of every level: the shipped game, won by touches.
#include "framework/flags/ab_test_handler_so.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/storage/preferences.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;

/// The shipped tuning, or the record's built-in defaults, under which a level opens the game and there is no map.
class LeaderboardRoad : public Playtest, public testing::WithParamInterface<bool> {
 protected:
  LeaderboardRoad() {
    if (GetParam()) Do(R"(sdk '{"publisher": {"records": {"ABTestList": null}}}')");
  }
  static int StoredRank() { return Preferences::GetInt("LeaderboardPlayerRank", -1); }
  std::vector<std::string> Texts() { return Field("texts"); }
  int CoinsOfTheLevel() { return std::stoi(Texts().at(0)); }
};

TEST_P(LeaderboardRoad, EachWinClimbsByTheCoinsOfTheLevelAndLeavingInMidClimbKeepsTheRank) {
  Do("until phase waiting 30\nwin\nuntil text #1000 10");
  EXPECT_EQ(Flags::SAGA_MAP(), !GetParam());
  EXPECT_THAT(Texts(), Contains("#1000"));
  EXPECT_THAT(Texts(), Contains("你"));
  Do("wait 10");
  const int firstRank = StoredRank();
  EXPECT_LT(firstRank, 1000);
  EXPECT_THAT(Texts(), Contains("#" + std::to_string(firstRank)));
  // The points are stored with the rank, as the row shows them.
  EXPECT_GT(CumulatedScore::cumulatedScore(), 0);
  EXPECT_THAT(Texts(), Contains(std::to_string(CumulatedScore::cumulatedScore())));
  Do("until button NEXT\nclick NEXT");
  PassSkinPopup([this] { return Field("phase") != "won"; });
  Do("until phase waiting 30");
  const int afterFirst = CumulatedScore::cumulatedScore();
  EXPECT_GT(afterFirst, 0);

  // The second level is left while its climb runs: the rank that it was heading for stays, and its points count once.
  Do("win\nuntil button NEXT 15");
  ASSERT_TRUE(FindComponent<LeaderboardLayout>()->IsAnimating());
  EXPECT_EQ(StoredRank(), firstRank);
  Do("click NEXT");
  PassSkinPopup([this] { return Field("phase") != "won"; });
  Do("until phase waiting 30");
  EXPECT_LT(StoredRank(), firstRank);
  EXPECT_GT(CumulatedScore::cumulatedScore(), afterFirst);
  const int rank = StoredRank(), score = CumulatedScore::cumulatedScore();
  Do("wait 2");
  EXPECT_EQ(StoredRank(), rank);
  EXPECT_EQ(CumulatedScore::cumulatedScore(), score);
}

INSTANTIATE_TEST_SUITE_P(Tunings, LeaderboardRoad, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Defaults" : "Shipped"; });

}  // namespace
}  // namespace zeppit
