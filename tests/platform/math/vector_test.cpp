/*
 * Checks the scalar, vector, rotation, matrix and shape functions, mostly where a plain formula
 * would fail: zero lengths, opposite directions, angles across 360 degrees and values beyond the
 * range of int. Results that carry rounding are compared with a tolerance, and the others exactly.
 */
#include "platform/math/vector.h"

#include "platform/math/shapes.h"
#include "support/near.h"

namespace platform {
namespace {

TEST(Scalars, HalvesRoundToEvenAndConversionsSaturate) {
  // Both 2.5 and 3.5 go to the even neighbour, so the results are 2 and 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
  EXPECT_EQ(TruncateToInt(-1.9f), -1);
  // Converting NaN or an out-of-range float to int is undefined in C++, so these must be caught
  // before the cast.
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(-1e30), std::numeric_limits<int>::min());
}

TEST(Scalars, WrapNegativeValuesAndTakeTheShorterTurn) {
  EXPECT_EQ(Repeat(-1, 4), 3);
  // Past the end the value runs back: 5 is 1 beyond 4, which gives 3.
  EXPECT_EQ(PingPong(5, 4), 3);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // From 10 to 350 the shorter turn is -20 degrees, and half of it ends at 0.
  EXPECT_EQ(LerpAngle(10, 350, 0.5f), 0);
  EXPECT_EQ(MoveTowardsAngle(10, 350, 5), 5);
}

TEST(Vectors, DegenerateInputGivesZeroAndNeverNaN) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(Project(kOne, kZero), kZero);
  EXPECT_EQ(Angle(kZero, kUp), 0);
  EXPECT_EQ(MoveTowards(kOne, kOne, 0), kOne);
  // A scale of zero has no inverse; the result must map points to zero instead of dividing by it.
  EXPECT_EQ(TransformPoint(Inverse(Compose(kOne, kIdentity, kZero)), kOne), kZero);
  // These two lines fix the tolerance of Near between 9e-6 and 2e-5.
  EXPECT_TRUE(Near(kZero, Vector3(9e-6f, 0, 0)));
  EXPECT_FALSE(Near(kZero, Vector3(2e-5f, 0, 0)));
}

TEST(Vectors, SignedAnglesIgnoreRoundingNoise) {
  const Vector2 direction(0.3f, 0.7f);
  // Scaling by 3.3 rounds each component, which must not show as a tiny angle; the last check
  // keeps a true 0.01 degrees visible.
  EXPECT_EQ(SignedAngle(direction, direction * 3.3f), 0);
  EXPECT_EQ(SignedAngle(direction, direction * -3.3f), 180);
  EXPECT_FLOAT_EQ(SignedAngle(kUp2, kRight2), -90);
  EXPECT_NEAR(SignedAngle(direction, RotatedBy(direction, 0.01f)), 0.01f, 1e-4f);
}

TEST(Vectors, SmoothDampArrivesWithoutOvershootOrSpeeding) {
  float position = 0;
  float velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const float next = SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.0f, 6);
    ASSERT_LE(next, 10);
    // A top speed of 6 allows 0.1 per frame at 60 frames a second; the extra 0.001 leaves room for
    // rounding.
    ASSERT_LE(next - position, 6.001f / 60);
    position = next;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(Rotations, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_TRUE(IsNear(Rotate(Euler(0, 90, 0), kForward), kRight));
  // The turn about z takes right to up, then the turn about x takes up to forward.
  EXPECT_TRUE(IsNear(Rotate(Euler(90, 0, 90), kRight), kForward));
  EXPECT_TRUE(IsNear(Rotate(Euler(90, 90, 0), kUp), kRight));
  EXPECT_EQ(Rotate(Quaternion(0, 0, 0, 0), kOne), kOne);
}

TEST(Rotations, EulerAnglesReadBackAlsoAtThePoles) {
  EXPECT_TRUE(IsNear(EulerAngles(Euler(20, 130, -40)), {20, 130, 320}, 1e-3f));
  EXPECT_TRUE(IsNear(EulerAngles(Euler(0, 0, 360)), kZero));
  for (const Vector3& angles : {Vector3(90, 30, 10), Vector3(-90, 30, 10), Vector3(170, 200, 300)}) {
    // At x = ±90 the y and z turns share an axis, so several triples describe one rotation. The
    // rotations are therefore compared, not the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.01f);
  }
}

