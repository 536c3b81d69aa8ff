/*
 * Tests the service that picks a quality level for the device and moves it with the frame rate.
 * The settings come from a faked remote record, which StartSdk puts in place before the SDK object
 * starts; Initialize then chooses the level, and Quit raises the quitting event, which stores the
 * level and ends the subscriptions. Between the two, tests run frames of chosen lengths or change
 * the level by hand, and watch subscribers, controllers and stored preferences. Because the
 * service is static, a test that starts it repeatedly quits it before the next start.
 */
#include "framework/quality/auto_quality.h"

#include "framework/quality/quality_components.h"
#include "framework/quality/quality_controllers.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

// The settings refer to controllers by these names, both in the list of active ones and as keys of
// the table of values.
constexpr const char* kSettingsController = "Ravelo.Analysis.Optimization.QualitySettingsController";
constexpr const char* kResolutionController = "Ravelo.Analysis.Optimization.ResolutionScaleController";
constexpr const char* kCameraController = "Ravelo.Analysis.Optimization.CameraController";

/// The service over a ready publisher SDK whose remote record is `record`.
class AutoQualityTest : public RuntimeTest {
 protected:
  void StartSdk(const nlohmann::json& record) {
    // The record has to be merged before the SDK object is spawned, so that it is there when the
    // SDK starts in the frame below.
    SdkAnswers::Merge(nlohmann::json{{"publisher", {{"records", {{"AutoQualityData", record}}}}}}.dump());
    Spawn("{name: Sdk, components: [PublisherSdk]}");
    RunFrames();
  }
  /// The game quits as far as the service is concerned; the next `Initialize` reads the settings again.
  static void Quit() { Loop::quitting().Raise(); }
  /// Runs frames of 1/`fps` seconds for one second of the clocks.
  static void RunSecondAt(int fps) {
    for (int frame = 0; frame < fps; ++frame) Loop::RunFrame(1.0 / fps);
  }
};

TEST(DeviceRank, TakesTheHighestTierThatProcessorAndGraphicsBothMeet) {
  // A device that just one change can push below the top tier.
  const DeviceFigures tier2{.systemMemory = 6000,
                            .processorCount = 8,
                            .processorFrequency = 2400,
                            .graphicsMemory = 6000,
                            .graphicsShaderLevel = 50,
                            .graphicsMultiThreaded = true};
  struct Case {
    const char* what;
    DeviceFigures device;
    int rank;
  };
  std::vector<Case> cases{{"the top tier", tier2, 2},
                          {"no graphics memory known", tier2, 1},
                          {"tier 1 graphics", tier2, 1},
                          {"graphics not multithreaded", tier2, 0},
                          {"little memory", tier2, 0}};
  // Each of these spoils one figure of a copy, so the indices have to follow the order of the
  // table above. A graphics memory of 0 costs one tier and not both.
  cases[1].device.graphicsMemory = 0;
  cases[2].device.graphicsShaderLevel = 45;
  cases[3].device.graphicsMultiThreaded = false;
  cases[4].device.systemMemory = 2000;
  for (const Case& test : cases) EXPECT_EQ(AutoQualityData{}.GetRank(test.device), test.rank) << test.what;

  AutoQualityData twoTiers;
  // The processor table now has two tiers and the graphics table still three, so the highest rank
  // is index 1.
  twoTiers.cpuThresholds.pop_back();
  EXPECT_EQ(twoTiers.GetRank(tier2), 1) << "the shorter table bounds the rank";
}

TEST_F(AutoQualityTest, TheAssetReadsItsControllerTableAsJsonAndRefusesAnythingElse) {
  AutoQualityScriptable asset;
  EXPECT_FALSE(asset.ToData().activeControllers) << "the asset names no controller unless it is written";
  // An empty table is a proper answer here, unlike the missing one that unreadable text gives
  // further down.
  ASSERT_TRUE(asset.ToData().controllersData);
  EXPECT_TRUE(asset.ToData().controllersData->empty());

  asset.controllerParams = R"({"Ravelo.Analysis.Optimization.ResolutionScaleController": [0.5, 0.75, 1]})";
  AutoQualityData data = asset.ToData();
  ASSERT_TRUE(data.controllersData);
  EXPECT_EQ(data.controllersData->at(kResolutionController).items.size(), 3u);
  AutoQualityScriptable copy;
  copy.FromData(data);
  // The values survive the way from data back to the asset's text and out again.
  EXPECT_EQ(copy.ToData().controllersData->size(), 1u);

  // The first is valid JSON but a list instead of an object, and the second is no JSON at all.
  // Both give no table, and neither throws.
  for (const char* broken : {"[1, 2]", "{not json"}) {
    asset.controllerParams = broken;
    EXPECT_FALSE(asset.ToData().controllersData) << broken;
  }
}

