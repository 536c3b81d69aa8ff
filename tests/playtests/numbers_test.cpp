// The numbers a player reads round a level (the HUD's level and bar, the reward box, the leaderboard's row and the
// map) against what was played and what was stored: on a plain level, a replayed one, after a revive, and after each
// way of taking the coins or leaving.
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "support/game_process.h"
#include "support/playtest.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::Each;
using testing::Ge;

/// The boosters have been presented, so that no popup stands over the levels from 3 on.
std::string SavesAt(int level) {
  return fmt::format(
      "pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterTutoSTEEL 1\n"
      "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}",
      level);
}

/// The level that the game is at, started as a player starts it: from the map above level 3.
std::string PlayCurrent(int level) {
  return level > 3 ? "until scene 4 30\nwait 3\nclick PLAY\nuntil phase waiting 30" : "until phase waiting 30";
}

/// The player's row of the leaderboard as it reads: its rank and its score.
struct Row {
  int rank = 0;
  int score = 0;
  bool operator==(const Row&) const = default;
  friend void PrintTo(const Row& row, std::ostream* out) { *out << '#' << row.rank << ' ' << row.score; }
};

std::optional<Row> RowIn(const nlohmann::json& texts) {
  for (size_t i = 1; i + 1 < texts.size(); ++i) {
    if (texts[i] != "你") continue;
    const std::string rank = texts[i - 1], score = texts[i + 1];
    if (!rank.starts_with('#')) return std::nullopt;
    return Row{std::stoi(rank.substr(1)), std::stoi(score)};
  }
  return std::nullopt;
}

Row StoredRow(const nlohmann::json& prefs) {
  const nlohmann::json& ints = prefs["int"];
  return {ints.value("LeaderboardPlayerRank", 1000), ints.value("BinaryPrefs_CumulatedScore", 0)};
}

class Numbers : public Playtest {
 protected:
  std::optional<Row> PlayerRow() { return RowIn(Field("texts")); }
  static Row Stored() { return {Preferences::GetInt("LeaderboardPlayerRank", 1000), CumulatedScore::cumulatedScore()}; }
  static bool Climbing() {
    const Ref<LeaderboardLayout> layout = FindComponent<LeaderboardLayout>();
    return layout && layout->IsAnimating();
  }
  static int Wallet() { return CurrencyManager::Instance()->CurrentCoins(); }
  static int Earned() { return RewardManager::instance()->coinsEarned(); }
  /// The two numbers at the ends of the HUD's bar.
  static std::pair<std::string, std::string> Bar() {
    const auto number = [](std::string_view end) {
      const Ref<SceneObject> label = FindObject(fmt::format("Bar/Container/{}/Number", end));
      return label ? label->GetComponent<Label>()->text() : std::string("none");
    };
    return {number("Left"), number("Right")};
  }
  static std::pair<std::string, std::string> BarOf(int level) {
    return {std::to_string(level), std::to_string(level + 1)};
  }
  /// The label of the button of that name, when it is in reach.
  std::string LabelOf(std::string_view name) {
    for (const auto& button : Field("buttons")) {
      if (button["name"] == name) return button["label"];
    }
    return "";
  }
  /// Runs frame by frame until `done`, at most `seconds`, and gives what the row read on each frame it showed.
  std::vector<Row> Watch(const std::function<bool()>& done, double seconds) {
    std::vector<Row> rows;
    driver().WaitUntil(
        [&] {
          if (const std::optional<Row> row = PlayerRow()) rows.push_back(*row);
          return done();
        },
        seconds);
    return rows;
  }
  /// Lets the climb that the win started run to its end, and gives the row's readings.
  std::vector<Row> FirstClimb() {
    Do("until text \"LEVEL COMPLETE\" 20");
    driver().WaitUntil([] { return Climbing(); }, 5);
    return Watch([] { return !Climbing(); }, 20);
  }
  static std::vector<int> Scores(const std::vector<Row>& rows) {
    std::vector<int> scores;
    for (const Row& row : rows) scores.push_back(row.score);
    return scores;
  }
};

// Level 1 won with its coins: the row climbs to them; the five-times video then climbs on from there to what it paid,
// and the score stored with the rank is that, once.
TEST_F(Numbers, TheFiveTimesClaimClimbsOnFromTheRowAndStoresWhatItPaid) {
  Do("until phase waiting 30\nwin");
  const std::vector<Row> first = FirstClimb();
  const int earned = Earned();
  ASSERT_GT(earned, 0);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back().score, earned);
  EXPECT_EQ(LabelOf("ClaimVideo"), std::to_string(5 * earned));
  const int wallet = Wallet();

  Do("click ClaimVideo");
  const std::vector<Row> second = Watch([] { return false; }, 16);
  EXPECT_EQ(Wallet(), wallet + 5 * earned);
  EXPECT_THAT(Scores(second), Each(Ge(earned))) << "the row dropped below what it showed";
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back().score, 5 * earned);
  EXPECT_EQ(Stored(), second.back());

  PassSkinPopup([this] { return Field("phase") != "won"; });
  Do("until phase waiting 30");
  EXPECT_EQ(CumulatedScore::cumulatedScore(), 5 * earned);
}

