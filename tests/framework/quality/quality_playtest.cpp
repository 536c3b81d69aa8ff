/*
 * Plays the game by script and checks which quality preset it settles on: by default, after slow
 * frames, under remote records, from a saved level and after a restart. The fixture tests send
 * commands through Do, read the reported state through Field, then look at the live light and
 * camera to see that the preset was really applied. The restart tests run two game processes in
 * turn over one data folder, so what the first saves is the link to the second.
 */
#include "framework/game/main_camera_parent.h"
#include "framework/quality/quality_components.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using nlohmann::json;
using AutomaticQuality = Playtest;

/// The playtest's machine does not say how fast its processor is, so it ranks in the middle.
TEST_F(AutomaticQuality, SmokeALaunchPicksThePresetOfTheDeviceAndAStrugglingFrameRateLowersIt) {
  Do("until phase waiting 60\nwait 1");
  EXPECT_EQ(Field("quality")["name"], "Medium");
  ASSERT_TRUE(LowEndOptimizer::Instance);
  EXPECT_EQ(LowEndOptimizer::Instance->perf(), LowEndOptimizer::PerfLevel::NORMAL);
  EXPECT_TRUE(MainCameraParent::instance->light->shadows);

  // The first number is milliseconds added to a frame of about 16.7: 56.7 ms gives nearly 18
  // frames a second, and the 166.7 ms of the next lag gives 6.
  Do("lag 40 8");  // about 18 frames a second: not low enough
  EXPECT_EQ(Field("quality")["name"], "Medium");
  Do("lag 150 8");  // about 6
  const json quality = Field("quality");
  EXPECT_EQ(quality["name"], "Low");
  EXPECT_EQ(quality["targetFrameRate"], 30);
  EXPECT_EQ(LowEndOptimizer::Instance->perf(), LowEndOptimizer::PerfLevel::LOW);
  EXPECT_FALSE(MainCameraParent::instance->light->shadows);
  EXPECT_FALSE(MainCameraParent::instance->postEffect->enabled());
  // The physics step stays as it was when the target drops to 30, so a frame of 33 ms then spans
  // one or two steps of 20 ms.
  EXPECT_FLOAT_EQ(Time::fixedStep(), 0.02f);
}

TEST_F(AutomaticQuality, ARemoteRecordMayForceALevelThatTheNextLevelKeeps) {
  // No frame rate is high enough to climb back.
  const json record{{"forceQualityIndex", 0}, {"reuseSavedRank", false}, {"fpsUpperThreshold", 1000}};
  // The record goes in before the game reaches its level, so it is there when the quality is
  // chosen. JSON strings take double quotes, which lets single quotes carry the whole text as one
  // argument.
  Do("sdk '" + json{{"publisher", {{"records", {{"AutoQualityData", record}}}}}}.dump() + "'");
  Do("until phase waiting 60\nwait 1");
  EXPECT_EQ(Field("quality")["name"], "Low");
  EXPECT_EQ(Field("quality")["targetFrameRate"], 60) << "the frame rate follows later changes only";
  // Level 2 brings its own light and camera, so the preset has to be applied again and not just
  // remembered.
  Do("win\nadvance");
  EXPECT_EQ(Field("level"), 2);
  EXPECT_FALSE(MainCameraParent::instance->light->shadows);
  EXPECT_FALSE(MainCameraParent::instance->postEffect->enabled()) << "the next level's camera keeps the low preset";
}

TEST_F(AutomaticQuality, ASavedLevelThatThisBuildLacksIsHeldToTheHighest) {
  // Index 0 is Low, and 9 lies past the end. It is clamped to High; ignoring it would give the
  // Medium of a fresh launch.
  Do("pref int SavedQualityIndex 9\nuntil phase waiting 60\nwait 1");
  EXPECT_EQ(Field("quality")["name"], "High");
  EXPECT_TRUE(MainCameraParent::instance->light->shadows) << "the top level has no preset of its own";
  EXPECT_TRUE(MainCameraParent::instance->postEffect->enabled());
}

TEST_F(AutomaticQuality, IsLeftOffWhenTheRemoteSettingsSaySo) {
  Do(R"(sdk '{"publisher": {"records": {"AutoQualitySettings": {"AUTO_QUALITY_ANDROID": false}}}}')");
  Do("until phase waiting 60\nwait 3");
  EXPECT_FALSE(LowEndOptimizer::Instance);
  EXPECT_TRUE(AutoQuality::controllers().empty()) << "nothing ranked the device";
  // High instead of Medium shows that the ranking of the device did not run.
  EXPECT_EQ(Field("quality")["name"], "High") << "the platform's own level stands";
}