TEST_F(AutoQualityTest, AStartTakesTheSavedLevelHeldToThoseThereAreThenTheForcedOneThenTheDevice) {
  // These figures rank the device at 1, as the first case below shows with nothing saved and
  // nothing forced.
  Device::setFigures({.model = "Test",
                      .systemMemory = 3000,
                      .processorCount = 4,
                      .processorFrequency = 1800,
                      .graphicsMemory = 3000,
                      .graphicsShaderLevel = 45,
                      .graphicsMultiThreaded = true});
  StartSdk({{"autoInit", false}, {"refreshQuality", false}});
  struct Case {
    std::optional<int> saved;
    int forced;
    int level;
  };
  // A forced index of -1 means none. A saved level comes first and is held to the range: 9 becomes
  // 2, and -3 becomes 0 even though 1 is forced. With nothing saved, a forced 7 is held to 2 and a
  // forced 0 is taken as it is.
  for (const Case& test : {Case{std::nullopt, -1, 1}, Case{2, -1, 2}, Case{9, -1, 2}, Case{-3, 1, 0},
                           Case{std::nullopt, 7, 2}, Case{std::nullopt, 0, 0}}) {
    // The Quit of the previous round stored its level, which would otherwise count as saved in a
    // case that has none.
    Preferences::DeleteKey("SavedQualityIndex");
    if (test.saved) Preferences::SetInt("SavedQualityIndex", *test.saved);
    SdkAnswers::Merge(R"({"publisher": {"records": {"AutoQualityData": {"forceQualityIndex": )" +
                      std::to_string(test.forced) + "}}}}");
    AutoQuality::Initialize();
    EXPECT_EQ(AutoQuality::QualityLevel(), test.level) << test.saved.value_or(-100) << " " << test.forced;
    EXPECT_EQ(Quality::level(), test.level);
    Quit();
    EXPECT_EQ(Preferences::GetInt("SavedQualityIndex"), test.level) << "the level is kept for the next launch";
  }
  std::vector<std::string> reports;
  for (const std::string& call : TakeSdkCalls()) {
    // A recorded call is its name followed by a JSON array of arguments. The name has 16
    // characters, so the rest parses as the array, whose first entry is the event.
    if (call.starts_with("TrackCustomEvent")) reports.push_back(nlohmann::json::parse(call.substr(16))[0]);
  }
  // Six rounds with one report at the start and one at the quit. Only the first start is reported
  // as a first launch.
  ASSERT_EQ(reports.size(), 12u);
  EXPECT_EQ(reports[0], "FirstLaunchRanking");
  EXPECT_EQ(reports[1], "ClosureRanking");
  EXPECT_EQ(reports[2], "LaunchRanking");
  EXPECT_EQ(Preferences::GetInt("AutoqualityLaunchCount"), 1);
}

TEST_F(AutoQualityTest, OnlySustainedFrameRatesMoveTheLevelAStepAtATime) {
  // The game's own thresholds of 60 and 15, which a steady rate must read exactly, however long it has run.
  StartSdk(
      {{"autoInit", false}, {"reuseSavedRank", false}, {"forceQualityIndex", 1}, {"refreshSpanMilliseconds", 1000}});
  struct Case {
    const char* what;
    std::vector<int> readings;
    std::vector<int> levels;
  };
  // The fourth high reading in a row raises the level and the third low one lowers it. Alternating
  // readings break each other's run, and readings of exactly 60 or 15 count as neither high nor
  // low. At the top and the bottom further readings change nothing.
  const std::vector<Case> cases{
      {"sustained high, then more at the top", {120, 120, 120, 120, 120, 120, 120}, {1, 1, 1, 2, 2, 2, 2}},
      {"sustained low, then more at the bottom", {8, 8, 8, 8, 8}, {1, 1, 0, 0, 0}},
      {"alternating", {8, 120, 8, 120, 8, 120}, {1, 1, 1, 1, 1, 1}},
      {"exactly on the thresholds", {60, 60, 60, 60, 15, 15, 15}, {1, 1, 1, 1, 1, 1, 1}},
      {"a steady 60 for long", std::vector<int>(40, 60), std::vector<int>(40, 1)},
  };
  for (const Case& test : cases) {
    AutoQuality::setQualityLevel(1);
    AutoQuality::Initialize();
    RunSecondAt(32);  // a middling reading, so that every case starts afresh
    for (size_t i = 0; i < test.readings.size(); ++i) {
      RunSecondAt(test.readings[i]);
      // Compared without tolerance: a rounding error that grew with the running time would push a
      // steady 60 over its threshold.
      EXPECT_EQ(AutoQuality::fps, static_cast<float>(test.readings[i])) << test.what << ", reading " << i;
      EXPECT_EQ(AutoQuality::QualityLevel(), test.levels[i]) << test.what << ", reading " << i;
    }
    Quit();
    RunSecondAt(32);  // the loop ends
  }
}

