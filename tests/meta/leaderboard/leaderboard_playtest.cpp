// The leaderboard after a win, played by touches on a stage that ends a level as the game does.
#include <random>

#include "framework/base/so_singleton.h"
#include "framework/values/global_values.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/animation/tween.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/playtest.h"

namespace zeppit {

/// Climbs as the level does after a win: the popup waits, paused, while the coins fly, then the climb begins.
class LeaderboardStage : public Component {
 public:
  static void Describe(Type<LeaderboardStage>& type) {
    type.Field("settings", &LeaderboardStage::settings)
        .Field("flags", &LeaderboardStage::flags)
        .Field("host", &LeaderboardStage::host)
        .Field("coins", &LeaderboardStage::coins);
    type.Operation("Win", &LeaderboardStage::Win)
        .Operation("Multiply", &LeaderboardStage::Multiply)
        .Operation("Leave", &LeaderboardStage::Leave);
  }

  void Win() {
    host->leaderboard->Pause(true);
    host->ClimbTo(host->LastScore() + coins);
    CallAfter(this, 1.5f, [this] { host->leaderboard->Pause(false); });
  }

  /// The video's five times as much: the first show ends where it is and a second climbs on from there.
  void Multiply() {
    host->leaderboard->HideAndEndLeaderboard(false);
    CallAfter(this, 0.1f, [this] { host->ClimbTo(host->LastScore() + 5 * coins); });
    CallAfter(this, 1.6f, [this] { host->leaderboard->Pause(false); });
  }

  void Leave() { Scenes::Load(92); }

 private:
  void WhenCreated() override {
    for (const Ref<SOSSingletonBase>& asset : settings) asset->INIT();
    for (const Ref<GlobalBool>& flag : flags) flag->Set(true);
  }

  std::vector<Ref<SOSSingletonBase>> settings;
  std::vector<Ref<GlobalBool>> flags;
  Ref<FakeLeaderboard> host;
  int coins = 0;
};
REGISTER_TYPE(LeaderboardStage);

namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

class LeaderboardPlaytest : public Playtest {
 protected:
  LeaderboardPlaytest() : Playtest("leaderboard", 92) {}

  std::vector<std::string> Texts() { return Field("texts"); }
  static int StoredRank() { return Preferences::GetInt("LeaderboardPlayerRank", -1); }
  /// The ranks that the rows show, top to bottom, the player's among them.
  static std::vector<std::string> ShownRanks() {
    std::vector<std::pair<float, std::string>> rows;
    for (const Ref<LeaderboardPlayerSlot>& row : FindComponents<LeaderboardPlayerSlot>()) {
      rows.emplace_back(-row->transform()->position().y, "#" + std::to_string(row->Rank()));
    }
    std::ranges::sort(rows);
    std::vector<std::string> ranks;
    for (const auto& row : rows) ranks.push_back(row.second);
    return ranks;
  }
};

/// Also runs under the sanitizers.
using LeaderboardSmoke = LeaderboardPlaytest;

TEST_F(LeaderboardSmoke, AWinClimbsFromTheStartAndTheNextOneGoesOnFromThere) {
  Do("until button WIN\nwait 0.5\nclick WIN\nwait 1");
  EXPECT_THAT(ShownRanks(),
              ElementsAreArray({"#995", "#996", "#997", "#998", "#999", "#1000", "#1001", "#1002", "#1003", "#1004"}));
  EXPECT_THAT(Texts(), Contains("你"));
  Do("wait 3");
  EXPECT_EQ(StoredRank(), -1);
  Do("wait 6\n" + Shot("leaderboard.png"));
  // 300 of 10000 points: the curve is at 953, 47 ranks up, and the rows round the player follow on.
  EXPECT_EQ(StoredRank(), 953);
  EXPECT_THAT(ShownRanks(),
              ElementsAreArray({"#947", "#948", "#949", "#950", "#951", "#952", "#953", "#954", "#955", "#956"}));
  EXPECT_THAT(Texts(), Contains("300"));
  // The points are stored with the rank the row shows.
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 300);
  // The level's next button pays the points once, however often it is pressed.
  // Analytics hear of the show, with the ranks of the climb.
  const std::string calls = Do("calls")["calls"].dump();
  EXPECT_THAT(calls, HasSubstr(R"(["show_leaderboard",{"game_count":)"));
  EXPECT_THAT(calls, HasSubstr(R"("new_rank":953,"previous_rank":1000},"custom"])"));
  Do("click LevelNext\nclick LevelNext\nclick LEAVE\nwait 0.5");
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 300);

  // A new level counts from the new score: 600 points.
  Do("until button WIN\nclick WIN\nwait 10");
  EXPECT_EQ(StoredRank(), 906);
  Do("click LevelNext");
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 600);
}

