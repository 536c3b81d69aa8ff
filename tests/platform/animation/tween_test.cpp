/*
 * Checks easing curves, single tweens, sequences and routines that wait for a tween, by stepping
 * frames and reading the values they write. Most tests move one object along x and record
 * callbacks as strings, so one list shows both which ran and in what order. Sixty frames make a
 * second. Expected positions follow from the share of the duration passed and the ease; a tween
 * given no ease behaves as OutQuad, which has covered 0.75 at half time.
 */
#include "platform/animation/animate.h"
#include "platform/math/keyframes.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClose = 1e-3f;

struct TweenTest : RuntimeTest {
  // The callback is tied to object as its owner and appends to notes through the fixture, so the
  // order of notes is the order of the calls.
  Callback<> Note(std::string what) {
    return {object.get(), [this, what] { notes.push_back(what); }};
  }
  // Linear, so that a position can be read straight from the time: a quarter of the duration is a
  // quarter of the way.
  Tween MoveX(float to, float seconds) { return AnimateLocalPositionX(transform, to, seconds).Ease(Ease::Linear); }
  float x() const { return transform->localPosition().x; }

  Ref<SceneObject> object = SceneObject::Create("Mover");
  Ref<Transform> transform = object->transform();
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseIsUnbrokenAndHasItsKnownShape) {
  // The loop casts plain integers to Ease, so it depends on the values running without gaps from 0
  // to InOutBounce. Steps of a thousandth may differ by 0.02 at most, which a jump in a curve
  // would exceed.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02f) << NameOf(Ease(ease));
    }
  }
  // The values follow from the usual formulas: OutQuad at 0.5 is 1 - 0.25, and InExpo is 2 to the
  // power of -5. OutBack and InBack mirror each other, passing their ends by a tenth at 0.58 and
  // 0.42. OutBounce first touches 1 at 1 / 2.75.
  const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutSine, 0.25f, 0.1464f},
                                                  {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutBack, 0.58f, 1.1f},
                                                  {Ease::InBack, 0.42f, -0.1f},     {Ease::OutElastic, 0.15f, 1.3536f},
                                                  {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutBounce, 1 / 2.75f, 1}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, kClose) << NameOf(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween tween = AnimateLocalPositionX(transform, 10.1f, 1).Delay(0.5f).OnStart(Note("start"));
  tween.OnLoop(Note("loop")).OnComplete(Note("done"));
  RunFrames(29);
  EXPECT_THAT(notes, IsEmpty());
  // Moved one frame before the delay ends, so the tween must read 2.1 as its start and not the
  // position it was created at. At half time it has covered 0.75 of the 8 units, which gives 8.1.
  // The y of 5 has to survive, as only x is animated.
  transform->setLocalPosition({2.1f, 5, 0});
  RunFrames(31);
  EXPECT_NEAR(x(), 8.1f, kClose);
  RunFrames(29);
  EXPECT_TRUE(tween.running());
  // The 90th frame closes the 0.5 s of delay and the 1 s of movement. The end value is compared
  // exactly, and a single run still reports one loop before it completes.
  RunFrames(1);
  EXPECT_EQ(transform->localPosition(), Vector3(10.1f, 5, 0));
  EXPECT_THAT(notes, ElementsAre("start", "loop", "done"));
  EXPECT_TRUE(tween.completed());
  EXPECT_EQ(RunningAnimationCount(), 0);
}

TEST_F(TweenTest, LoopsRestartGoBackOrAddUp) {
  const std::tuple<Looping, float, float> cases[] = {
      {Looping::Restart, 1.5f, 3}, {Looping::Yoyo, 2.5f, 1}, {Looping::Incremental, 3.5f, 5}};
  for (const auto& [looping, inSecondLoop, atEnd] : cases) {
    transform->setLocalPosition(kRight);
    notes.clear();
    // Relative makes this a move from 1 to 3. After 75 frames the second loop is a quarter
    // through, or 0.5 units: Restart counts them from 1, Yoyo back from 3 and Incremental on from
    // 3.
    MoveX(2, 1).Relative().Loops(2, looping).OnLoop(Note("loop"));
    RunFrames(75);
    EXPECT_NEAR(x(), inSecondLoop, kClose);
    RunFrames(60);
    EXPECT_EQ(x(), atEnd);
    EXPECT_EQ(notes.size(), 2u);
  }
}

