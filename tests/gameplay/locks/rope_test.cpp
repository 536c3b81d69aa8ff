/*
 * Plays locks built from the rope template and checks how they count down, break, end the level
 * and drop their pieces. A test spawns a lock, drives it with calls such as UpdateValue or Init,
 * lets frames or seconds pass, then reads its fields back. Two numbers run side by side: value
 * falls at once on a release, while the displayed number follows over time, and the lock opens
 * only when the display arrives. Flags and global values are loaded assets that the locks read
 * too, so the fixture brings them to a known state first.
 */
#include "gameplay/locks/rope.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/lock_in_game.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/label.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// A lock of the shipped template, heard by the real per-frame channel while the level is being played.
struct Locks : RuntimeTest {
  // The members declared below are initialised before this body runs, so flags and started are
  // usable here. The flags listed start off; a test that needs one turns it on before it spawns
  // its lock.
  Locks() {
    for (GlobalBool* flag :
         {flags->TRANSITIONS_.get(), flags->TRANSITIONS_ZOOM_.get(), flags->TRANSITIONS_INFINITE_.get(),
          flags->TRANSITION_BOSS_.get(), flags->BALLOON_NEED_TO_TOUCH_THE_ROPE_.get(), flags->EASYIF3LOSE_.get(),
          flags->EASYIF4LOSE_.get(), flags->INVERSION_.get()}) {
      flag->value = false;
    }
    flags->NUMBEROFMOVE_->value = true;
    Spawn(R"(
components:
  - UpdateManager: {OnUpdate: events/PlainUpdate, OnUpdateBool: events/Update, gameIsStarted: values/GameHasStarted})");
    started->value = true;
    // Gravity points up in play, so a body with a negative gravityScale falls. The -5 given to
    // released pieces pulls them down at five times the normal rate.
    Physics2D::setGravity({0, 9.81f});
  }

  // Runs two frames so that the lock has started and its text shows the value before a test
  // touches it.
  Ref<Rope> MakeLock(int value) {
    const Ref<Rope> made = Spawn(fmt::format("template: locks/Rope\nwith: {{value: {}}}", value))->GetComponent<Rope>();
    RunFrames(2);
    return made;
  }
  std::string Shown() const { return lock->text->text(); }
  Ref<CanvasMove> Counter(int moves) {
    const Ref<CanvasMove> counter = Spawn("template: hud/MovesCounter")->GetInChildren<CanvasMove>();
    counter->setNumberOfMove(moves);
    return counter;
  }
  // The listener is built on an inactive object so that its channel is set before it is enabled.
  // The counter is captured by reference and must outlive the raises it counts.
  void Count(LHGameEvent* channel, int& raises) {
    const Ref<SceneObject> ear = Spawn("active: false");
    const auto listener = ear->AddComponent<LHGameEventListener>();
    listener->gameEvent = channel;
    listener->response.Subscribe(ear, [&raises] { ++raises; });
    ear->SetActive(true);
  }

  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  Ref<GlobalBool> started = LoadResource<GlobalBool>("values/GameHasStarted");
  Ref<Rope> lock;
};

TEST_F(Locks, CountDownAtTwentyASecondAndBreakAtZeroWhateverIsLeft) {
  lock = MakeLock(30);
  EXPECT_EQ(Shown(), "30");
  EXPECT_TRUE(lock->active);

  // 30 - 80 leaves -50 at once, with no clamp at zero, while the text still reads 30.
  lock->UpdateValue(80);
  EXPECT_EQ(lock->value, -50);
  EXPECT_EQ(Shown(), "30");
  RunSeconds(0.5);
  // At twenty a second, half a second takes off 10, so 30 shows about 20. The tolerance of 1
  // absorbs frame rounding.
  EXPECT_NEAR(std::stoi(Shown()), 20, 1);
  EXPECT_EQ(lock->text->color(), lock->decreaseTextColor);
  EXPECT_FALSE(lock->opened);

  // The display needs 30 / 20 = 1.5 s to reach zero and 1.6 s have passed. It stops at 0 although
  // value stays at -50.
  RunSeconds(1.1);
  EXPECT_TRUE(lock->opened);
  EXPECT_FALSE(lock->active);
  EXPECT_EQ(Shown(), "0");
  EXPECT_EQ(lock->value, -50);
}