TEST_F(LeaderboardPlaytest, LeavingInMidClimbKeepsTheRankItWasHeadingForAndPaysOnce) {
  Do("until button WIN\nclick WIN\nwait 3\nclick LevelNext\nwait 0.5\nclick LevelNext");
  // The points are stored at once, and the rank the climb is heading for with them, while the row still climbs.
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 300);
  EXPECT_EQ(StoredRank(), 953);
  EXPECT_THAT(ShownRanks(), Not(Contains("#953"))) << "the row jumped to its new rank";
  Do("click LEAVE\nwait 0.5");
  EXPECT_EQ(StoredRank(), 953);
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 300);
  Do("until button WIN\nclick WIN\nwait 1");
  EXPECT_THAT(ShownRanks(),
              ElementsAreArray({"#948", "#949", "#950", "#951", "#952", "#953", "#954", "#955", "#956", "#957"}));
}

TEST_F(LeaderboardPlaytest, ThePlayerMayRenameTheirRowButItReadsAsYouAgainNextTime) {
  Do("until button WIN\nclick WIN\nwait 1\nclick You\ntype Zep\nkey enter\nwait 0.2");
  EXPECT_EQ(Preferences::GetString("LeaderboardPlayerName"), "你Zep");
  EXPECT_THAT(Texts(), Contains("你Zep"));
  Do("wait 9\nclick LevelNext\nclick WIN\nwait 1");
  EXPECT_THAT(Texts(), Contains("你"));
  EXPECT_THAT(Texts(), Not(Contains("你Zep")));
}

TEST_F(LeaderboardPlaytest, NearTheTopNoRowStandsAboveRankOne) {
  Do("pref int LeaderboardPlayerRank 3\nuntil button WIN\nclick WIN\nwait 1");
  EXPECT_THAT(ShownRanks(), ElementsAreArray({"#1", "#2", "#3", "#4", "#5", "#6", "#7"}));
  Do("wait 2.5\n" + Shot("leaderboard-top.png") + "\nwait 7");
  EXPECT_EQ(StoredRank(), 1);
  EXPECT_THAT(ShownRanks(), ElementsAreArray({"#1", "#2", "#3", "#4", "#5", "#6", "#7"}));
  EXPECT_THAT(Texts(), Not(Contains("#0")));
  Do("click LevelNext\nclick LEAVE\nuntil button WIN\nclick WIN\nwait 1.6");
  EXPECT_EQ(StoredRank(), 1);
}

TEST_F(LeaderboardPlaytest, ASecondShowAfterTheVideoClimbsOnFromTheFirstAlone) {
  Do("until button WIN\nclick WIN\nwait 3");
  Do("calls\nclick Multiply");
  EXPECT_EQ(StoredRank(), 953);
  EXPECT_THAT(Do("calls")["calls"].dump(), HasSubstr(R"(["hide_leaderboard",{"game_count":)"));
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 300);
  Do("wait 11");
  // 1500 points from 953: the curve is at 766, but 50 ranks is the most.
  EXPECT_EQ(StoredRank(), 903);
  EXPECT_THAT(ShownRanks(),
              ElementsAreArray({"#897", "#898", "#899", "#900", "#901", "#902", "#903", "#904", "#905", "#906"}));
  Do("click LevelNext");
  // The video's points take the place of the level's: the level adds to the score once.
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 1500);
}

TEST_F(LeaderboardPlaytest, RandomPressesOfEveryButtonNeverBreakTheBoard) {
  Do("until button WIN");
  std::mt19937 random(7);
  const char* kButtons[] = {"WIN", "LevelNext", "LEAVE", "Multiply"};
  for (int i = 0; i < 80; ++i) {
    const char* button = kButtons[random() % 4];
    Do(fmt::format("until button {} 5\nclick {}\nwait {}", button, button, 0.1 * static_cast<double>(random() % 40)));
  }
  Do("wait 12");
  const int rank = StoredRank() == -1 ? 1000 : StoredRank();
  EXPECT_GE(rank, 1);
  EXPECT_LE(rank, 1000);
  Do("click LEAVE\nwait 0.5\nclick WIN\nwait 1");
  std::vector<std::string> ranks = ShownRanks();
  for (size_t i = 1; i < ranks.size(); ++i) {
    EXPECT_EQ(std::stoi(ranks[i].substr(1)), std::stoi(ranks[i - 1].substr(1)) + 1) << testing::PrintToString(ranks);
  }
}

}  // namespace
}  // namespace zeppit