// At level 20, level 18 replayed from the map: the HUD names 18, in play and at its end, while the stored level stays.
TEST_F(Numbers, AReplayedLevelIsTheOneTheHudNames) {
  Do(SavesAt(20) + "\nuntil scene 4 30\nwait 3\nclick 18\nuntil phase waiting 30");
  EXPECT_THAT(Field("texts"), Contains("LEVEL 18"));
  Do("hold 0.5 0.8 0.3\nuntil phase playing 5\nwait 0.5");
  EXPECT_EQ(Bar(), BarOf(18)) << "in play";
  Do("win");
  EXPECT_EQ(Bar(), BarOf(18)) << "at the level's end";
  EXPECT_EQ(CurrentLevel::Get(), 20);
}

// Level 6 won, then the game quit normally: on the reward box once the climb is over, in the middle of the climb, or on
// the skin popup after NEXT. The next start has the score and the rank that the climb ended on, which the row showed,
// together; and level 7's row starts from them.
TEST(NumbersProcess, TheScoreAndRankOfTheClimbSurviveAQuit) {
  const std::pair<const char*, const char*> moments[] = {
      {"on the box", "until text \"LEVEL COMPLETE\" 20\nwait 12"},
      {"in mid-climb", "until text 你 20\nwait 3"},
      {"on the skin popup", "until text \"LEVEL COMPLETE\" 20\nwait 12\nclick NEXT\nuntil text \"NEW SKIN\" 10"},
  };
  std::optional<Row> climbed;
  for (const auto& [moment, commands] : moments) {
    SCOPED_TRACE(moment);
    const TemporaryFolder saves;
    {
      GameProcess game({"--data-dir", saves.path()});
      game.Do(SavesAt(6) + "\n" + PlayCurrent(6) + "\nwin\n" + commands);
      // The first moment comes after the climb, whose row the same play gives every time.
      if (!climbed) climbed = RowIn(game.Do("state")["texts"]);
      ASSERT_TRUE(climbed);
      EXPECT_GT(climbed->score, 0);
      EXPECT_EQ(game.Finish(), 0) << game.log();
    }
    GameProcess game({"--data-dir", saves.path()});
    game.Do(PlayCurrent(7) + "\nwin\nuntil text 你 20");
    const nlohmann::json state = game.Do("state");
    EXPECT_EQ(state["level"], 8);
    EXPECT_EQ(StoredRow(state["prefs"]), *climbed);
    EXPECT_EQ(RowIn(state["texts"]), climbed) << "level 7's row starts elsewhere";
    EXPECT_EQ(game.Finish(), 0) << game.log();
  }
}

// The sweep: every number round a level, for each way a player meets the level's end.
enum class Start { Current, Replayed, Revived };
enum class Claim { Plain, FiveTimes, Wheel, Skip };