TEST_F(Locks, BracketEachDisplayedDecrementWithItsTwoEvents) {
  lock = MakeLock(50);
  int starts = 0;
  int ends = 0;
  Count(lock->OnLockDecrementStart_, starts);
  Count(lock->OnLockDecrementEnd_, ends);

  lock->UpdateValue(5);
  RunFrames(3);
  // The second release lands while the first is still being shown, since 5 units take 0.25 s. Each
  // release raises a start, but the merged count down from 50 to 40 raises one end.
  lock->UpdateValue(5);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 0);
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Shown(), "40");
  EXPECT_EQ(lock->text->color(), lock->normalTextColor);
  EXPECT_FALSE(lock->opened);
}

TEST_F(Locks, FitANumberOfFourDigitsOnceAndLeaveSmallerOnesAlone) {
  lock = MakeLock(999);
  const float authored = lock->text->fontSize();
  lock->Init(1000, 0);
  EXPECT_FALSE(lock->text->autoSize());
  EXPECT_LT(lock->text->fontSize(), authored);
  EXPECT_EQ(Shown(), "1000");

  // Restores the size by hand, so that a shrink on the three-digit number would show up as a
  // difference.
  lock->text->setFontSize(authored);
  lock->Init(999, 0);
  EXPECT_EQ(lock->text->fontSize(), authored);
  // A negative first argument leaves the value as it was.
  lock->Init(-1, 0);
  EXPECT_EQ(lock->value, 999);
}

TEST_F(Locks, StartCappedByTheirSectionAndLowerOnLaterTries) {
  LoadResource<CurrentLevel>("settings/CurrentLevel");
  struct Case {
    int authored;
    bool capped;
    float markerScale;
    bool easier3;
    bool easier4;
    int tries;
    int starts;
    int builderSets = -1;  // what the level builder gives it before its first frame, when it does
  };
  // Without the section cap the limit is 1000. With it, the limit is 100 less the marker's value
  // times its x scale: 30 × 0.5 takes off 15 and gives 85, while 30 × 3 would leave 10 but stops
  // at 40. An easier try keeps four fifths: 57 × 0.8 = 45.6 becomes 46, from the third try with
  // one flag and the fourth with the other.
  for (const Case& c : {Case{1200, false, 0, false, false, 1, 1000}, Case{300, true, 0, false, false, 1, 100},
                        Case{300, true, 0.5f, false, false, 1, 85}, Case{300, true, 3, false, false, 1, 40},
                        Case{57, false, 0, true, false, 3, 46}, Case{57, false, 0, true, false, 2, 57},
                        Case{57, false, 0, false, true, 3, 57}, Case{57, false, 0, false, true, 4, 46},
                        Case{80, false, 0, true, false, 3, 40, 50}}) {
    SCOPED_TRACE(c.starts);
    flags->USE_RemoveToLock100_->value = c.capped;
    flags->EASYIF3LOSE_->value = c.easier3;
    flags->EASYIF4LOSE_->value = c.easier4;
    GameManager::setNumberOfTry(c.tries);
    const Ref<SceneObject> section = Spawn(fmt::format(R"(
components: [Level]
children:
  - {{template: locks/Rope, with: {{value: {}}}}}
  - {{name: Marker, scale: [{}, 1, 1], components: [{{RemoveToLock100: {{value: 30}}}}]}})",
                                                       c.authored, c.markerScale));
    lock = section->GetInChildren<Rope>();
    // The builder's value replaces the authored 80 before the first frame, so the later cut works
    // on 50 and gives 40.
    if (c.builderSets >= 0) lock->Init(c.builderSets, -1);
    RunFrames(2);
    EXPECT_EQ(lock->value, c.starts);
    EXPECT_EQ(lock->value_save_before_mult, c.starts);
    Destroy(section);
    RunFrames(1);
  }
}

TEST_F(Locks, EndTheLevelOnTheLastMoveOnlyWhileValueIsLeft) {
  struct Case {
    int release;
    bool touchTheRope;
    bool ends;
  };
  // No moves are left in these cases. Releasing 20 leaves 30 and ends the level; releasing 60
  // leaves nothing to hold, so the lock stays active and opens; with the rope-touch flag on, the
  // same 20 does not end it.
  for (const Case& c : {Case{20, false, true}, Case{60, false, false}, Case{20, true, false}}) {
    SCOPED_TRACE(c.release);
    flags->BALLOON_NEED_TO_TOUCH_THE_ROPE_->value = c.touchTheRope;
    const Ref<CanvasMove> counter = Counter(0);
    lock = MakeLock(50);
    lock->UpdateValue(c.release);
    RunFrames(1);
    EXPECT_EQ(lock->active, !c.ends);
    // Four seconds outlast the longest count down here, 50 / 20 = 2.5 s.
    RunSeconds(4);
    EXPECT_EQ(lock->opened, c.release >= 50);
    Destroy(lock->object());
    // The component may sit below the template's root, so the root is destroyed to leave no
    // counter for the next case.
    Destroy(counter->object()->transform()->root()->object());
    RunFrames(1);
  }
}

