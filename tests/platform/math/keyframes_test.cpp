/*
 * Checks curves and gradients at points whose values can be worked out by hand.
 */
#include "platform/math/keyframes.h"

#include <gtest/gtest.h>

#include "platform/math/scalar.h"

namespace platform {
namespace {

TEST(Keyframes, TangentsShapeTheWayBetweenKeys) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  // A quarter of the way, 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
  // The tangents 0 and 4 are the slopes of x² at 0 and 2, so the curve follows it exactly.
  const Curve square{{{0, 0, 0, 0}, {2, 4, 4, 4}}};
  EXPECT_FLOAT_EQ(square.Evaluate(1.5f), 2.25f);
  // An infinite tangent holds the value until the next key.
  const Curve step{{{0, 1, 0, kInfinity}, {1, 5}}};
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
  EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Keyframes, WrapBeyondTheEnds) {
  Curve curve;
  for (const Keyframe& key : {Keyframe{3, 9}, Keyframe{1, 0}, Keyframe{3, 4}}) curve.AddKey(key);
  EXPECT_EQ(curve.Evaluate(0), 0);
  // The second key at time 3 has replaced the first, so the end value is 4.
  EXPECT_EQ(curve.Evaluate(3.5f), 4);
  curve.wrap = Curve::Wrap::Loop;
  // The keys span 2 units, so 3.5 loops to 1.5; ping-pong turns it back to 2.5.
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1);
  curve.wrap = Curve::Wrap::PingPong;
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 3);
}

TEST(Keyframes, GradientsBlendOrStep) {
  Gradient gradient = Gradient::Between(kClear, kWhite);
  EXPECT_EQ(gradient.Evaluate(0.5f), WithAlpha(kGray, 0.5f));
  EXPECT_EQ(gradient.Evaluate(-1), kClear);
  gradient.stepped = true;
  EXPECT_EQ(gradient.Evaluate(0.1f), kWhite);
}

}  // namespace
}  // namespace platform
