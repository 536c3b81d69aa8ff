// The game's other modes and obstacles as a player meets them: survival rounds, bar locks, saws and the offers of the
// later levels.
#include "framework/flags/global_variables.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_number.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::Not;

bool HasButton(const nlohmann::json& buttons, std::string_view name) {
  return std::ranges::any_of(buttons, [&](const nlohmann::json& button) { return button["name"] == name; });
}

class SurvivalPlay : public Playtest {
 protected:
  /// Loses the fifth level, whose game over offers the mode, and enters it.
  void EnterSurvival() {
    Do(R"(sdk '{"publisher": {"records": {"ABTestList": {"SURVIVAL_MODE": true}}}}')");
    Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
       "1");
    Do("lose\nuntil button Survival 10");
    EXPECT_THAT(Field("texts"), Contains("NEW"));
    Do("click Survival\nwait 3");
  }
  /// The place along the bottom of the field furthest from every enemy.
  float ClearestPlace() {
    float best = 0.5f;
    float bestDistance = -1;
    for (float x = 0.2f; x <= 0.81f; x += 0.1f) {
      float nearest = 10;
      for (const nlohmann::json& enemy : Field("enemies")) {
        nearest = std::min(nearest, std::hypot(enemy["x"].get<float>() - x, enemy["y"].get<float>() - 0.82f));
      }
      if (nearest > bestDistance) std::tie(best, bestDistance) = std::pair(x, nearest);
    }
    return best;
  }
};

TEST_F(SurvivalPlay, RoundsFollowOneAnotherUntilTheMovesRunOutAndHomeLeavesTheMode) {
  EnterSurvival();
  ASSERT_TRUE(GlobalVariables::instance()->survivalModeActivation);
  EXPECT_EQ(Field("phase"), "playing");
  EXPECT_EQ(Field("locks"), nlohmann::json::array({70}));
  Ref<EnemySpawner> spawner = FindComponent<EnemySpawner>();
  ASSERT_TRUE(spawner);
  EXPECT_THAT(Field("texts"), Contains("ROUND"));

  // Big balloons, each grown for 2.4 s where the enemies are furthest, until five rounds have been won. A lost round is
  // revived; once the revive has been spent, the game over's survival button starts the mode afresh.
  for (int hold = 0; hold < 240 && spawner->rounds < 6; ++hold) {
    if (Field("phase") == "lost") {
      if (ErrorOf("until button Revive 5").empty()) {
        Do("click Revive\nwait 3");
      } else {
        Do("click Survival\nuntil phase playing 10\nwait 1");
        spawner = FindComponent<EnemySpawner>();
        ASSERT_TRUE(spawner);
      }
    }
    Do(fmt::format("hold {} 0.82 2.4\nwait 2.5", ClearestPlace()));
  }
  ASSERT_EQ(spawner->rounds, 6) << Field("phase");
  EXPECT_EQ(Field("locks"), nlohmann::json::array({50}));
  EXPECT_THAT(Field("texts"), Contains("6"));
  // Each round has brought one more enemy, though some have since been crushed by balloons.
  EXPECT_GE(Do("types")["types"]["Enemy"].get<int>(), 6);
  Do(Shot("survival.png"));

  // Tiny balloons spend the moves without breaking the lock: the game ends a second after the last.
  Do("calls");
  for (int tap = 0; tap < 80 && Field("phase") != "lost"; ++tap) Do("tap 0.5 0.8\nwait 0.4");
  Do("until phase lost 5\nwait 3");
  EXPECT_THAT(Field("texts"), Contains("NO MORE MOVE"));
  const nlohmann::json calls = Do("calls")["calls"];
  EXPECT_TRUE(std::ranges::any_of(calls, [](const nlohmann::json& call) {
    return call["args"].dump().find("SURVIVAL_GAME_OVER") != std::string::npos;
  })) << calls.dump();
  ASSERT_TRUE(HasButton(Field("buttons"), "SurvivalHome"));
  Do(Shot("survival-over.png"));

  // Home from a survival game over is the fifth level again, not a new survival game.
  Do("click SurvivalHome\nuntil phase waiting\nwait 1");
  EXPECT_FALSE(GlobalVariables::instance()->survivalModeActivation);
  EXPECT_FALSE(FindComponent<EnemySpawner>());
  EXPECT_EQ(Field("level"), 5);
}

// No survival round is ever won, so a player who presses on leaves a lost run for the level that it interrupted.
TEST_F(SurvivalPlay, ALostRunIsLeftByPressingOn) {
  EnterSurvival();
  for (int tap = 0; tap < 80 && Field("phase") != "lost"; ++tap) Do("tap 0.5 0.8\nwait 0.4");
  Do("until phase lost 5\nadvance");
  EXPECT_FALSE(GlobalVariables::instance()->survivalModeActivation);
  EXPECT_EQ(Field("phase"), "waiting");
  EXPECT_EQ(Field("level"), 5);
}

TEST_F(SurvivalPlay, IsNotOfferedWithoutItsFlag) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
     "1");
  Do("lose\nwait 4");
  EXPECT_FALSE(HasButton(Field("buttons"), "Survival"));
  EXPECT_THAT(Field("texts"), Not(Contains("SURVIVAL")));
}