TEST_F(AutoQualityTest, ASpanOfNothingReadsNoFrameRate) {
  StartSdk({{"autoInit", false}, {"reuseSavedRank", false}, {"forceQualityIndex", 1}, {"refreshSpanMilliseconds", 0}});
  AutoQuality::Initialize();
  RunFrames(3);
  // A span of 0 ms gives no time to divide the frames by, so the level must not move on such a
  // reading.
  EXPECT_EQ(AutoQuality::QualityLevel(), 1);
}

TEST_F(AutoQualityTest, SubscribersHearLaterChangesUntilTheyLeaveOrTheGameQuits) {
  std::vector<int> heard;
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  QualitySubscription early = AutoQuality::Subscribe({owner, [&](int level) { heard.push_back(level); }});
  EXPECT_TRUE(early) << "the settings are on their way, so a subscription is taken";
  EXPECT_EQ(AutoQuality::state(), AutoQuality::State::Loading);

  // The second way to listen: an object that is told of each level and also that its subscription
  // is over.
  struct Observer : QualityObserver {
    void OnNext(int level) override { levels.push_back(level); }
    void OnCompleted() override { completed = true; }
    std::vector<int> levels;
    bool completed = false;
  };
  const auto observer = std::make_shared<Observer>();
  EXPECT_TRUE(AutoQuality::SubscribeObserver(observer));

  // No Initialize is called here; with autoInit the service starts itself once the record arrives,
  // and the forced 2 reaches both early listeners.
  StartSdk({{"autoInit", true}, {"refreshQuality", false}, {"forceQualityIndex", 2}, {"reuseSavedRank", false}});
  EXPECT_EQ(AutoQuality::state(), AutoQuality::State::Running);
  EXPECT_EQ(heard, std::vector<int>{2}) << "the automatic start ranked the device";
  AutoQuality::DecreaseQuality();
  early.Dispose();
  // Disposing a second time has to be harmless.
  early.Dispose();
  AutoQuality::DecreaseQuality();
  AutoQuality::UnsubscribeObserver(observer);
  AutoQuality::IncreaseQuality();
  // The callback left after the step to 1. The observer also heard the 0 and left before the level
  // rose again.
  EXPECT_EQ(heard, (std::vector<int>{2, 1}));
  EXPECT_EQ(observer->levels, (std::vector<int>{2, 1, 0}));
  // Checked before the quit, so it was leaving that completed the observer.
  EXPECT_TRUE(observer->completed);

  Quit();
  // After the quit a subscription is refused, which shows as a handle that reads false.
  EXPECT_FALSE(AutoQuality::Subscribe({owner, [&](int level) { heard.push_back(level); }}));
  EXPECT_FALSE(AutoQuality::Subscribe(Callback<int>{}));
}

