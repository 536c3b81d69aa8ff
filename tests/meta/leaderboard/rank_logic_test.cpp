/*
 * Checks the arithmetic behind the leaderboard's climb: how far a win lifts the player, when the
 * new rank is stored, and which colours and medal a rank gets. The rules come from a
 * LeaderboardRankData asset that the fixture builds, and LeaderboardRankLogic applies them to the
 * stored rank. Initialize works out a climb without storing it, and SaveNewRank then writes the
 * result, so the two have to be called in that order. Lower ranks are better, with 1 as the top.
 */
#include "meta/leaderboard/leaderboard_rank.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class RankLogic : public RuntimeTest {
 protected:
  // Start rank and top score are the same in all tests, so the expected figures depend on the two
  // steps, the stored rank and the score.
  std::shared_ptr<LeaderboardRankData> Data(int minStep, int maxStep) {
    auto data = CreateAsset<LeaderboardRankData>();
    data->playerStartRank = 1000;
    data->minRankStep = minStep;
    data->maxRankStep = maxStep;
    data->maxScore = 10000;
    return data;
  }
};

// One case: the settings and the stored rank, then what is expected. An empty storedRank means a
// player with no record, who starts at 1000. The new rank is the old one less the step.
struct Climb {
  int minStep, maxStep;
  std::optional<int> storedRank;
  int newScore;
  int step, newRank;
};

TEST_F(RankLogic, ClimbsByTheDistanceToTheCurveHeldBetweenItsSteps) {
  // The step is the distance to the curve in either direction, held between the two limits and
  // then cut so as not to pass rank 1. From rank 300 with a score of 3000 the target is 546, a
  // distance of 246; the limit makes it 200, and the player reaches 100. From rank 3 the same
  // limit gives 200 again, but two ranks are all that is left.
  const Climb climbs[] = {
      {1, 50, std::nullopt, 100, 16, 984},   // target 984
      {1, 50, std::nullopt, 1000, 50, 950},  // target 844, held to the largest step
      {1, 50, std::nullopt, 0, 1, 999},      // on the curve already: the least step
      {5, 200, 300, 3000, 200, 100},         // the target 546 is worse, yet the player climbs
      {5, 200, 3, 3000, 2, 1},               // never past rank 1
      {5, 200, 10, 10000, 9, 1},             // the curve's end is rank 1
      {1, 50, 1, 5000, 0, 1},                // rank 1 stays
      {1, 50, 900, 0, 50, 850},              // above the start, a score of 0 still climbs
      {1, 50, 990, 20000, 10, 980},          // twice the top score is the start again
      {1, 50, 990, 30000, 10, 980},          // beyond that the curve stays at the start
      {1, 50, 2, 10000, 1, 1},
  };
  for (const Climb& climb : climbs) {
    // Without this, the rank stored for one case would still be there for a later case that
    // expects none.
    Preferences::DeleteAll();
    if (climb.storedRank) Preferences::SetInt("LeaderboardPlayerRank", *climb.storedRank);
    const auto data = Data(climb.minStep, climb.maxStep);
    LeaderboardRankLogic logic(data.get());
    logic.Initialize(7, climb.newScore);
    SCOPED_TRACE(fmt::format("rank {} score {}", climb.storedRank.value_or(1000), climb.newScore));
    EXPECT_EQ(logic.RankStep, climb.step);
    EXPECT_EQ(logic.NewRank, climb.newRank);
    EXPECT_EQ(logic.PreviousRank, logic.PlayerRank);
    // The old score is merely kept: it is 7 in all cases, and the climb follows from the new
    // score.
    EXPECT_EQ(logic.PreviousScore, 7);
    // Asking again gives the same rank, which shows that Initialize did not move the player's rank
    // itself.
    EXPECT_EQ(logic.GetNextRank(climb.newScore), climb.newRank);
  }
}

TEST_F(RankLogic, TheRankIsStoredOnlyWhenAShowSavesIt) {
  const auto data = Data(1, 50);
  LeaderboardRankLogic logic(data.get());
  EXPECT_EQ(logic.GetPlayerRank(), 1000);
  logic.Initialize(0, 1000);
  // The climb to 950 is worked out by now, but until it is saved the player still counts as 1000.
  EXPECT_FALSE(Preferences::HasKey("LeaderboardPlayerRank"));
  EXPECT_EQ(logic.GetPlayerRank(), 1000);
  logic.SaveNewRank();
  EXPECT_EQ(Preferences::GetInt("LeaderboardPlayerRank"), 950);
  // The same object starts its second climb from the saved 950. The curve is more than 50 ranks
  // ahead, so the largest step applies again and leads to 900.
  logic.Initialize(1000, 2000);
  EXPECT_EQ(logic.PlayerRank, 950);
  EXPECT_EQ(logic.NewRank, 900);
}

TEST_F(RankLogic, BandsHoldTheirUpperBoundButNotTheirLowerAndTheFirstWins) {
  const auto data = Data(1, 50);
  auto top = CreateAsset<LeaderboardRankColorData>(), wide = CreateAsset<LeaderboardRankColorData>();
  // With the lower bound left out, this covers ranks 1 to 3, and the bands of the second set cover
  // 2 to 3 and 6 to 10. Ranks 2 and 3 are thus in both sets, and the order in the list decides.
  top->rankRanges = {{0, 3}};
  top->backgroundColor = Color(1, 0, 0);
  top->playerBackgroundColor = Color(0, 0, 1);
  wide->rankRanges = {{1, 3}, {5, 10}};
  wide->backgroundColor = Color(0, 1, 0);
  data->_colorDatas = {top, wide};
  auto gold = CreateAsset<LeaderboardMedalData>();
  gold->_ranges = {{0, 1}};
  gold->_medalSprite = Sprite::Load("art/icons/medal_gold");
  data->_leaderboardMedalDatas = {gold};

  const auto colour = [&](int rank, bool player) {
    return data->GetBackgroundColorsByRank(rank, player).backgroundColor;
  };
  EXPECT_EQ(colour(1, false), Color(1, 0, 0));
  EXPECT_EQ(colour(3, false), Color(1, 0, 0));
  // The player's row takes its own colour from the same band.
  EXPECT_EQ(colour(3, true), Color(0, 0, 1));
  EXPECT_EQ(colour(4, false), kClear);
  // Rank 5 is the lower bound of its band, so it gets no colour, just like rank 4 between the
  // bands.
  EXPECT_EQ(colour(5, false), kClear);
  EXPECT_EQ(colour(6, false), Color(0, 1, 0));
  EXPECT_EQ(colour(10, false), Color(0, 1, 0));
  EXPECT_EQ(data->GetBackgroundColorsByRank(11, true).rankBackgroundColor, kClear);
  EXPECT_EQ(data->GetMedalByRank(1), gold->MedalSprite());
  // The medal's range from 0 to 1 follows the same rule and so covers rank 1 alone. Outside it
  // there is no sprite, and a caller has to expect null.
  EXPECT_EQ(data->GetMedalByRank(0), nullptr);
  EXPECT_EQ(data->GetMedalByRank(2), nullptr);
}

}  // namespace
}  // namespace zeppit
