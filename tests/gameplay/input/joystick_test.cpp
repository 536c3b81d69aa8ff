/*
 * Feeds gestures straight into the touch channels and records the moves that the joystick and the
 * swipe reader report. The joystick fixture subscribes first, enables touch and lets a frame pass
 * before any gesture. The swipe fixture leaves its reader idle until a test says that the level
 * has started. Both fixtures count reports, which exposes double subscriptions as well as missing
 * ones.
 */
#include "gameplay/input/joystick.h"
#include "platform/input/touch.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Joystick : RuntimeTest {
  Joystick() : RuntimeTest("joystick") {
    stick = Spawn("template: Joystick")->GetComponent<LHJoystickInterface>();
    stick->onMove.Subscribe(nullptr, [this](Vector2 move) { moves.push_back(move); });
    stick->EnableTouch();
    // The smoothing needs a frame's time.
    RunFrames(1);
  }
  void SwipeTo(Vector2 from, Vector2 to) {
    // The start gesture has to come first, because the stick measures the swipe from the point it
    // records there. The fields are the position, the movement and the starting point.
    Touch::start().Raise(Gesture{from, kZero2, from});
    Touch::swipe().Raise(Gesture{to, to - from, from});
  }
  Ref<LHJoystickInterface> stick;
  std::vector<Vector2> moves;
};

TEST_F(Joystick, IsStillInItsDeadZoneAndFullSpeedPastItsRing) {
  stick->settings->joystickMode = JOYSTICK_MODE::STATIC;
  const Vector2 centre{300, 300};
  SwipeTo(centre, centre + Vector2(stick->deadSize * 0.5f, 0));
  ASSERT_EQ(moves.size(), 1u);
  // Inside the dead zone a move is still reported, but it is zero.
  EXPECT_EQ(moves.back(), kZero2);
  // Three ring sizes away the move is still of length 1, so distance past the ring adds no speed.
  SwipeTo(centre, centre + Vector2(0, stick->joystickSize * 3));
  EXPECT_NEAR(glm::length(moves.back()), 1, 1e-5f);
  EXPECT_NEAR(moves.back().y, 1, 1e-5f);
  EXPECT_EQ(stick->startPosition, centre);
}

TEST_F(Joystick, DragsItsRingOnceTheFingerStraysPastTheDragDistance) {
  stick->settings->joystickMode = JOYSTICK_MODE::DRAG;
  const Vector2 centre{300, 300};
  // The ring trails the finger by the drag distance. If that were 80, the finger would be at 480
  // and the ring's centre at 480 - 80 = 400, which is 100 past the start.
  const float far = stick->dragSize + 100;
  SwipeTo(centre, centre + Vector2(far, 0));
  EXPECT_NEAR(stick->startPosition.x, centre.x + 100, 1e-3f);
  EXPECT_NEAR(glm::length(moves.back()), 1, 1e-5f);
}

TEST_F(Joystick, EnablingTwiceStillReportsEachMoveOnce) {
  // The fixture has already enabled touch, so this is the second time; the single DisableTouch
  // below must undo both.
  stick->EnableTouch();
  SwipeTo({100, 100}, {150, 100});
  EXPECT_EQ(moves.size(), 1u);
  stick->DisableTouch();
  SwipeTo({100, 100}, {150, 100});
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(Joystick, SettingsAreBroughtBackIntoRange) {
  struct Case {
    float joystick, drag, dead;
    float wantJoystick, wantDrag, wantDead;
  };
  // Sizes are held between 0.001 and 1, and the dead zone ends 0.001 under the joystick radius if
  // it reaches it: 0.1 against 0.055 becomes 0.054, and 0.05 against 0.05 becomes 0.049.
  for (const Case& c : {Case{0.055f, 0.135f, 0.1f, 0.055f, 0.135f, 0.054f}, Case{0, -1, 0, 0.001f, 0.001f, 0},
                        Case{2, 3, 0.5f, 1, 1, 0.5f}, Case{0.05f, 0.1f, 0.05f, 0.05f, 0.1f, 0.049f}}) {
    LHJoystickSettings settings;
    settings.joystickRadius = c.joystick;
    settings.dragRadius = c.drag;
    settings.deadRadius = c.dead;
    settings.Validate();
    EXPECT_FLOAT_EQ(settings.joystickRadius, c.wantJoystick);
    EXPECT_FLOAT_EQ(settings.dragRadius, c.wantDrag);
    EXPECT_NEAR(settings.deadRadius, c.wantDead, 1e-6f);
  }
}

struct Swipes : RuntimeTest {
  Swipes() : RuntimeTest("joystick") {
    reader = Spawn("components: [SwipeControlSystem]")->GetComponent<SwipeControlSystem>();
    reader->onMove.Subscribe(nullptr, [this](Vector2) { ++moves; });
    RunFrames(1);
  }
  Ref<SwipeControlSystem> reader;
  int moves = 0;
};

TEST_F(Swipes, AreReportedOnlyWhileALevelIsPlayedAndNotAfterTheReaderIsGone) {
  Touch::swipe().Raise(Gesture{{10, 0}, {10, 0}});
  EXPECT_EQ(moves, 0);
  reader->OnGameHasStarted(true);
  // A repeated start must not subscribe again, or the next swipe would count twice.
  reader->OnGameHasStarted(true);
  Touch::swipe().Raise(Gesture{{10, 0}, {10, 0}});
  EXPECT_EQ(moves, 1);
  reader->OnGameHasStarted(false);
  Touch::swipe().Raise(Gesture{{10, 0}, {10, 0}});
  EXPECT_EQ(moves, 1);
  reader->OnGameHasStarted(true);
  // Destroyed while still listening, so its removal has to end the subscription.
  Destroy(reader->object());
  RunFrames(1);
  Touch::swipe().Raise(Gesture{{10, 0}, {10, 0}});
  EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace zeppit