TEST(AutomaticQualityRestart, TheNextLaunchStartsAtTheLevelOfTheLastQuit) {
  TemporaryFolder saves;
  {
    // The inner scope ends the first process before the second opens the same folder.
    GameProcess game({"--data-dir", saves.path()});
    game.Do("until phase waiting 60\nwait 1\nlag 150 8");
    EXPECT_EQ(game.Do("state")["quality"]["name"], "Low");
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  GameProcess game({"--data-dir", saves.path()});
  // No lag is sent to this launch, so Low can come only from the folder; a fresh one would start
  // at Medium.
  EXPECT_EQ(game.Do("until phase waiting 60\nwait 1\nstate")["quality"]["name"], "Low");
  EXPECT_EQ(game.Finish(), 0) << game.log();
}

TEST(AutomaticQualityRestart, ASteadySixtyFramesASecondKeepsTheLevelOfTheDeviceForThisLaunchAndTheNext) {
  TemporaryFolder saves;
  {
    GameProcess game({"--data-dir", saves.path()});
    // The level waits for its first touch while the spans go by, long enough for a drifting clock to read 60.5.
    const json quality = game.Do("until phase waiting 60\nwait 40\nstate")["quality"];
    EXPECT_EQ(quality["name"], "Medium");
    EXPECT_EQ(quality["fps"], 60);
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  GameProcess game({"--data-dir", saves.path()});
  EXPECT_EQ(game.Do("until phase waiting 60\nwait 1\nstate")["quality"]["name"], "Medium");
  EXPECT_EQ(game.Finish(), 0) << game.log();
}

/// A desktop window paces its frames by sleeping, and a sleep overshoots: a steady rate reaches the game a little
/// uneven. The spans of the frame rate must still hold the frames of that rate, and only a true change moves the level.
TEST(AutomaticQualityRestart, FramesPacedUnevenlyReadAtTheirRateForThisLaunchAndTheNext) {
  // The first number is the frame rate. From the starting Medium, 60 changes nothing, 80 climbs to
  // High and 12 falls to Low.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"60 3 180", "Medium"}, {"80 3 20", "High"}, {"12 3 20", "Low"}};
  for (const auto& [pace, level] : cases) {
    SCOPED_TRACE("pace " + pace);
    // A folder for each case keeps the level saved by one from becoming the start of the next.
    TemporaryFolder saves;
    {
      GameProcess game({"--data-dir", saves.path()});
      const json quality = game.Do("until phase waiting 60\nwait 1\npace " + pace + "\nstate")["quality"];
      EXPECT_EQ(quality["name"], level);
      if (level == "Medium") EXPECT_EQ(quality["fps"], 60);
      ASSERT_EQ(game.Finish(), 0) << game.log();
    }
    GameProcess game({"--data-dir", saves.path()});
    EXPECT_EQ(game.Do("until phase waiting 60\nwait 1\nstate")["quality"]["name"], level);
    EXPECT_EQ(game.Finish(), 0) << game.log();
  }
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

using PropsBench = Playtest;

TEST_F(PropsBench, AGridOfTurningPropsAndALimiterThatDragsTheQualityDown) {
  options.overlay = Overlay("quality_bench");
  options.firstScene = 96;
  Do("wait 1");
  const Ref<PropsManager> props = FindComponent<PropsManager>();
  // Stops the test here on a wrong count, since back() on an empty list is undefined.
  ASSERT_EQ(props->copies().size(), 48u);
  const Quaternion turned = props->copies().back()->transform()->rotation();
  EXPECT_GT(std::abs(EulerAngles(turned).y), 1.0f) << "they turn about the up axis";
  EXPECT_THAT(Field("texts"), testing::Contains("Quality Medium"));

  Do("click More\nwait 0.2");
  EXPECT_THAT(Field("texts"), testing::Contains("Quality High")) << "the testers' step";
  // The click on More left the level at High, so reaching Low takes two steps down, through
  // Medium.
  Do("click Slow\nwait 2");
  EXPECT_LT(Field("quality")["fps"].get<float>(), 10.0f);
  EXPECT_THAT(Field("texts"), testing::Contains("Quality Low")) << "two lowered steps in about 15 s of slow frames";
  EXPECT_EQ(Field("quality")["name"], "Low");
}

}  // namespace
}  // namespace zeppit
