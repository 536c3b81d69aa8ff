/*
 * Runs the built programs as child processes and judges them from outside, by exit status, log and
 * what a later process finds in the saves. Bad options end with status 2, while unusable content,
 * folders or faults end with 1 and an orderly quit with 0. Processes of one test can share its
 * temporary data folder, which is how a second start shows what the first one stored.
 */
#include <algorithm>
#include <csignal>
#include <thread>

#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Launch : public testing::Test {
 protected:
  // Each call is a fresh launch on the same saves, so an earlier process must be gone first. The
  // --scene option belongs to zeppit-playtest alone.
  GameProcess StartBareScene() {
    return GameProcess({"--data-dir", saves.path(), "--content", Overlay("bare_scene"), "--scene", "90"});
  }

  /// Both programs must refuse in one line, with that exit status.
  static void ExpectRefusal(const std::vector<std::string>& arguments, int status, const std::string& words) {
    for (const char* program : {"zeppit", "zeppit-playtest"}) {
      GameProcess game(arguments, program);
      EXPECT_EQ(game.Finish(), status) << program << " " << arguments.front();
      EXPECT_THAT(game.log(), HasSubstr(words));
      // Exactly one line break means that no second message or trace follows the refusal.
      EXPECT_EQ(std::ranges::count(game.log(), '\n'), 1) << game.log();
    }
  }

  TemporaryFolder saves;
};

TEST_F(Launch, AWrongOptionGetsOneSentenceAndStatusTwo) {
  const std::vector<std::string> mistakes[] = {{"--fullscreen"},
                                               {"--size"},
                                               {"--size", "540"},
                                               {"--size", "0x960"},
                                               {"--language", "de"},
                                               {"--sdk", saves.path() / "missing"},
                                               {"--content", saves.path() / "missing"},
                                               {"--date", "2030-02-30T12:00:00"},
                                               {"--seed", "many"},
                                               {"level3"}};
  // The complaint must repeat the first argument. For --date and --seed this holds in both
  // programs for different reasons: zeppit has no such option, while zeppit-playtest rejects the
  // value.
  for (const auto& arguments : mistakes) ExpectRefusal(arguments, 2, arguments.front());

  for (const std::string program : {"zeppit", "zeppit-playtest"}) {
    GameProcess asked({"--version"}, program);
    EXPECT_EQ(asked.ReadLine(), program + " " ZEPPIT_VERSION);
    EXPECT_EQ(asked.Finish(), 0);
  }
}

TEST_F(Launch, HelpListsEveryOptionOfEachProgram) {
  const std::vector<std::string> shared = {"--data-dir", "--size",  "--language", "--sdk",    "--content",
                                           "--offline",  "--debug", "--help",     "--version"};
  const std::vector<std::string> playtestOnly = {"--seed", "--date", "--scene"};
  for (const std::string program : {"zeppit", "zeppit-playtest"}) {
    GameProcess asked({"--help"}, program);
    std::string page;
    while (const std::optional<std::string> line = asked.ReadLine()) page += *line + "\n";
    EXPECT_EQ(asked.Finish(), 0) << program;
    EXPECT_THAT(page, HasSubstr(program)) << page;
    for (const std::string& option : shared) EXPECT_THAT(page, HasSubstr(option)) << program;
    for (const std::string& option : playtestOnly) {
      // An equality rather than a plain search, so the page of zeppit must also leave these
      // options out.
      EXPECT_EQ(page.find(option) != std::string::npos, program == "zeppit-playtest") << program << " " << option;
    }
  }
}

TEST_F(Launch, BrokenContentIsNamedByFileAndLine) {
  const TemporaryFolder overlay;
  ASSERT_FALSE(ReplaceFile(overlay.path() / "templates/Kite.yaml", "name: Kite\nlayer: 1\nname: Again\n"));
  ExpectRefusal({"--content", overlay.path(), "--data-dir", saves.path()}, 1, "templates/Kite.yaml:3");
}