TEST_F(TweenTest, AnEndlessAnimationCannotBeCompletedAndNeverHangs) {
  // A loop of no length could be repeated without limit inside one step, so the test also shows
  // that a frame comes to an end.
  const Tween endless = MoveX(1, 0).Loops(kForever);
  endless.Complete();
  RunFrames(3);
  EXPECT_TRUE(endless.running());
}

TEST_F(TweenTest, DelayedCallsOfNoTimeFireInTheNextStepInOrder) {
  CallAfter(object, 0, Note("zero"));
  // The call made from inside a callback waits for the next step, even with no delay of its own.
  // Negative delays count as none.
  CallAfter(object, -1, [this] { CallAfter(object, 0, Note("chained")); });
  MoveX(1, 0).Delay(-2).OnComplete(Note("negative"));
  EXPECT_THAT(notes, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("zero", "negative"));
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("zero", "negative", "chained"));
}

TEST_F(TweenTest, TheThreeTimeScalesMultiplyAndUnscaledSkipsOnlyTheGames) {
  float scaled = 0, unscaled = 0;
  Time::setScale(0.5f);
  SetAnimationTimeScale(2);
  AnimateField(object, scaled, 10, 10).Ease(Ease::Linear).setTimeScale(3);
  AnimateField(object, unscaled, 10, 10).Ease(Ease::Linear).Unscaled();
  // Both fields gain one unit for each second of their own time. The first runs at 0.5 * 2 * 3 = 3
  // times real speed; the second leaves out the 0.5 and runs at 2.
  RunFrames(60);
  EXPECT_NEAR(scaled, 3, kClose);
  EXPECT_NEAR(unscaled, 2, kClose);
}

TEST_F(TweenTest, KillingTakesOneTargetAndNeverCompletes) {
  const Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
  const Tween move = MoveX(1, 1).OnComplete(Note("moved"));
  AnimateAlpha(sprite, 0, 1).OnComplete(Note("faded"));
  RunFrames(30);
  // The move's target is the transform, not the object that owns it, so this leaves it running.
  // Once it is killed, Complete has no effect and x stays where it was after half a second.
  KillAnimations(object);
  EXPECT_TRUE(move.running());
  KillAnimations(transform);
  move.Complete();
  RunFrames(60);
  EXPECT_NEAR(x(), 0.5f, kClose);
  EXPECT_EQ(sprite->color(), WithAlpha(kWhite, 0));
  EXPECT_THAT(notes, ElementsAre("faded"));
  EXPECT_FALSE(move.running() || move.completed());
}

TEST_F(TweenTest, KillingAllFromACallbackStopsTheRestOfThatFrameButNotWhatFollows) {
  // The kill reaches the sequence that is making the call, with its next step and its completion,
  // and the younger call waiting in the same frame. What is scheduled after the kill survives.
  const auto killAll = [this] {
    KillAllAnimations();
    CallAfter(object, 0, Note("later"));
  };
  Sequence(nullptr).Call(object, killAll).Call(Note("same sequence")).OnComplete(Note("sequence"));
  CallAfter(object, 0, Note("younger"));
  RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("later"));
}

TEST_F(TweenTest, RunsOnInactiveObjectsAndEndsSilentlyWithItsTargetOrOwner) {
  const Ref<SceneObject> other = SceneObject::Create("Other");
  other->SetActive(false);
  const Tween doomed = AnimateScale(other->transform(), 3, 1).OnComplete(Note("scaled"));
  // The target is the mover, but the callback belongs to other. Destroying other drops the
  // callback alone, and the move still arrives at 1.
  MoveX(1, 1).OnComplete(other, [this] { notes.push_back("orphan"); });
  RunFrames(30);
  EXPECT_NEAR(other->transform()->localScale().x, 2.5f, kClose);
  DestroyNow(other);
  RunFrames(60);
  EXPECT_FALSE(doomed.running());
  EXPECT_EQ(x(), 1);
  EXPECT_THAT(notes, IsEmpty());
  // A null target gives a tween that is not running but can still be chained, so callers need no
  // check before they add a delay or a callback.
  EXPECT_FALSE(AnimateScale(nullptr, 1, 1).Delay(1).OnComplete(Note("none")).running());
}

