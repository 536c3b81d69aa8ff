// The road from launch to a level and on to the next, with the menus and the level replaced by five bare buttons.
#include <fstream>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/fade_manager.h"
#include "framework/game/hooks.h"
#include "framework/game/i_game_manager.h"
#include "framework/game/level_manager.h"
#include "framework/game/win_lose_ratio_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "platform/render/graphics.h"
#include "platform/sdk/sdk_answers.h"
#include "regional/ads/ad.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// It takes the place of the menus in the start-up. It outlives the scene that made it, expects the
// level manager to be ready before its first frame, and after two frames releases the gate on
// which the step from scene 2 to scene 3 waits.
class BareMenuManager : public Component {
  void WhenCreated() override { KeepAlive(this); }
  Routine BeforeFirstFrame() override {
    EXPECT_TRUE(LevelManagerInterface::instance()->isInit);
    co_await Frames(2);
    LHSceneManager::_async2_to_3.Release();
  }
};
REGISTER_TYPE(BareMenuManager);

// The framework's own game manager is used as it is; the only thing added is the call to DOAwake
// on creation, which the base class leaves to its subclass.
class BareGameManager : public IGameManager {
  void WhenCreated() override { DOAwake(); }
};
REGISTER_TYPE(BareGameManager);

class Startup : public Playtest {
 protected:
  // Both folders lie in a scratch folder that is new for each test, so no progress leaks from one
  // test to the next. The options have to be set before the first command starts the driver.
  Startup() {
    options.overlay = scratch.path() / "content";
    options.dataFolder = scratch.path() / "saves";
    // The overlay is copied because blank files are then written into it. The copy comes first:
    // without an overwrite option, fs::copy fails on a file that is already there.
    fs::copy(Overlay("bare_game"), options.overlay, fs::copy_options::recursive);
    BlankUpperLayers();
    // The hooks are global, so those set by an earlier test in this process would otherwise still
    // be called, with references to its dead locals.
    hooks() = {};
  }

  /// Leaves only the framework's own roots in the scenes after the first, whatever the game adds to them.
  void BlankUpperLayers() {
    const std::set<std::string> kept{"SO",      "ABTestHandler", "WinLoseRatioManager", "FadeManager",
                                     "LHFrumo", "SoundManager",  "UpdateManagers",      "UncoverScreen"};
    const fs::path content = SourceFolder() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(content / "scenes")) {
      if (entry.path().parent_path().filename() == "0_loading") continue;
      // The name follows the first underscore of the stem, so "3_FadeManager" gives "FadeManager".
      // With no underscore, npos + 1 wraps to 0 and the whole stem is the name.
      const std::string stem = entry.path().stem();
      if (entry.is_directory() || kept.contains(stem.substr(stem.find('_') + 1))) continue;
      // The blank takes the same relative path as the game's own file, so the overlay hides that
      // file and leaves a root with a name and nothing else.
      const fs::path blank = options.overlay / entry.path().lexically_relative(content);
      fs::create_directories(blank.parent_path());
      std::ofstream(blank) << "{name: " << stem.substr(stem.find('_') + 1) << "}";
    }
  }

  void Launch() { Do("until scene 3\nwait 0.1"); }
  static Ref<IGameManager> manager() { return FindComponent<IGameManager>(); }

  /// Waits for this level's scene to go, and gives the seconds that it took.
  double WaitForReload() {
    const Ref<IGameManager> old = manager();
    const Stopwatch waited;
    // The reference turns false when the old manager is destroyed with its scene. The time is read
    // right after that, so the 1.1 seconds that let the fade finish are not part of the result.
    EXPECT_TRUE(driver().WaitUntil([&] { return !old; }, 5));
    const double seconds = waited.seconds();
    Do("wait 1.1");
    EXPECT_EQ(Graphics::cover().a, 0);
    return seconds;
  }

  /// The SDK calls since the last time, each as its name and arguments.
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    // Taking the journal empties it, so a call made just to drop earlier entries is useful too. A
    // name and its arguments join into one string, such as StartLevel["1"].
    for (const auto& [name, args] : SdkJournal::Take()) calls.push_back(name + args.dump());
    return calls;
  }

  TemporaryFolder scratch;
};