struct Case {
  std::string name;
  int level;  ///< The level the game is at.
  Start start;
  Claim claim;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class NumbersSweep : public Numbers, public testing::WithParamInterface<Case> {
 protected:
  /// The wallet's counter at the top of the screen: the one of levels that count moves, as this edition's do.
  static std::string Counter() {
    const Ref<SceneObject> label = FindObject("CoinCounterMoves/Pill/Label");
    return label ? label->GetComponent<Label>()->text() : std::string("none");
  }
  /// What the game shows of `row` and of the current level from here on: the counter, the map and its leaderboard,
  /// and the current level played from the map, whose row starts from the stored score.
  void GoesOnFrom(const Row& row) {
    const int current = CurrentLevel::Get();
    EXPECT_EQ(Stored(), row);
    EXPECT_EQ(Counter(), std::to_string(Wallet()));
    if (Field("scene") != 4) Do("until button Home 10\nclick Home\nuntil scene 4 30");
    Do("wait 3\nclick Ranks\nwait 1");
    EXPECT_EQ(PlayerRow(), row) << "on the map's leaderboard";
    Do("click Map\nwait 1\nclick PLAY\nuntil phase waiting 30");
    EXPECT_THAT(Field("texts"), Contains(fmt::format("LEVEL {}", current)));
    EXPECT_EQ(Counter(), std::to_string(Wallet()));
    Do("win");
    EXPECT_EQ(Bar(), BarOf(current));
    Do("until text 你 20");
    EXPECT_EQ(PlayerRow(), row) << "the next climb starts from the stored score";
  }
};

TEST_P(NumbersSweep, WhatThePlayerReadsIsWhatWasPlayedAndStored) {
  const Case& c = GetParam();
  // The map shows the two levels below the current one.
  const int replayed = c.level - 2;
  const int played = c.start == Start::Replayed ? replayed : c.level;
  const bool advances = c.start != Start::Replayed;
  // A player who has climbed before: the score and rank the row starts from.
  Do(SavesAt(c.level) + "\npref int BinaryPrefs_CumulatedScore 1000\npref int LeaderboardPlayerRank 900");
  if (c.start == Start::Replayed) {
    Do(fmt::format("until scene 4 30\nwait 3\nclick {}\nuntil phase waiting 30", replayed));
  } else {
    Do(PlayCurrent(c.level));
  }
  const Row before = Stored();
  EXPECT_THAT(Field("texts"), Contains(fmt::format("LEVEL {}", played)));

  if (c.start == Start::Revived) {
    Do("lose\nuntil button REVIVE 5\nclick REVIVE\nuntil phase playing 10");
    EXPECT_EQ(Bar(), BarOf(played));
    EXPECT_EQ(Field("moves"), 5);
    EXPECT_THAT(Field("texts"), Contains("+5 MOVES"));
  }
  if (c.claim == Claim::Skip) {
    // Lost twice, and skipped for a video; a replayed level's retry goes by the map.
    Do("lose\nuntil button Close 5\nwait 1\nclick Close\nuntil button RETRY 5\nwait 1\nclick RETRY");
    if (c.start == Start::Replayed) Do(fmt::format("until scene 4 30\nwait 3\nclick {}", replayed));
    Do("until phase waiting 30\nlose\nuntil button Close 5\nwait 1\nclick Close\nuntil button \"SKIP LEVEL\" 5");
    Do("wait 1\nclick \"SKIP LEVEL\"");
    Do(advances ? "until phase waiting 30" : "until scene 4 30");
    EXPECT_EQ(CurrentLevel::Get(), advances ? c.level + 1 : c.level);
    if (advances) EXPECT_THAT(Field("texts"), Contains(fmt::format("LEVEL {}", c.level + 1)));
    EXPECT_EQ(Stored(), before) << "a skipped level climbs nothing";
    GoesOnFrom(before);
    return;
  }

  if (c.claim == Claim::Wheel) Flags::instance()->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_->value = true;
  Do("win");
  EXPECT_EQ(Bar(), BarOf(played)) << "at the level's end";
  const std::vector<Row> first = FirstClimb();
  const int earned = Earned();
  ASSERT_GT(earned, 0);
  EXPECT_THAT(Field("texts"), Contains(std::to_string(earned))) << "the box's count";
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().score, before.score);
  EXPECT_THAT(Scores(first), Each(Ge(before.score)));
  EXPECT_EQ(first.back().score, before.score + earned);
  EXPECT_EQ(Stored(), first.back()) << "the rank and the score the row showed are stored together";

  const int wallet = Wallet();
  int paid = 0;
  if (c.claim == Claim::FiveTimes) {
    EXPECT_EQ(LabelOf("ClaimVideo"), std::to_string(5 * earned));
    Do("click ClaimVideo");
    paid = 5 * earned;
  }
  if (c.claim == Claim::Wheel) {
    Do("click ClaimTimes");
    for (const std::string text : Field("texts")) {
      if (text.starts_with("CLAIM x")) paid = earned * std::stoi(text.substr(7));
    }
    ASSERT_GT(paid, 0);
  }
  std::vector<Row> rows = first;
  if (paid > 0) {
    const std::vector<Row> second = Watch([] { return false; }, 16);
    EXPECT_EQ(Wallet(), wallet + paid);
    EXPECT_THAT(Field("texts"), Contains(fmt::format("+{}", paid))) << "the box's count settles on what was paid";
    EXPECT_THAT(Scores(second), Each(Ge(first.back().score))) << "the row dropped below what it showed";
    rows.insert(rows.end(), second.begin(), second.end());
  } else {
    Do("until button NEXT 10\nclick NEXT");
  }
  const Row last = rows.back();
  EXPECT_EQ(last.score, before.score + std::max(earned, paid)) << "a level adds to the score once";
  PassSkinPopup([this] { return Field("phase") != "won"; }, 20);
  EXPECT_EQ(Stored(), last);

  // Where the player goes on to: the next level, or the map after a replay.
  if (advances) {
    Do("until phase waiting 30");
    EXPECT_EQ(CurrentLevel::Get(), c.level + 1);
    EXPECT_THAT(Field("texts"), Contains(fmt::format("LEVEL {}", c.level + 1)));
  } else {
    Do("until scene 4 30");
    EXPECT_EQ(CurrentLevel::Get(), c.level);
  }
  GoesOnFrom(last);
}
INSTANTIATE_TEST_SUITE_P(Cases, NumbersSweep,
                         testing::Values(Case{"PlainLevel", 5, Start::Current, Claim::Plain},
                                         Case{"FiveTimes", 5, Start::Current, Claim::FiveTimes},
                                         Case{"Wheel", 5, Start::Current, Claim::Wheel},
                                         Case{"Replayed", 20, Start::Replayed, Claim::Plain},
                                         Case{"ReplayedFiveTimes", 20, Start::Replayed, Claim::FiveTimes},
                                         Case{"AfterARevive", 4, Start::Revived, Claim::Plain},
                                         Case{"AfterARevivedFiveTimes", 4, Start::Revived, Claim::FiveTimes},
                                         Case{"Skipped", 5, Start::Current, Claim::Skip},
                                         Case{"ReplayedSkipped", 19, Start::Replayed, Claim::Skip}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace zeppit
