/*
 * Drives coroutine routines frame by frame and checks when each wait ends, in what order routines
 * and component steps run, and what ends a routine early. Noting an event on a probe records it as
 * "name.event" and then runs the script stored under that text, so a test can act from inside a
 * step. Tests start a routine, run frames and compare the recorded notes, which HookProbe::Take
 * hands over and empties. Frames are a sixtieth of a second.
 */
#include "support/hook_probe.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Routines : public RuntimeTest {
 protected:
  // The probe is a member initialiser, so it is spawned before this body runs. One frame lets its
  // first step pass, and the Take drops those notes so that tests begin with an empty record.
  Routines() {
    RunFrames();
    HookProbe::Take();
  }

  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    probe->Note(note);
  }
  // The guard lives in the coroutine's frame, so its note is made when the inner routine ends,
  // when it throws, and when the frame is destroyed while still waiting.
  Routine WithFinalStep(Routine inner, std::string note) {
    const Finally last([&] { probe->Note(note); });
    co_await inner;
  }

  Ref<HookProbe> probe = Spawn("{name: A, components: [HookProbe]}")->GetComponent<HookProbe>();
};

TEST_F(Routines, EachWaitTakesItsTime) {
  Time::setScale(0.5f);
  // At half scale a scaled wait takes twice the frames: 50 ms is 3 frames of real time and so 6
  // here, while the real and wall clocks still take 60 for a second.
  const std::vector<std::pair<Wait, int>> cases{
      {NextFrame(), 1},     {Frames(3), 3},        {EndOfFrame(), 1},
      {Seconds(0), 1},      {Seconds(1), 120},     {RealSeconds(1), 60},
      {WallSeconds(1), 60}, {Milliseconds(50), 6}, {Until([] { return true; }), 0}};
  for (const auto& [wait, frames] : cases) {
    const int start = Time::frame();
    // A condition that already holds ends the routine inside StartRoutine, so the loop body is not
    // entered and 0 frames pass.
    for (const RoutineHandle handle = probe->StartRoutine(NoteAfter(wait, "done")); handle.running();) RunFrames();
    EXPECT_EQ(Time::frame() - start, frames);
  }
}

TEST_F(Routines, ANewComponentStepsBeforeTheRoutineThatMadeItResumes) {
  HookProbe::script["A.make"] = [&](HookProbe&) {
    Spawn("{name: B, components: [{HookProbe: {ticks: true}}]}");
    probe->StartRoutine(NoteAfter(NextFrame(), "resumed"));
  };
  probe->StartRoutine(NoteAfter(NextFrame(), "make"));
  RunFrames();
  HookProbe::Take();
  RunFrames();
  // Routines resume between the frame step and the late step. B was made in the routine phase of
  // the frame before, whose notes were dropped.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("B.fixed", "B.frame", "A.resumed", "B.late"));
}

TEST_F(Routines, DeactivationStopsRoutinesAfterTheirStepButNotTasks) {
  HookProbe::script["A.sleep"] = [](HookProbe& self) { self.object()->SetActive(false); };
  // The probe comes in as a parameter because parameters are copied into the coroutine's frame,
  // whereas captures would stay in the lambda object.
  const auto twoSteps = [](HookProbe* self) -> Routine {
    co_await NextFrame();
    self->Note("sleep");
    self->Note("same step");
    co_await NextFrame();
    self->Note("next step");
  };
  probe->StartRoutine(twoSteps(probe));
  probe->StartRoutine(NoteAfter(Frames(2), "routine"));
  StartTask(probe, NoteAfter(Frames(2), "task"));
  RunFrames(3);
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.sleep", "A.disabled", "A.same step", "A.task"));
}

