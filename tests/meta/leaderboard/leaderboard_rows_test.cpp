// The rows of a leaderboard that has fewer of them than the shipped one.
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct LeaderboardRows : RuntimeTest {
  ~LeaderboardRows() override { LoadAsset<LeaderboardData>("leaderboard/Rows")->slotCount = shippedCount; }

  int shippedCount = LoadAsset<LeaderboardData>("leaderboard/Rows")->slotCount;
};

// The one opponent row is also the bottom one: each rank passed brings it back above the player, a rank better, and
// the last recycling of the climb lifts it one row more.
TEST_F(LeaderboardRows, ASingleOpponentIsPassedRankByRankAndStaysOnTheBoardAboveThePlayer) {
  LoadAsset<LeaderboardData>("leaderboard/Rows")->slotCount = 2;
  Preferences::SetInt("LeaderboardPlayerRank", 500);
  const Ref<SceneObject> board = Spawn("{name: Board, template: leaderboard/Board}");
  const Ref<LeaderboardLayout> layout = board->transform()->GetInChildren<LeaderboardLayout>();
  ASSERT_EQ(layout->LayoutUI()->Slots().size(), 1u);
  const Ref<LeaderboardPlayerSlot> opponent = layout->LayoutUI()->Slots().front();
  const Ref<LeaderboardPlayerSlot> player = layout->LayoutUI()->PlayerSlot();
  StartTask(layout.get(), layout->ShowAsync(0, 1000));
  RunFrames(2);
  EXPECT_EQ(opponent->Rank(), 499);
  const float above = opponent->transform()->position().y;
  const float pitch = opponent->Height() + layout->leaderboardData()->margin;
  RunSeconds(12);
  // 1000 points from rank 500: the curve is at 844, and 50 ranks is the most.
  EXPECT_EQ(Preferences::GetInt("LeaderboardPlayerRank"), 450);
  EXPECT_EQ(player->Rank(), 450);
  EXPECT_EQ(opponent->Rank(), 448);
  EXPECT_FLOAT_EQ(opponent->transform()->position().y, above + pitch);
  EXPECT_GT(opponent->transform()->position().y, player->transform()->position().y);
}

}  // namespace
}  // namespace zeppit