TEST(Rotations, HandleOppositeParallelAndTinyDirections) {
  for (const Vector3& direction : {kUp, kRight, kBack, Normalized(Vector3(1, 2, 3))}) {
    // Opposite directions fix no axis of rotation, so a perpendicular one has to be chosen.
    EXPECT_TRUE(IsNear(Rotate(FromToRotation(direction, -direction), direction), -direction));
    EXPECT_TRUE(IsNear(Rotate(FromToRotation(kUp * 5.0f, direction), kUp), direction));
    EXPECT_TRUE(IsNear(Rotate(LookRotation(direction), kForward), direction));
  }
  // The hint is not perpendicular to the view. Without its part along kRight, (0, 0, -1) remains,
  // which is kBack.
  EXPECT_TRUE(IsNear(Rotate(LookRotation(kRight, {1, 0, -1}), kUp), kBack));
  EXPECT_TRUE(IsNear(Rotate(AngleAxis(90, {0, 0, 1e-6f}), kRight), kUp));
  EXPECT_EQ(LookRotation(kZero), kIdentity);
  EXPECT_EQ(AngleAxis(90, kZero), kIdentity);
}

TEST(Rotations, BlendByTheShorterArc) {
  EXPECT_TRUE(Near(Lerp(Euler(0, 0, 10), Euler(0, 0, 350), 0.5f), kIdentity));
  // From 10 to 290 the shorter way is -80 degrees; a quarter of it leads from 10 to -10.
  EXPECT_TRUE(Near(Slerp(Euler(0, 0, 10), Euler(0, 0, 290), 0.25f), Euler(0, 0, -10)));
  EXPECT_TRUE(Near(RotateTowards(kIdentity, Euler(0, 270, 0), 30), Euler(0, -30, 0)));
}

TEST(Matrices, ScaleThenRotateThenMove) {
  const Matrix4 matrix = Compose({5, 0, 0}, Euler(0, 0, 90), {2, -3, 1});
  // Right is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (5, 2, 0).
  EXPECT_TRUE(IsNear(TransformPoint(matrix, kRight), {5, 2, 0}));
  EXPECT_TRUE(IsNear(TransformPoint(Inverse(matrix), {5, 2, 0}), kRight));
  EXPECT_TRUE(IsNear(ScaleOf(matrix, Euler(0, 0, 90)), {2, -3, 1}));
  // The quarter turn swaps the scales 2 and 3, and the negative one still gives a positive size.
  EXPECT_TRUE(IsNear(Bounds{kZero, kOne}.Transformed(matrix).size, {3, 2, 1}));
}

TEST(Shapes, RaysHitOnlyWhatLiesAhead) {
  const Bounds box{{0, 0, 5}, {2, 2, 2}};
  // The box is 2 deep about z = 5, so its near face is at 4.
  EXPECT_EQ(box.Raycast({kZero, kForward}), 4.0f);
  EXPECT_FALSE(box.Raycast({kZero, kBack}));
  EXPECT_FALSE(box.Raycast({{2, 0, 0}, kForward}));
  // The normal has length 3, which must not change the distance of 2.
  const Plane floor = Plane::FromNormalAndPoint({0, 3, 0}, {0, -2, 0});
  EXPECT_EQ(floor.Raycast({kZero, kDown}), 2.0f);
  EXPECT_FALSE(floor.Raycast({kZero, kUp}));
  EXPECT_FALSE(floor.Raycast({kZero, kRight}));
}

TEST(Shapes, RectanglesOwnTheirLowEdges) {
  const Rect rect{0, 0, 2, 2};
  EXPECT_TRUE(rect.Contains({0, 0}));
  EXPECT_FALSE(rect.Contains({2, 1}));
  EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));
  // The second rectangle spans x 1 to 6 and y -1 to 1, which leaves a unit square.
  EXPECT_EQ(rect.Intersection({1, -1, 5, 2}), (Rect{1, 0, 1, 1}));
}

}  // namespace
}  // namespace platform