TEST_F(Locks, EndTheLevelWhenTheMovesRunOutAsTheCountDownEnds) {
  const Ref<CanvasMove> counter = Counter(1);
  lock = MakeLock(50);
  lock->UpdateValue(1);
  RunFrames(2);
  EXPECT_TRUE(lock->active);
  // One unit takes 0.05 s to show, so the moves run out while the count down is still under way.
  counter->setNumberOfMove(0);
  RunFrames(1);
  EXPECT_EQ(Shown(), "49");
  EXPECT_FALSE(lock->active);

  // Only a granted revive makes the lock active again, and it keeps the 49 it had.
  lock->OnRevive(false);
  EXPECT_FALSE(lock->active);
  lock->OnRevive(true);
  EXPECT_TRUE(lock->active);
  EXPECT_EQ(lock->value, 49);
}

TEST_F(Locks, EndTheLevelAtRestOnlyInSurvival) {
  Counter(0);
  lock = MakeLock(50);
  RunFrames(5);
  EXPECT_TRUE(lock->active);
  // With no count down running, zero moves alone did not end the level; this switch does so on the
  // next frame.
  GlobalVariables::instance()->survivalModeActivation = true;
  RunFrames(1);
  EXPECT_FALSE(lock->active);
  GlobalVariables::instance()->survivalModeActivation = false;
}

TEST_F(Locks, LetTheirPiecesGoAndHideOnceTheyHaveFallenInAStack) {
  flags->TRANSITIONS_->value = true;
  lock = MakeLock(5);
  const std::vector<Ref<HingeJoint2D>> joints = lock->GetAllInChildren<HingeJoint2D>();
  ASSERT_EQ(joints.size(), 10u);
  lock->UpdateValue(5);
  RunSeconds(0.5);
  ASSERT_TRUE(lock->opened);
  // Nine bodies hang on ten joints, and breaking clears the connected body of each joint. The
  // pieces sit on layer 14 at first, return to layer 0, then fall before the whole lock is hidden.
  ASSERT_EQ(lock->_rigidbodies2D.size(), 9u);
  for (const Ref<HingeJoint2D>& joint : joints) EXPECT_FALSE(joint->connectedBody());
  EXPECT_EQ(lock->_rigidbodies2D.front()->object()->layer(), 14);
  EXPECT_FALSE(lock->lockInGame->transform()->IsChildOf(lock->transform()));

  RunSeconds(2);
  EXPECT_EQ(lock->_rigidbodies2D.front()->object()->layer(), 0);
  EXPECT_TRUE(lock->object()->activeSelf());
  RunSeconds(1.5);
  EXPECT_EQ(lock->_rigidbodies2D.back()->gravityScale(), -5);
  RunSeconds(2);
  EXPECT_FALSE(lock->object()->activeSelf());
}

TEST_F(Locks, KeepTheirPiecesInPlaceInASingleSection) {
  lock = MakeLock(5);
  // The fixture left the transition flags off, so even after two breaks the lock stays visible and
  // its pieces get no gravity.
  lock->BreakRope();
  lock->BreakRope();
  RunSeconds(3);
  EXPECT_TRUE(lock->object()->activeSelf());
  for (const Ref<Body2D>& body : lock->_rigidbodies2D) {
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_EQ(body->object()->layer(), 0);
  }
}

TEST_F(Locks, TakeTheGoldLookOnTheTopSection) {
  lock = MakeLock(5);
  lock->UpdateMaterial(true);
  const std::vector<Ref<RopePart>> parts = lock->GetAllInChildren<RopePart>();
  ASSERT_EQ(parts.size(), 8u);
  EXPECT_EQ(lock->ropeParts.size(), 8u);
  for (MeshRenderer* renderer : lock->GetAllInChildren<MeshRenderer>()) {
    // Only renderers with these two names are expected to change material; others in the template
    // are passed over.
    if (renderer->object()->name() == "Mesh" || renderer->object()->name() == "Shackle") {
      EXPECT_EQ(renderer->sharedMaterial(), lock->ropeMaterialGold);
    }
  }
  lock->UpdateMaterial(false);
  EXPECT_EQ(lock->GetInChildren<MeshRenderer>()->sharedMaterial(), lock->ropeMaterialGrey);
}

}  // namespace
}  // namespace zeppit
