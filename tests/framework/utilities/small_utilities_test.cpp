/*
 * Covers small helpers: short number texts, random picks, dumps, timers, type names, paths, bounds
 * and tints. Most tests call a helper directly and compare its result. The timer tests step
 * TimeManager by hand with chosen times and read the events from a Journal, while the last test
 * leaves the stepping to the running game.
 */
#include "framework/utilities/extension_methods.h"
#include "framework/utilities/path_util.h"
#include "framework/utilities/timer.h"
#include "framework/utilities/type_names.h"
#include "platform/render/renderer.h"
#include "platform/storage/data_folder.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using SmallUtilities = RuntimeTest;

// Digits are cut, not rounded, once a unit is chosen: 999999 gives 999k, and 1234567 gives 1.23m.
// Yet 999.6 counts as 1000 and gives 1.00k. Far up, the units are pairs of letters, one for each
// factor of 1000: 1e126 is ab, so 1e198 is 24 letters on at az, and 1e200 reads 100az.
TEST(ShortNumbers, KeepThreeDigitsAndAUnit) {
  const std::pair<double, const char*> cases[] = {{0.5, "0"},
                                                  {std::nan(""), "0"},
                                                  {1, "1"},
                                                  {999, "999"},
                                                  {999.6, "1.00k"},
                                                  {1000, "1.00k"},
                                                  {1500, "1.50k"},
                                                  {15000, "15.0k"},
                                                  {150000, "150k"},
                                                  {999999, "999k"},
                                                  {1234567, "1.23m"},
                                                  {1e8, "100m"},
                                                  {1e45, "1.00n"},
                                                  {1e126, "1.00ab"},
                                                  {1e200, "100az"},
                                                  {INFINITY, "Inf"},
                                                  {123456789012345678.0, "123q"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ExtensionMethodsDouble::ToShortString(value), text) << value;
}

TEST_F(SmallUtilities, DistinctPicksTakeEachPositionOnce) {
  const std::vector<int> list{1, 2, 2, 3};
  // Picks are distinct by position, not by value, so both 2s may come out. Their order is random,
  // hence the sort.
  std::vector<int> all = ExtensionMethodsList::GetDistinctRandomValues(list, 4);
  std::ranges::sort(all);
  EXPECT_EQ(all, list);
  EXPECT_EQ(ExtensionMethodsList::GetDistinctRandomValues(list, 2).size(), 2u);
  // Asking for more than the list holds gives nothing, not a shorter pick.
  EXPECT_TRUE(ExtensionMethodsList::GetDistinctRandomValues(list, 5).empty());
  EXPECT_EQ(ExtensionMethodsList::GetRandomValue(std::vector<std::string>{}), "");
  std::set<int> seen;
  // With even draws over four positions, the chance of missing 1 or 3 in 100 draws is about 2 *
  // 0.75^100, far below one in a billion.
  for (int i = 0; i < 100; ++i) seen.insert(ExtensionMethodsList::GetRandomValue(list));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(Dumps, WriteCollectionsAndTheirAbsence) {
  const std::vector<int> numbers{1, 2};
  const std::vector<std::optional<std::string>> names{"a", std::nullopt, "c"};
  const std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
  // Dumps take pointers so that a missing collection can be written too, as null.
  EXPECT_EQ(DebugUtils::ToString(&numbers), "{1, 2}");
  EXPECT_EQ(DebugUtils::ToString(&names), "{a, , c}");
  EXPECT_EQ(DebugUtils::ToString(&counts), "{a:1, b:2}");
  EXPECT_EQ(DebugUtils::ToString(static_cast<const std::vector<int>*>(nullptr)), "null");
  EXPECT_EQ(MaterialPropertyBlockUtils::Map(15, 10, 20, 0, 100), 50);
  // The mapping is not clamped: (30 - 10) / 10 * 100 = 200, beyond the upper end of 100.
  EXPECT_EQ(MaterialPropertyBlockUtils::Map(30, 10, 20, 0, 100), 200);
}

/// Every event of a timer, one letter each, with the past time in tenths.
struct Journal {
  explicit Journal(Timer& timer) {
    const std::pair<Signal<Timer*>*, char> events[] = {{&timer.Started, 'S'}, {&timer.Ticked, 't'},
                                                       {&timer.Paused, 'P'},  {&timer.Resumed, 'R'},
                                                       {&timer.Looped, 'L'},  {&timer.Stopped, 'X'}};
    // The subscriptions hold the address of this object, so a Journal must not move or end while
    // its timer can still raise events. It must also be made before Start to hear the S.
    for (auto [event, letter] : events) event->Subscribe(nullptr, [this, letter](Timer*) { text += letter; });
  }
  std::string text;
};

TEST_F(SmallUtilities, ATimerTicksLoopsAndStopsOnPhysicsSteps) {
  Timer looping(1.0f, 0.0f, 0.25f, true);
  Journal heard(looping);
  looping.Start();
  EXPECT_EQ(TimeManager::count(), 0u);  // it joins at the next step
  // A tick needs the time to be past its mark: 0.25 is reached at step 2 but ticks at step 3, at
  // 0.375. The loop comes right at 1.0, ahead of that mark's tick at 1.125. After 17 steps the
  // time is 2.125, with 8 ticks. Eighths are exact in binary, so no rounding blurs this.
  for (int step = 0; step < 17; ++step) TimeManager::Step(0.125f);
  // Ticks strictly past each quarter, one loop a second.
  EXPECT_EQ(heard.text, "StttLttttLt");
  EXPECT_EQ(looping.TickCount(), 8);
  EXPECT_EQ(looping.LoopCount(), 2);
  looping.setIsRunning(false);
  // A repeated pause raises no second event, and the step of a whole second that follows adds
  // nothing to the time.
  looping.setIsRunning(false);
  TimeManager::Step(1);
  looping.setIsRunning(true);
  EXPECT_EQ(heard.text, "StttLttttLtPR");
  EXPECT_FLOAT_EQ(looping.Past(), 2.125f);

  Timer once(0.5f, 0.0f, false);
  Journal ended(once);
  once.Start();
  // Without an interval the timer ticks on each step it takes. The fourth reaches 0.5, ticks and
  // stops; the last two find it stopped, with its time back at 0.
  for (int step = 0; step < 6; ++step) TimeManager::Step(0.125f);
  EXPECT_EQ(ended.text, "SttttX");
  EXPECT_FALSE(once.IsRunning());
  EXPECT_EQ(once.Past(), 0);
}

TEST_F(SmallUtilities, ATimerWithNoDurationOnlyStops) {
  Timer timer;
  Journal heard(timer);
  // A duration of 0 raises Stopped at once, with no Started and no step needed.
  timer.Start(0);
  EXPECT_EQ(heard.text, "X");
  timer.Start(2);
  // Two half seconds out of 2 leave the fraction at 0.5 and one second to go.
  TimeManager::Step(0.5f);
  TimeManager::Step(0.5f);
  EXPECT_FLOAT_EQ(timer.PastNormalized(), 0.5f);
  EXPECT_FLOAT_EQ(timer.Left(), 1.0f);
  timer.Start();  // afresh, with its last duration and no events of the old run
  EXPECT_EQ(heard.text, "XSttS");
  EXPECT_EQ(timer.Past(), 0);
}

TEST_F(SmallUtilities, ATimerDisposedWhileItStopsOrGoneWhileStepsRunIsLeftAlone) {
  Timer timer(0.25f, false);
  int stops = 0;
  timer.Stopped.Subscribe(nullptr, [&](Timer* stopped) {
    ++stops;
    // Disposing clears the subscribers of the very event that is being raised, so the timer must
    // cope with losing them in the middle of the call.
    stopped->Dispose();
  });
  timer.Start();
  TimeManager::Step(0.125f);
  TimeManager::Step(0.125f);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(timer.Stopped.subscribers(), 0);

  auto doomed = std::make_unique<Timer>(5.0f, false);
  Timer killer(5.0f, false);
  // Destroys a timer that the running step has taken in too. The second tick finds the pointer
  // empty, and resetting it again does nothing.
  killer.Ticked.Subscribe(nullptr, [&](Timer*) { doomed.reset(); });
  killer.Start();
  doomed->Start();
  TimeManager::Step(0.1f);
  TimeManager::Step(0.1f);
  EXPECT_EQ(TimeManager::count(), 1u);
}

// Sample and Pair lie in a named and an unnamed namespace, and neither may show in the short name.
struct Sample {};
template <class A, class B>
struct Pair {};

TEST(FriendlyTypeNames, AreShortAndNameTheArgumentsOfTemplates) {
  EXPECT_EQ(TypeExtension::FriendlyName<int>(), "Int32");
  EXPECT_EQ(TypeExtension::FriendlyName<std::vector<int>>(), "List[Int32]");
  EXPECT_EQ(TypeExtension::FriendlyName<Sample>(), "Sample");
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // own. The comparator and allocators of the containers are left out of the name.
  EXPECT_EQ((TypeExtension::FriendlyName<std::map<std::string, std::vector<Sample>>>()),
            "Dictionary[String,List[Sample]]");
  EXPECT_EQ((TypeExtension::FriendlyName<Pair<float, Pair<bool, double>>>()), "Pair[Single,Pair[Boolean,Double]]");
}

TEST(UtilityPaths, LieInTheDataAndContentFoldersWithForwardSlashes) {
  // The process number keeps test runs at the same time out of one another's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("zeppit-paths-{}", getpid());
  DataFolder::Open(folder);
  const std::string data = folder.generic_string();
  EXPECT_EQ(PathUtil::GetDocumentFilePath("save.json"), data + "/save.json");
  EXPECT_EQ(PathUtil::GetDocumentFolderPath(), data + "/");
  // The backslash comes back as a forward slash.
  EXPECT_EQ(PathUtil::GetTemporaryCacheFilePath("maps\\big.png"), data + "/cache/maps/big.png");
  EXPECT_EQ(PathUtil::GetApplicationFilePath("a"), PathUtil::GetTemporaryCacheFilePath("a"));
  DataFolder::Close();
  std::filesystem::remove_all(folder);

  Content::Open({SourceFolder() / "content"});
  EXPECT_EQ(PathUtil::GetStreamingAssetsPath(), (SourceFolder() / "content").generic_string());
  EXPECT_EQ(PathUtil::GetStreamingAssetsFilePath("sdk.json"), (SourceFolder() / "content/sdk.json").generic_string());
}

TEST_F(SmallUtilities, TintsGoToOneRendererAndBoxesHoldWhatIsShown) {
  const Ref<SceneObject> pair = Spawn(R"(
name: Pair
children:
  - {name: Left, position: [-2, 0], components: [{MeshRenderer: {mesh: quad, material: {Material: {_Color: sky}}}}]}
  - {name: Right, position: [3, 1], components: [{MeshRenderer: {mesh: quad, material: {Material: {_Color: sky}}}}]}
  - {name: Off, position: [20, 0], components: [{MeshRenderer: {mesh: quad, enabled: false}}]}
  - {name: Hidden, active: false, position: [-20, 0], components: [{MeshRenderer: {mesh: quad}}]})");
  // Quads are one unit wide, so Left begins at -2.5 and Right ends at 3.5. Off and Hidden would
  // stretch the box to 20.5 and -20.5 if they counted.
  const Bounds box = Internal::GameUtils::GetBounds(pair);
  EXPECT_LT(glm::distance(box.min(), Vector3(-2.5f, -0.5f, 0)), 1e-4f);
  EXPECT_LT(glm::distance(box.max(), Vector3(3.5f, 1.5f, 0)), 1e-4f);
  EXPECT_EQ(Internal::GameUtils::GetBounds(nullptr), Bounds{});
  EXPECT_EQ(Internal::GameUtils::GetBounds(Spawn("name: Empty")), Bounds{});

  const Ref<Renderer> left = pair->transform()->Find("Left")->GetComponent<Renderer>();
  const Ref<Renderer> right = pair->transform()->Find("Right")->GetComponent<Renderer>();
  // Set before the tint, to show that changing the colour keeps the block's other values.
  left->propertyBlock.SetFloat("_Gloss", 0.5f);
  MaterialPropertyBlockUtils::UpdatePropertyBlockColor(left, kRed);
  MaterialPropertyBlockUtils::UpdatePropertyBlockColor(right, kWhite);
  MaterialPropertyBlockUtils::UpdatePropertyBlockColor(nullptr, kRed);
  EXPECT_EQ(left->propertyBlock.GetColor("_Color"), kRed);
  EXPECT_EQ(left->propertyBlock.GetFloat("_Gloss"), 0.5f);
  EXPECT_FALSE(right->propertyBlock.HasProperty("_Gloss"));
  // The tint lives in the renderer's block, so the material is left as it was.
  EXPECT_EQ(left->sharedMaterial()->color(), right->sharedMaterial()->color());
}

using TimerPlaytest = Playtest;

TEST_F(TimerPlaytest, TheGameAdvancesTimersFromItsFirstScenesOn) {
  // The test never steps the timer itself; the game's own loop has to do it.
  Do("until scene 1");
  Timer timer(0.5f, false);
  int stops = 0;
  timer.Stopped.Subscribe(nullptr, [&](Timer*) { ++stops; });
  timer.Start();
  Do("wait 0.4");
  EXPECT_EQ(stops, 0);
  EXPECT_GT(timer.Past(), 0.3f);
  // The timer runs on across the change of scenes, and it stops once, as it does not loop.
  Do("until scene 3\nwait 0.2");
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace zeppit