TEST_F(Startup, GoesThroughItsScenesAndEndsALevelBothWays) {
  std::vector<int> scenes;
  // Subscribed before the launch, or the loading of scene 0 would be missed.
  Scenes::loaded().Subscribe(nullptr, [&](int scene) { scenes.push_back(scene); });
  Launch();
  EXPECT_THAT(scenes, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(Calls(),
              ElementsAre(R"(GetCustomSwitch["vlogo"])", R"(TJCustomEvent["app_loading_show"])", R"(OpenAd["banner"])",
                          R"(TJCustomEvent["app_home_show"])", R"(OnGameStarted["00001"])"));
  EXPECT_TRUE(Flags::SAGA_MAP());
  EXPECT_TRUE(FindObject("Activated"));
  EXPECT_FALSE(FindObject("Deactivated") || FindObject("Disabled"));

  // Presses out of turn must change nothing: Win before Start, a second Start and a second Win.
  // The journal therefore holds one StartLevel and one FinishLevel, and the level goes from 1 to 2
  // only once.
  Do("click Win\nclick Start\nclick Start\nclick Win\nclick Win");
  EXPECT_THAT(Calls(),
              ElementsAre(R"(StartLevel["1"])", R"(FinishLevel["1",""])", R"(OnGameFinished[true,1.0,"00001"])"));
  EXPECT_EQ(CurrentLevel::Get(), 2);
  Do("wait 3\nclick Next");
  EXPECT_NEAR(WaitForReload(), 2.0, 0.15);

  Do("click Start\nclick Lose\nclick Lose\nclick Next");
  WaitForReload();
  EXPECT_THAT(Calls(), ElementsAre(R"(OnGameStarted["00002"])", R"(StartLevel["2"])", R"(FailLevel["2",""])",
                                   R"(OnGameFinished[false,2.0,"00002"])", R"(OnGameStarted["00002"])"));
  // A loss does not count down from the earlier win. One win alone leaves 2, as the test of the
  // killed game shows, and the loss after it gives -1.
  EXPECT_EQ(WinLoseRatioManager::GetRatio(), -1);
  EXPECT_FALSE(manager()->gameHasStarted());
}

TEST_F(Startup, FindsItsProgressAfterBeingKilledInTheNextLevel) {
  const auto winAndDie = [this] {
    Launch();
    Do("click Start\nclick Win\nclick Next");
    WaitForReload();
    // _Exit runs no destructors, so nothing is saved on the way out and the scratch folder is not
    // deleted. The number of logged faults is the exit code, which makes a fault in the child fail
    // the test.
    std::_Exit(Log::faults());
  };
  EXPECT_EXIT(winAndDie(), testing::ExitedWithCode(0), "");
  Launch();
  EXPECT_THAT(Calls(), testing::Contains(R"(OnGameStarted["00002"])"));
  EXPECT_EQ(WinLoseRatioManager::GetRatio(), 2);
}

TEST_F(Startup, TakesNoSecondPressWhileALevelIsOnItsWayOut) {
  Launch();
  Do("click Start\nclick Lose\nclick Skip");
  EXPECT_NE(ErrorOf("click Skip"), "");
  // Taps go to a point on the screen and not to a named button, so they reach whatever lies there
  // during the reload. The same tap after the reload does advance the level, which shows that the
  // point was the right one.
  Do("tap 0.5 0.734\nwait 1\ntap 0.5 0.734");
  WaitForReload();
  EXPECT_EQ(CurrentLevel::Get(), 2);
  Do("tap 0.5 0.734");
  EXPECT_EQ(CurrentLevel::Get(), 3);
}

TEST_F(Startup, AReplayedLevelAdvancesNothingAndLeadsHomeUncovered) {
  Launch();
  // With a level forced, the win is a replay: progress stays at 1 and the way out leads to the
  // home scene. WaitForReload also checks there that no fade cover is left.
  hooks().forcedLevel = [] { return 1; };
  Do("click Start\nclick Win\nclick Skip");
  WaitForReload();
  EXPECT_EQ(Field("scene"), kHomeScene);
  EXPECT_EQ(CurrentLevel::Get(), 1);
}

TEST_F(Startup, ReloadsInMidPlayAtOnceWithoutFadesAndAtAnyTimeScale) {
  Launch();
  int despawns = 0;
  hooks().despawnAllPools = [&] { ++despawns; };
  Flags::instance()->activateFadeTransition = false;
  Do("wait 1\nclick Start");
  // A reload that waited in scaled time would never end at scale 0. It must finish at once, empty
  // the pools exactly once and set the scale back to 1 for the next level.
  Time::setScale(0);
  Do("click Next");
  EXPECT_LT(WaitForReload(), 0.1);
  EXPECT_EQ(despawns, 1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(manager()->gameHasStarted());
}

TEST_F(Startup, TheGameOverShortcutLoses) {
  Launch();
  manager()->ForceGameSOver();
  EXPECT_TRUE(manager()->isGameOver && !manager()->isSuccess);
  EXPECT_THAT(Calls().back(), HasSubstr("OnGameFinished[false"));
}

TEST_F(Startup, AGameSceneOpenedDirectlyStartsOverFromTheLoadingScene) {
  // The scene has to be chosen before the first command, which is what starts the game.
  options.firstScene = kGameScene;
  Do("until scene 0");
  Launch();
  Do("click Start");
  EXPECT_TRUE(manager()->gameHasStarted());
}

/// The shipped game, opened at its placeholder scene.
class PlaceholderScene : public Playtest {
 protected:
  PlaceholderScene() : Playtest({}, 5) {}
};

TEST_F(PlaceholderScene, SendsTheGameBackToItsFirstSceneAndOnToALevel) {
  std::vector<int> scenes;
  Scenes::loaded().Subscribe(nullptr, [&](int scene) { scenes.push_back(scene); });
  Do("until phase waiting 20\nclick Play\nwin\nadvance");
  // The size is asserted first because the next line takes five elements from the start. Later
  // loads, caused by the win and the advance, may follow them.
  ASSERT_GE(scenes.size(), 5u);
  EXPECT_THAT(std::vector(scenes.begin(), scenes.begin() + 5), ElementsAre(5, 0, 1, 2, 3));
  EXPECT_EQ(CurrentLevel::Get(), 2);
}

/// The shipped game, opened at a scene of play as a developer opens it, without the start-up; and how the player goes
/// on from there to a level.
struct OpenedScene {
  int scene;
  const char* toLevel;
};

class SceneOpenedDirectly : public Playtest, public testing::WithParamInterface<OpenedScene> {
 protected:
  SceneOpenedDirectly() : Playtest({}, GetParam().scene) {}
};

// The game scene hands over to the loading scene before it builds anything; what it would have done is done once, by
// the game scene that the start-up opens. A fault fails the test.
TEST_P(SceneOpenedDirectly, StartsOverAndPlaysTheFirstLevel) {
  Do(GetParam().toLevel);
  Do("until scene 0\nuntil phase waiting 30");
  EXPECT_EQ(Field("scene"), kGameScene);
  EXPECT_EQ(Field("level"), 1);
  // Setting up a level counts a try. A count of 2 would mean that the scene opened directly had
  // also set up its level before it handed over.
  EXPECT_EQ(Field("prefs")["int"]["numberOfTry 1"], 1);
  Do("win");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneOpenedDirectly,
                         testing::Values(OpenedScene{kGameScene, "wait 0"},
                                         OpenedScene{kHomeScene, "until button Play\nclick Play"}),
                         [](const testing::TestParamInfo<OpenedScene>& info) {
                           return fmt::format("Scene{}", info.param.scene);
                         });

using Loader = RuntimeTest;

TEST_F(Loader, StillReportsWhenTheRegionalStartUpOutlastsIt) {
  // The loader is destroyed as soon as it is created, before it has reported anything. The report
  // must then still arrive within ten frames, so it may not depend on the component being alive.
  DestroyNow(Spawn(R"(
components: [{LoadNextScene: {_LHFrumoSettings: studio/LHFrumoSettings, fakeLoadingUI: ./Page}}]
children: [{name: Page, active: false}])"));
  ASSERT_FALSE(Logged("app_loading_show"));
  RunFrames(10);
  EXPECT_TRUE(Logged("app_loading_show"));
}

struct Surroundings {
  const char* name;
  bool offline;
  bool initialises;
  /// How long the bootstrap scene waits for the SDK, in seconds.
  double wait;
};

// The test names are made from this text, because the suite is instantiated without a name
// generator. Each name must therefore be unique and contain no spaces.
void PrintTo(const Surroundings& surroundings, std::ostream* out) { *out << surroundings.name; }

struct StartupIn : Startup, testing::WithParamInterface<Surroundings> {};

TEST_P(StartupIn, ReachesTheLevelAfterABoundedWaitForTheSdk) {
  options.offline = GetParam().offline;
  // Doubled braces are fmt's escape for single ones, and a bool prints as true or false, which is
  // valid JSON.
  Do(fmt::format(R"(sdk '{{"publisher": {{"initialises": {}}}}}')", GetParam().initialises));
  Do("until scene 1");
  const Stopwatch waited;
  ASSERT_TRUE(driver().WaitUntil([] { return LevelManagerInterface::instance()->isInit; }));
  // Some 0.045 seconds of start-up come on top of the wait, give or take 0.03. A wait of 0.1 may
  // thus take from 0.115 to 0.175 seconds.
  EXPECT_NEAR(waited.seconds(), GetParam().wait + 0.045, 0.03);
  Launch();
  Do("click Start\nclick Win");
  EXPECT_EQ(CurrentLevel::Get(), 2);
}

INSTANTIATE_TEST_SUITE_P(, StartupIn,
                         testing::Values(Surroundings{"Offline", true, true, 0.0},
                                         Surroundings{"SilentSdk", false, false, 0.1},
                                         Surroundings{"OfflineSilentSdk", true, false, 1.0}));

TEST_F(Startup, EveryAdOutcomeIsAnsweredOnceAndLeavesTheGamePlayable) {
  Launch();
  std::string heard;
  // Each callback appends its word to one string, so the comparison checks the order and the
  // number of answers together. The word is captured by value because the parameter is gone when
  // the callback runs.
  const auto note = [&](const char* word) { return Callback<>(nullptr, [&heard, word] { heard += word; }); };
  hooks().showAgainVideo = [&] { heard += "again "; };
  const std::pair<const char*, const char*> cases[] = {{"success", "played done"},
                                                       {"failed", "failed done"},
                                                       {"notReady", "notReady done"},
                                                       {"playAgain", "played again done"}};
  for (const auto& [outcome, expected] : cases) {
    Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", outcome));
    Do("click Start\nclick Lose");
    AD::OpenVideo("pass_mfzs", note("played "), note("failed "), note("notReady "), note("done"));
    Do("wait 2.5\nclick Skip");
    // The exchange empties the string for the next case, so each outcome is judged on its own
    // answers.
    EXPECT_EQ(std::exchange(heard, ""), expected) << outcome;
    WaitForReload();
  }
  // Each of the four cases loses a level and skips it, which leads from level 1 to level 5.
  EXPECT_EQ(CurrentLevel::Get(), 5);
}

TEST_F(Startup, AChannelRaisedWithAnAdDoesNotWaitForIt) {
  Launch();
  Do(R"(sdk '{"regional": {"interstitials": ["restart_game"]}}')");
  // Drops the calls of the launch, so that the first one left is the question about the ad.
  Calls();
  LoadResource<LHGameEvent>("events/ClickedStart")->RaiseWithAD();
  // No frame runs between raising the event and this check, so the game must have started within
  // the call itself.
  EXPECT_TRUE(manager()->gameHasStarted());
  EXPECT_EQ(Calls().front(), R"(IsAdBeOpenInLevel["restart_game",1])");
}

}  // namespace
}  // namespace zeppit