/// The first level with a bar of 9 across its middle, worn down 3 at a time.
struct BarLevel : Playtest {
  BarLevel() : Playtest("bar_lock") {}
};

TEST_F(BarLevel, BalloonsWearTheBarDownAndItsCratesFallAway) {
  Do("until phase waiting\nwait 1\ntap 0.5 0.75\nwait 0.5");
  const Ref<RopeBar> bar = FindComponent<RopeBar>();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->active);
  EXPECT_EQ(bar->value, 9);
  const char* places[] = {"0.3", "0.7", "0.5"};
  for (int hold = 0; hold < 8 && bar && bar->object()->activeSelf(); ++hold) {
    Do(fmt::format("hold {} 0.8 1.5\nwait 2.5", places[hold % 3]));
    if (hold == 0) Do(Shot("bar.png"));
  }
  ASSERT_TRUE(bar);
  EXPECT_LE(bar->value, 0);
  EXPECT_FALSE(bar->object()->activeSelf());
  // The bar is not the level's lock: the level goes on.
  EXPECT_EQ(Field("phase"), "playing");
  Do(Shot("bar-broken.png"));
}

/// The first level with a saw running across the field.
struct SawLevel : Playtest {
  SawLevel() : Playtest("saw_level") {}
};

TEST_F(SawLevel, ASawPopsTheBalloonGrowingInItsWay) {
  Do("until phase waiting\nwait 1\ntap 0.5 0.75\nwait 3");
  const int lock = Field("locks")[0];
  const size_t balloons = Field("balloons").size();
  const int moves = Field("moves");
  // A balloon grown just under the saw's track, which the saw cannot miss as it sweeps to and fro.
  Do("hold 0.5 0.56 2.5\nwait 3");
  // It burst under the finger: the move is spent and nothing more reached the lock.
  EXPECT_LT(Field("moves").get<int>(), moves);
  EXPECT_EQ(Field("locks")[0], lock);
  EXPECT_EQ(Field("balloons").size(), balloons) << Field("balloons").dump();
  Do(Shot("saw.png"));
}

/// A level left for the map in mid-play, and taken up again.
using HomeAndBack = Playtest;

TEST_F(HomeAndBack, TheMapAndThePlayButtonLeadBackToTheSameLevelAfresh) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
     "1");
  Do("tap 0.5 0.75\nwait 2.5");
  // A balloon somewhere along the bottom of the first section, wherever its pieces leave room.
  for (const char* x : {"0.5", "0.3", "0.7", "0.2", "0.8"}) {
    if (!Field("balloons").empty()) break;
    Do(fmt::format("hold {} 0.8 1\nwait 2", x));
  }
  ASSERT_FALSE(Field("balloons").empty());
  Do("click Home\nuntil phase home 10\nwait 1");
  EXPECT_EQ(Field("scene"), 4);
  Do(Shot("home.png") + "\nclick PLAY\nuntil phase waiting\nwait 1");
  EXPECT_EQ(Field("level"), 5);
  // A fresh start of the level: the balloons of before are gone, and the boosters wait for play.
  EXPECT_TRUE(Field("balloons").empty());
  Do("tap 0.5 0.75\nwait 1.5");
  EXPECT_TRUE(HasButton(Field("buttons"), "FreezeButton"));
  Do(Shot("back.png"));
}

/// The later levels' offers, which the shipped game does not show.
struct LateLevel : Playtest {
  LateLevel() : Playtest("late_offers") {}
};

TEST_F(LateLevel, TheEndlessButtonAndTheEasierCardShowFromLevelTenUntilPlayStarts) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 10\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
     "1");
  EXPECT_TRUE(HasButton(Field("buttons"), "EndlessButton"));
  EXPECT_THAT(Field("texts"), Contains("HOLD TO GROW, LET GO TO RISE"));
  Do(Shot("late.png"));
  Do("click PLAY\nwait 1");
  EXPECT_FALSE(HasButton(Field("buttons"), "EndlessButton"));
  EXPECT_THAT(Field("texts"), Not(Contains("HOLD TO GROW, LET GO TO RISE")));
}

TEST_F(LateLevel, TheOffersStayAwayBeforeLevelTen) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 9\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
     "1");
  EXPECT_FALSE(HasButton(Field("buttons"), "EndlessButton"));
  EXPECT_THAT(Field("texts"), Not(Contains("HOLD TO GROW, LET GO TO RISE")));
}

TEST_F(LateLevel, TheEndlessButtonEntersEndlessMode) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 10\nuntil phase home\nwait 2\nclick PLAY\nuntil phase waiting\nwait "
     "1");
  Do("calls\nclick EndlessButton\nuntil phase waiting\nwait 1");
  const nlohmann::json calls = Do("calls")["calls"];
  EXPECT_TRUE(std::ranges::any_of(calls, [](const nlohmann::json& call) {
    return call["args"].dump().find("ButtonEndlessMode") != std::string::npos;
  })) << calls.dump();
  // The game scene has been loaded afresh, with the offer up again.
  EXPECT_EQ(Field("scene"), 3);
  EXPECT_TRUE(HasButton(Field("buttons"), "EndlessButton"));
}

}  // namespace
}  // namespace zeppit
