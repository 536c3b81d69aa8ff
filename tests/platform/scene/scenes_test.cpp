/*
 * Checks how scenes replace each other: queued loads that can be held, direct loads, and the
 * events raised on the way. The fixture supplies three one-object scenes in memory, so the notes
 * of A, B and C tell which scene came or went. A direct load is asked for at once but completed on
 * the next frame, so tests look at the record both before and after running that frame. Objects
 * kept alive span the change and serve as witnesses.
 */
#include "platform/scene/scenes.h"

#include "support/hook_probe.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class SceneChanges : public RuntimeTest {
 protected:
  // The number at the start of a path gives the scene's index, and its last part names the object.
  // Scene 0 is loaded and its first notes are dropped, so each test starts with A awake and an
  // empty record.
  SceneChanges() {
    Content::Open({});
    for (const char* scene : {"0_a/A", "1_b/B", "2_c/C"}) {
      Content::AddFile(fmt::format("scenes/{}.yaml", scene), "components: [HookProbe]");
    }
    Scenes::Load(0);
    RunFrames();
    HookProbe::Take();
  }
};

TEST_F(SceneChanges, HeldLoadsActivateInOrderTwoFramesAfterTheirRelease) {
  const SceneLoad first = Scenes::LoadAsync(1);
  const SceneLoad second = Scenes::LoadAsync(2);
  first.Hold();
  RunFrames(10);
  // The second load was not held, yet it waits behind the first, so nothing changes in ten frames.
  EXPECT_THAT(HookProbe::Take(), ElementsAre());
  first.Release();
  RunFrames();
  EXPECT_EQ(Scenes::active(), 0);
  RunFrames();
  // The old scene says its farewells before the new one wakes, and the new object gets its first
  // step in that same frame. The second load needs one frame more.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.disabled", "A.destroyed", "B.created", "B.enabled", "B.first"));
  EXPECT_FALSE(second.done());
  RunFrames();
  EXPECT_EQ(Scenes::active(), 2);
}

TEST_F(SceneChanges, ADirectLoadDiscardsAReleasedOne) {
  const SceneLoad load = Scenes::LoadAsync(1);
  load.Hold();
  load.Release();
  Scenes::Load(2);
  // Ten frames are far more than the two that a released load needs, so B would have shown up if
  // its load were still queued.
  RunFrames(10);
  EXPECT_EQ(Scenes::active(), 2);
  EXPECT_THAT(HookProbe::Take(), testing::Not(testing::Contains("B.created")));
}

/// Notes "routine" once a frame, for as long as it runs.
Routine NoteEachFrame(Ref<HookProbe> probe) {
  for (;;) {
    probe->Note("routine");
    co_await NextFrame();
  }
}

// The load replaces the scene where it is called, though the next one comes only at the next frame: the old one wakes
// nothing more and runs nothing more, and only says its farewells.
TEST_F(SceneChanges, ADirectLoadLeavesTheSceneThatItReplacesWithNothingMoreToDo) {
  HookProbe::script["P.created"] = [](HookProbe&) { Scenes::Load(2); };
  Spawn("{name: P, components: [HookProbe], children: [{name: Q, components: [HookProbe]}]}");
  // The load is asked for inside P's created hook, so P is not enabled and its child Q does not
  // wake. P later gets a destroyed note without a disabled one.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("P.created"));
  RunFrames();
  EXPECT_THAT(HookProbe::Take(),
              ElementsAre("A.disabled", "A.destroyed", "P.destroyed", "C.created", "C.enabled", "C.first"));

  HookProbe::script["R.first"] = [](HookProbe&) { Scenes::Load(1); };
  HookProbe::script["S.enabled"] = [](HookProbe& self) { self.StartRoutine(NoteEachFrame(&self)); };
  const auto keeper = Spawn("{name: K, components: [{HookProbe: {ticks: true}}]}");
  KeepAlive(keeper);
  Spawn("{name: R, components: [{HookProbe: {ticks: true}}]}");
  Spawn("{name: S, components: [{HookProbe: {ticks: true}}]}");
  // This also drops the "S.routine" note made when the routine started, since a routine runs to
  // its first wait at once. A later one would mean that it was resumed.
  HookProbe::Take();
  RunFrames();
  const std::vector<std::string> handingOver = HookProbe::Take();
  EXPECT_THAT(handingOver, testing::Contains("R.first"));
  EXPECT_THAT(handingOver, testing::Contains("K.frame"));
  // R's load comes in its first step, so the rest of that frame must pass over R itself, over S's
  // first step and over S's routine. K is kept alive and goes on ticking.
  for (const char* stopped : {"R.fixed", "R.frame", "R.late", "S.first", "S.frame", "S.routine"}) {
    EXPECT_THAT(handingOver, testing::Not(testing::Contains(stopped)));
  }
  RunFrames();
  EXPECT_EQ(Scenes::active(), 1);
  EXPECT_THAT(HookProbe::Take(), testing::IsSupersetOf({"R.disabled", "R.destroyed", "S.disabled", "S.destroyed",
                                                        "B.created", "B.first", "K.frame"}));
}

TEST_F(SceneChanges, AReloadRaisesEveryEventAndSparesWhatIsKeptAlive) {
  const auto keeper = Spawn("children: [{name: K, components: [HookProbe]}]")->GetInChildren<HookProbe>();
  KeepAlive(keeper);
  // The subscriptions belong to the kept object, so they outlast the scene change that they
  // report.
  Scenes::unloaded().Subscribe(keeper, [&](int) { keeper->Note("unloaded"); });
  Scenes::activeChanged().Subscribe(keeper, [&](int, int) { keeper->Note("changed"); });
  Scenes::loaded().Subscribe(keeper, [&](int) {
    keeper->Note("loaded");
    // One that joins during the dispatch hears only the next.
    Scenes::loaded().Subscribe(keeper, [&](int) { keeper->Note("joined"); });
  });
  Scenes::loaded().Subscribe(keeper, [&](int) { keeper->Note("loaded second"); });
  // A second passes so that the time since the last load is well above zero, which gives the final
  // check of 0 something to tell apart.
  RunSeconds(1);
  HookProbe::Take();
  Scenes::Load(0);
  RunFrames();
  // Loading the scene that is already active still goes through the whole change. The loaded event
  // comes after the new objects wake but before their first step.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.disabled", "A.destroyed", "K.unloaded", "A.created", "A.enabled",
                                             "K.changed", "K.loaded", "K.loaded second", "A.first"));
  Scenes::Load(0);
  RunFrames();
  EXPECT_THAT(HookProbe::Take(), testing::Contains("K.joined"));
  EXPECT_EQ(Time::sinceSceneLoad(), 0.0f);
}

}  // namespace
}  // namespace platform