TEST_F(AutoQualityTest, TheSettingsMakeOnlyQualityControllersAndTheyApplyEachLevel) {
  StartSdk(
      {{"autoInit", false},
       {"refreshQuality", false},
       {"forceQualityIndex", 1},
       {"activeControllers", {kSettingsController, "platform.SceneObject", kResolutionController, kCameraController}},
       {"controllersData", {{kResolutionController, {0.4, 1.7, 1}}}}});
  const Ref<SceneObject> first = Spawn("{name: First, components: [Camera]}");
  AutoQuality::Initialize();
  ASSERT_EQ(AutoQuality::controllers().size(), 3u) << "a name that is no controller's makes nothing";
  EXPECT_EQ(Quality::level(), 1);
  const float width = static_cast<float>(Screen::width());
  EXPECT_TRUE(Logged(fmt::format("Screen.SetResolution={}   {}", width, Screen::height()))) << "1.7 is held to 1";
  Quality::settings().shadowDistance = 50;  // as the game sets it while the camera rests
  AutoQuality::DecreaseQuality();
  EXPECT_EQ(Quality::level(), 0);
  EXPECT_FALSE(Quality::settings().shadows);
  EXPECT_EQ(Quality::settings().shadowDistance, 50) << "the level leaves the game's shadow distance alone";
  // Level 0 asks for a scale of 0.4 and gets 0.5, just as 1.7 was lowered to 1. Only the width is
  // scaled in this message.
  EXPECT_TRUE(Logged(fmt::format("Screen.SetResolution={}   {}", 0.5f * width, Screen::height())));

  // The controllers stand in the order of their names in the settings, with the unknown name
  // skipped, which puts the camera's at index 2.
  const auto cameras = std::dynamic_pointer_cast<CameraController>(AutoQuality::controllers()[2]);
  ASSERT_TRUE(cameras);
  EXPECT_EQ(cameras->components().size(), 1u);
  EXPECT_EQ(AutoQuality::Data().controllersData->at(kCameraController).items.size(), Quality::names().size())
      << "a controller without values gets a zero for each level";
  Spawn("{name: Second, components: [Camera]}");
  // A new camera is picked up when a scene reports that it has loaded, so the event is raised by
  // hand; unloading below likewise drops the destroyed one.
  Scenes::loaded().Raise(5);
  EXPECT_EQ(cameras->components().size(), 2u);
  DestroyNow(first.get());
  Scenes::unloaded().Raise(5);
  EXPECT_EQ(cameras->components().size(), 1u);

  Quit();
  EXPECT_TRUE(cameras->components().empty());
  AutoQuality::IncreaseQuality();
  EXPECT_EQ(Quality::level(), 0) << "after quitting the controllers follow nothing";
}

TEST_F(AutoQualityTest, TheFrameRateFollowsLaterLevelsAndItsControllerLeavesWhenDestroyed) {
  StartSdk({{"autoInit", false}, {"refreshQuality", false}, {"forceQualityIndex", 2}, {"activeControllers", nullptr}});
  AutoQuality::Initialize();
  // Counted after the start and with no controllers named in the settings, so the one extra
  // subscriber below is the spawned component.
  const int before = AutoQuality::subscribers();
  const Ref<SceneObject> object =
      Spawn("{name: Rate, components: [FrameRateQualityController: {frameRatePerLevel: [20, 40]}]}");
  RunFrames(1);
  EXPECT_EQ(AutoQuality::subscribers(), before + 1);
  EXPECT_EQ(Time::targetFrameRate(), 60) << "the level in force at the start is not applied";
  AutoQuality::DecreaseQuality();
  // Level 1 reads the second entry, 40, and level 0 the first, 20. Level 2 would need a third.
  EXPECT_EQ(Time::targetFrameRate(), 40);
  AutoQuality::DecreaseQuality();
  EXPECT_EQ(Time::targetFrameRate(), 20);
  AutoQuality::setQualityLevel(2);
  EXPECT_EQ(Time::targetFrameRate(), 20) << "a level without an entry changes nothing";
  Destroy(object.get());
  // Destroy takes effect as the frame runs, and the component gives up its subscription with it.
  RunFrames(1);
  EXPECT_EQ(AutoQuality::subscribers(), before);
}

TEST_F(AutoQualityTest, TheLimiterSleepsOutWhatIsLeftOfEachFrame) {
  struct Case {
    float maxFrames;
    double sleptMilliseconds;  // in one frame of 1/60 s
    float afterwards;
  };
  // A limit of 2 is raised to 4, which allows 250 ms a frame: less the 16.67 ms already spent,
  // that is 233 whole milliseconds of sleep. At 30 it is 33.33 - 16.67, cut to 16. At 60 and above
  // nothing is left to sleep.
  for (const Case& test : {Case{2, 233, 4}, Case{30, 16, 30}, Case{60, 0, 60}, Case{9999, 0, 9999}}) {
    const Ref<SceneObject> object =
        Spawn(fmt::format("{{name: Limiter, components: [FrameRateLimiter: {{MaxFrames: {}}}]}}", test.maxFrames));
    // The first frame lets the component start, so that the one measured next is an ordinary
    // frame.
    RunFrames(1);
    const double before = Time::real();
    RunFrames(1);
    EXPECT_NEAR((Time::real() - before) * 1000.0, 1000.0 / 60.0 + test.sleptMilliseconds, 1e-6) << test.maxFrames;
    EXPECT_EQ(object->GetComponent<FrameRateLimiter>()->MaxFrames, test.afterwards);
    // A limiter left alive would add its own sleep to the next case.
    DestroyNow(object.get());
  }
}

}  // namespace
}  // namespace zeppit