TEST_F(Routines, AFinalStepRunsOnCancelAndWhenTheOwnerGoes) {
  const Cancellation cancellation;
  StartTask(probe, WithFinalStep(NoteAfter(Seconds(9).Unless(cancellation), "never"), "cancelled"));
  // The quick half ends on the first frame. The owner goes after five frames, well before the slow
  // half's 60, so "slow" must not be noted even though two more seconds run.
  StartTask(probe, WithFinalStep(WhenAll(NoteAfter(NextFrame(), "quick"), NoteAfter(Seconds(1), "slow")), "released"));
  // A shortened wait goes on to what follows it instead.
  StartTask(probe, WithFinalStep(NoteAfter(Seconds(9).ShortenedBy(cancellation), "cut short"), "after"));
  cancellation.Cancel();
  RunFrames(1);
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.cancelled", "A.quick", "A.cut short", "A.after"));
  RunFrames(4);
  DestroyNow(probe);
  RunSeconds(2);
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.disabled", "A.destroyed", "A.released"));
}

TEST_F(Routines, CanBeSteppedByHandAndPassOnWhatANestedOneThrows) {
  HookProbe::script["A.bad"] = [](HookProbe&) { throw std::runtime_error("bad"); };
  // No scheduler is involved: the first Step runs to the nested wait, which the outer routine
  // reports as its own. The second Step resumes at once without the five seconds, and the
  // exception leaves through the outer routine after its final note.
  Routine routine = WithFinalStep(NoteAfter(Seconds(5), "bad"), "last");
  EXPECT_TRUE(routine.Step());
  EXPECT_EQ(routine.pendingWait().seconds, 5.0);
  EXPECT_THROW(routine.Step(), std::runtime_error);
  EXPECT_TRUE(routine.done());
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.bad", "A.last"));
}

TEST_F(Routines, FixedStepsKeepPaceWithScaledTime) {
  const auto countSteps = [](int* steps) -> Routine {
    for (;; ++*steps) co_await NextFixedStep();
  };
  int steps = 0;
  const RoutineHandle counter = StartTask(probe, countSteps(&steps));
  RunFrames(10000);
  EXPECT_EQ(steps, 10000);
  Time::setScale(0.0f);
  RunFrames(10);
  EXPECT_EQ(steps, 10000);
  // The routine writes through a pointer to a local of this test, so it is stopped before that
  // local goes.
  counter.Stop();
}

TEST_F(Routines, TheClocksLandOnFrameBoundariesAndAWaitEndsOnTheFrameThatReachesIt) {
  const auto measure = [](Wait wait, int* frames) -> Routine {
    const int start = Time::frame();
    co_await wait;
    *frames = Time::frame() - start;
  };
  // A wait of each kind from every frame of a minute, long enough for a sum of frames to drift off whole seconds.
  constexpr int kStarts = 3600;
  std::vector<std::array<int, 3>> taken(kStarts);
  // The extra 120 frames let the waits begun on the last start finish. The results are sized
  // beforehand because the routines keep pointers into them, and a wait that did not end would
  // leave a 0.
  for (int start = 0; start < kStarts + 120; ++start) {
    if (start < kStarts) {
      StartTask(probe, measure(Seconds(2), &taken[start][0]));
      StartTask(probe, measure(RealSeconds(2), &taken[start][1]));
      StartTask(probe, measure(WallSeconds(2), &taken[start][2]));
    }
    RunFrames();
    // The comparison is exact on purpose: the clock must equal the quotient itself, and the float
    // clock must be that quotient rounded once.
    ASSERT_EQ(Time::real(), Time::frame() / 60.0) << "frame " << Time::frame();
    ASSERT_EQ(static_cast<double>(Time::now()), static_cast<float>(Time::frame() / 60.0)) << "frame " << Time::frame();
  }
  for (int start = 0; start < kStarts; ++start) {
    EXPECT_THAT(taken[start], ElementsAre(120, 120, 120)) << "started on frame " << start;
  }
  // Sleeping moves the real clock on by half a second without a frame passing.
  Time::Sleep(0.5);
  EXPECT_EQ(Time::real(), Time::frame() / 60.0 + 0.5);
}

}  // namespace
}  // namespace platform