TEST_F(TweenTest, WhatThrowsIsOneFaultAndTheOthersGoOn) {
  // The setter would throw in each of the ten frames if it were called again, so a count of two
  // shows that its tween stops at the first fault. The sequence goes on past its failing call to
  // the move.
  expectedFaults = 2;
  AnimateValue(object, 0, 1, 1, [](int) { throw std::runtime_error("setter"); });
  Sequence(object).Call(object, [] { throw std::runtime_error("call"); }).Append(MoveX(1, 0.1f));
  RunFrames(10);
  EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, ASequencePlacesItsStepsAndEachStartsFromTheOneBefore) {
  // The move fills 0 to 1 s. The joined scale starts beside it, waits 0.5 s and ends at 1.5, so
  // the interval ends at 2, where the call sits, and the last move runs from 2 to 3. CallAt places
  // its step by time, although it is added last.
  const Sequence sequence = Sequence(object)
                                .Append(MoveX(1, 1))
                                .Join(AnimateScale(transform, 2, 1).Delay(0.5f).OnComplete(Note("joined")))
                                .Interval(0.5f)
                                .Call(Note("called"))
                                .Append(MoveX(3, 1))
                                .CallAt(0, Note("first"));
  EXPECT_EQ(sequence.duration(), 3);
  // Steps belong to their sequence and are not counted by themselves. For the same reason, killing
  // the transform's animations below does not stop the moves inside it.
  EXPECT_EQ(RunningAnimationCount(), 1);
  RunFrames(119);
  EXPECT_THAT(notes, ElementsAre("first", "joined"));
  KillAnimations(transform);
  RunFrames(31);
  // At 2.5 s the last move is halfway from 1, where the first one ended, to 3.
  EXPECT_NEAR(x(), 2, kClose);
  EXPECT_THAT(notes, ElementsAre("first", "joined", "called"));
}

TEST_F(TweenTest, ASequenceLoopsAndEasesAsAWhole) {
  // Resets the position and the notes before it builds, so each variant starts from 0. One lap
  // takes 1 s, with the first half covering 1 unit and the second half 4.
  const auto make = [this] {
    transform->setLocalPosition(kZero);
    notes.clear();
    return Sequence(object).Call(Note("lap")).Append(MoveX(1, 0.5f)).Append(MoveX(5, 0.5f));
  };
  make().Loops(2);
  RunFrames(75);
  EXPECT_NEAR(x(), 0.5f, kClose);
  RunFrames(60);
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));

  // After 1.25 s the way back has reached the 0.75 s mark of the lap, which is 1 + 4 * 0.5 = 3.
  // The call at the start runs on the way out only, hence the single lap.
  make().Yoyo();
  RunFrames(75);
  EXPECT_NEAR(x(), 3, kClose);
  RunFrames(60);
  EXPECT_EQ(x(), 0);
  EXPECT_THAT(notes, ElementsAre("lap"));

  // At half time OutQuad puts the whole sequence at 0.75 of its length, again x = 3; the ease
  // bends the time of the lap, not that of each step.
  make().Ease(Ease::OutQuad);
  RunFrames(30);
  EXPECT_NEAR(x(), 3, kClose);
}

TEST_F(TweenTest, CompletingJumpsToTheEndWithOrWithoutCallbacks) {
  for (const Callbacks callbacks : {Callbacks::Skip, Callbacks::Run}) {
    transform->setLocalPosition(kZero);
    Sequence(object)
        .Append(MoveX(1, 1))
        .Call(Note("call"))
        .Append(MoveX(2, 1).Relative())
        .Delay(1)
        .OnComplete(Note("done"));
    // Jumps over the delay as well as the steps. The relative move has to add 2 to the end of the
    // first one, giving 3. As notes are not cleared, the final list also shows that the pass with
    // Skip left nothing, even 200 frames later.
    CompleteAnimations(object, callbacks);
    EXPECT_EQ(x(), 3);
    RunFrames(200);
  }
  EXPECT_THAT(notes, ElementsAre("call", "done"));
}

