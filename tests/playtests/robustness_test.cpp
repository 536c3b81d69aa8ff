// What a player's world does to the game, and what the game must survive: ads that fail, a window that changes, a
// clock that goes back, a machine without a screen or a sound card. The same seed and touches always play the same.
#include <cstdlib>
#include <optional>
#include <thread>

#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::HasSubstr;
using testing::Not;

class Robustness : public Playtest {
 protected:
  /// From a level that waits, back to the home screen and its play button.
  void GoHome() { Do("click Home\nuntil scene 4\nuntil button Play"); }
};

TEST_F(Robustness, PlayOnTheHomeScreenOpensTheLevelWhateverTheInterstitialAnswers) {
  Do(R"(sdk '{"regional": {"interstitials": ["level_fail"]}}')");
  Do("advance\nwin\nadvance");
  for (const char* outcome : {"notReady", "failed", "success"}) {
    GoHome();
    Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", outcome));
    Do("click Play");
    EXPECT_EQ(ErrorOf("until phase waiting 10"), "") << outcome;
    EXPECT_EQ(Field("level"), 2) << outcome;
  }
}

TEST_F(Robustness, AdvanceLeavesAnyHomeTabForTheLevel) {
  Do("advance\nwin\nadvance");
  for (const char* tab : {"Skins", "Store", "Ranks", "Gifts"}) {
    GoHome();
    Do(fmt::format("click {}\nwait 1", tab));
    Do("advance");
    EXPECT_EQ(Field("phase"), "waiting") << tab;
  }
  Do("win");
}

TEST_F(Robustness, ABalloonSqueezedOutThroughAWallLeavesPlay) {
  // One that drifted away for good kept the room at a level's end waiting for it, and the level from ending.
  Do("advance\ntap 0.5 0.75\nwait 1\nhold 0.5 0.8 0.6\nwait 0.2");
  const std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(true);
  ASSERT_FALSE(balloons.empty());
  const Ref<Balloon> lost = balloons.front();
  lost->transform()->setPosition(lost->transform()->position() + Vector3(60, 0, 0));
  Do("wait 0.5");
  EXPECT_FALSE(lost && lost->object()->activeInHierarchy() &&
               std::ranges::count(BalloonManager::instance->GetBalloons(true), lost) > 0);
  Do("win");
  EXPECT_EQ(Field("phase"), "won");
}

TEST_F(Robustness, ALevelSurvivesResizesInItsMiddle) {
  Do("advance\ntap 0.5 0.75\nwait 1");
  for (const auto& [width, height] : {std::pair{1, 1}, {960, 540}, {300, 1200}, {540, 960}}) {
    Do(fmt::format("resize {} {}\nhold 0.5 0.7 0.5\nwait 1", width, height));
    EXPECT_EQ(Field("faults"), 0) << width << "x" << height;
  }
  Do("win");
  EXPECT_EQ(Field("phase"), "won");
}

TEST_F(Robustness, OnePixelOfWindowIsPlayedAndLeftAgain) {
  options.size = glm::ivec2(1, 1);
  Do("wait 5\ntap 0.5 0.5\nwait 1\nhold 0.5 0.7 1\nwait 3");
  EXPECT_EQ(Field("faults"), 0);
  Do("resize 540 960\nwait 1");
  // The touches may have begun the level.
  if (Field("phase") == "playing") Do("win");
  Do("advance\nwin");
  EXPECT_EQ(Field("phase"), "won");
}

TEST_F(Robustness, AClockSetBackKeepsTheGamePlayable) {
  Do("advance\nwin\nadvance");
  const std::string before = Field("date");
  // Back by a day in the middle of a level, then by a year between two.
  Do("tap 0.5 0.75\nwait 1\nskip -86400\nwin\nadvance\nskip -31536000\nwait 2\nwin\nadvance\nwin");
  EXPECT_LT(Field("date").get<std::string>(), before);
  EXPECT_EQ(Field("phase"), "won");
  EXPECT_GE(Field("coins").get<int>(), 0);
}

TEST(RobustnessProcess, ALaunchDatedBeforeTheSavesPlaysOn) {
  const TemporaryFolder saves;
  {
    GameProcess game({"--data-dir", saves.path(), "--date", "2030-06-01T12:00:00"});
    game.Do("advance\nwin\nadvance\nwin\nadvance");
    EXPECT_EQ(game.Finish(), 0);
  }
  GameProcess game({"--data-dir", saves.path(), "--date", "2029-01-01T08:00:00"});
  game.Do("advance\nwin");
  EXPECT_EQ(game.Do("state")["level"], 3);
  EXPECT_EQ(game.Finish(), 0) << game.log();
}

TEST(RobustnessProcess, TheSameSeedAndCommandsGiveTheSameHashAfterTenLevels) {
  const auto play = [](int seed) {
    GameProcess game({"--seed", std::to_string(seed)});
    for (int level = 1; level <= 10; ++level) game.Do("advance\nwin");
    const nlohmann::json state = game.Do("state");
    EXPECT_EQ(state["level"], 10);
    EXPECT_EQ(game.Finish(), 0);
    return std::make_tuple(state["hash"], state["frame"], state["coins"], state["prefs"]);
  };
  const auto first = play(5);
  EXPECT_EQ(first, play(5));
  EXPECT_NE(std::get<0>(first), std::get<0>(play(6)));
}

TEST(RobustnessProcess, TheWindowedGameRunsWithoutASoundCard) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // No such output driver: opening the sound card fails as it does on a machine without one.
  setenv("ALSOFT_DRIVERS", "none", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);
  const TemporaryFolder saves;
  const std::filesystem::path folder = saves.path() / "new";
  GameProcess game({"--data-dir", folder, "--offline"}, "zeppit");
  for (int tries = 0; tries < 3000 && !exists(folder / "preferences.json"); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Long enough to reach the home screen and its sounds.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(game.Kill(SIGTERM), 0) << game.log();
  EXPECT_THAT(game.log(), HasSubstr("no sound output"));
  EXPECT_THAT(game.log(), Not(HasSubstr("FAULT")));
}

// A game held in a static lives until the program ends, and quits only after the statics made while it ran are gone:
// its quit (pause, quit hooks, saves, the scene's end) must find the process-wide signals and registries still there.
TEST(RobustnessProcess, AGameKeptUntilTheProgramEndsQuitsCleanly) {
  const auto keepAndExit = [] {
    // Runs last of all at exit, after the game below has quit.
    std::atexit([] { std::_Exit(platform::Log::faults() == 0 ? 0 : 3); });
    static std::optional<Driver> game;
    game.emplace();
    game->Run("advance");
    game->Run("wait 1");
    std::exit(5);
  };
  EXPECT_EXIT(keepAndExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zeppit