TEST_F(Launch, AnUnusableDataFolderIsRefused) {
  ASSERT_FALSE(ReplaceFile(saves.path() / "file", ""));
  // A regular file stands where the parent folder would have to be, so the data folder cannot be
  // created.
  ExpectRefusal({"--data-dir", saves.path() / "file/saves"}, 1, "Cannot keep saves in");
}

TEST_F(Launch, ASecondCopyIsRefusedUntilTheFirstIsGone) {
  GameProcess first = StartBareScene();
  // Pausing writes the preferences out. The process is later killed without a chance to save, so
  // the 7 read at the end must come from this pause.
  first.Do("pref int level 7\nwait 0.1\npause");
  ExpectRefusal({"--data-dir", saves.path()}, 1, "already running");
  first.Kill(SIGKILL);
  EXPECT_EQ(StartBareScene().Do("state")["prefs"]["int"]["level"], 7);
}

TEST_F(Launch, TheEndOfInputAndSignalsAreAnOrderlyQuit) {
  // Zero stands for the end of input instead of a signal. The number is also the value stored, so
  // each round has to find its own and not the one before.
  for (const int signal : {0, SIGINT, SIGTERM}) {
    GameProcess game = StartBareScene();
    game.Do(fmt::format("pref int last {}\nwait 0.1", signal));
    // Sent without waiting for the answer, so that the signal arrives while a command is still
    // running.
    if (signal == SIGTERM) game.Send("wait 100000000");
    EXPECT_EQ(signal == 0 ? game.Finish() : game.Kill(signal), 0) << game.log();
    EXPECT_EQ(StartBareScene().Do("state")["prefs"]["int"]["last"], signal);
  }
}

TEST_F(Launch, TheWindowedGameRunsWithNoDisplayAndQuitsOnASignal) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::filesystem::path folder = saves.path() / "new";
  // The folder does not exist yet, which lets its appearance serve as the sign below; the wait for
  // it gives up after 3000 tries of 10 milliseconds, about 30 seconds.
  GameProcess game({"--data-dir", folder, "--size", "1x1", "--offline"}, "zeppit");
  // The folder appears once the game is listening for signals.
  for (int tries = 0; tries < 3000 && !exists(folder); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(game.Kill(SIGTERM), 0) << game.log();
  EXPECT_THAT(game.log(), testing::Not(HasSubstr("FAULT")));
}

TEST_F(Launch, AKillInTheMiddleOfSavingLosesNothingThatWasSaved) {
  for (int round = 1; round <= 10; ++round) {
    GameProcess game = StartBareScene();
    const nlohmann::json numbers = game.Do("state")["prefs"]["int"];
    // Each round finds the number stored by the one before; the first finds none and falls back to
    // 0.
    EXPECT_EQ(numbers.value("round", 0), round - 1);
    game.Do(fmt::format("pref int round {}\npause", round));
    // The 20 sends queue 60 commands, and each pause among them saves again, so there is plenty of
    // writing to interrupt.
    for (int save = 0; save < 20; ++save) game.Send(fmt::format("resume\npref int churn {}\npause", save));
    // Reading 5 answers in round 1 and up to 32 in round 10 moves the kill to a later point of the
    // queue each time.
    for (int answer = 0; answer < 2 + 3 * round; ++answer) game.ReadLine();
    game.Kill(SIGKILL);
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("unreadable")));
  }
}

TEST_F(Launch, AFaultMakesTheExitStatusOne) {
  const TemporaryFolder overlay;
  ASSERT_FALSE(
      ReplaceFile(overlay.path() / "scenes/90_bare/kite.yaml", "name: Kite\ncomponents:\n  - NoSuchThing: {}\n"));
  GameProcess game({"--content", overlay.path(), "--scene", "90"});
  game.Run("wait 0.1");
  // The unknown component is well-formed YAML, and the fault shows in the exit status once the
  // input ends.
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_THAT(game.log(), AllOf(HasSubstr("kite.yaml:3"), HasSubstr("NoSuchThing")));
}

}  // namespace
}  // namespace zeppit