TEST_F(TweenTest, RotationsGoTheShortWayUnlessToldOtherwise) {
  // Kills the tween before it puts the angle back to 20, so the next case starts from 20 with
  // nothing else turning the transform.
  const auto halfWay = [this](const Tween& tween) {
    tween.Ease(Ease::Linear);
    RunFrames(30);
    tween.Kill();
    const float angle = transform->localEulerAngles().z;
    transform->setLocalEulerAngles({0, 0, 20});
    return angle;
  };
  transform->setLocalEulerAngles({0, 0, 20});
  // From 20 to 300 the short way is 80 degrees backwards, so halfway is -20, read as 340. With
  // Turn::Full the way to 420 is 400 degrees, and half of it ends at 220.
  EXPECT_NEAR(halfWay(AnimateLocalRotation(transform, {0, 0, 300}, 1)), 340, 0.01f);
  EXPECT_NEAR(halfWay(AnimateRotation(transform, {0, 0, 420}, 1, Turn::Full)), 220, 0.01f);
  EXPECT_NEAR(halfWay(AnimateRotation(transform, {0, 0, 360}, 1).Relative()), 200, 0.01f);
  EXPECT_NEAR(halfWay(AnimateSpin(transform, {0, 0, -360}, 1)), 200, 0.01f);
  EXPECT_NEAR(halfWay(AnimateRotation(transform, Euler(0, 0, 80), 1)), 50, 0.01f);
}

TEST_F(TweenTest, PunchesAndShakesComeHomeAndLeaveTheSharedGeneratorAlone) {
  // A copy of the shared generator. If the shake drew from the shared one, the two would no longer
  // give the same next value at the end.
  Random untouched = Random::Shared();
  transform->setLocalPosition({1, 2, 3});
  PunchScale(transform, kOne * 0.3f, 0.5f);
  ShakePosition(transform, {1, 1, 0}, 0.5f, {.vibrato = 40});
  float largest = 1, smallest = 1, farthest = 0;
  for (int frame = 0; frame < 31; ++frame) {
    RunFrames(1);
    largest = std::max(largest, transform->localScale().x);
    smallest = std::min(smallest, transform->localScale().x);
    farthest = std::max(farthest, Distance(transform->localPosition(), {1, 2, 3}));
    ASSERT_EQ(transform->localPosition().z, 3);
  }
  // The punch swings out by its full 0.3 and then back past the start by 0.24. The 31 frames
  // outlast the 0.5 s, so both transforms must be back exactly where they began.
  EXPECT_NEAR(largest, 1.3f, 0.01f);
  EXPECT_NEAR(smallest, 0.76f, 0.01f);
  EXPECT_TRUE(farthest > 0.2f && farthest <= 1) << farthest;
  EXPECT_EQ(transform->localScale(), kOne);
  EXPECT_EQ(transform->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(RandomValue(), untouched.Value());
}

TEST_F(TweenTest, AJumpArcsOverTheStraightLine) {
  Jump(transform, {4, 2, 0}, 3, 2, 1);
  RunFrames(15);
  // A quarter of the way along the line is (1, 0.5), and with two hops in the second this is also
  // the top of the first, 3 higher.
  EXPECT_LT(Distance(transform->position(), {1, 3.5f, 0}), kClose);
  RunFrames(45);
  EXPECT_EQ(transform->position(), Vector3(4, 2, 0));
}

TEST_F(TweenTest, FollowsACurveRunsBackwardsAndCountsLargeNumbersExactly) {
  int shown = 0;
  // At this size neighbouring floats lie 128 apart, so a float could not hold these numbers. At
  // half time 0.75 of the 4 steps are done, which gives 2'000'000'004.
  AnimateValue(object, 2'000'000'001, 2'000'000'005, 1, [&shown](int value) { shown = value; });
  // Backwards puts x at 8 at once, before a frame has run, and goes from there to 0. The curve's 4
  // s are stretched over the tween's 1 s, so half time reads 0.25 and x has gone a quarter of the
  // way, to 6.
  MoveX(8, 1).Backwards().Ease(Curve::Linear(0, 0, 4, 0.5f));
  EXPECT_EQ(x(), 8);
  RunFrames(30);
  EXPECT_NEAR(x(), 6, kClose);
  EXPECT_EQ(shown, 2'000'000'004);
}

Routine Await(Tween tween) { co_await tween; }

TEST_F(TweenTest, ARoutineWaitsUntilItCompletesOrIsKilled) {
  const Tween endless = MoveX(1, 1).Loops(kForever);
  const RoutineHandle first = StartTask(object, Await(MoveX(1, 0.5f)));
  const RoutineHandle second = StartTask(object, Await(endless));
  RunFrames(29);
  EXPECT_TRUE(first.running());
  RunFrames(2);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  // A kill also releases the routine that waits; otherwise one awaiting an endless tween would
  // never finish.
  endless.Kill();
  RunFrames(1);
  EXPECT_FALSE(second.running());
}

}  // namespace
}  // namespace platform
