/*
 * Checks that sampled points keep their spacing, stay in the rectangle and leave no large gaps,
 * and that unusable sizes give no points.
 */
#include "platform/polygon/poisson_disc.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PoissonDisc, FillsTheRectangleWithoutCrowding) {
  Random random(3);
  const std::vector<Vector2> points = SamplePoissonDisc({6, 4}, 0.5f, random);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i], glm::clamp(points[i], kZero2, Vector2(6, 4)));
    for (size_t j = 0; j < i; ++j) ASSERT_GE(Distance(points[i], points[j]), 0.5f);
  }
  for (int probe = 0; probe < 100; ++probe) {
    const Vector2 spot{random.Range(0.0f, 6.0f), random.Range(0.0f, 4.0f)};
    // Probes allow 1.5 times the spacing; a spot farther from every point would show a hole.
    EXPECT_TRUE(std::ranges::any_of(points, [&](Vector2 point) { return Distance(point, spot) < 0.75f; }));
  }
}

TEST(PoissonDisc, GivesNothingForUnusableSizes) {
  EXPECT_TRUE(SamplePoissonDisc({1, 1}, 0).empty());
  EXPECT_TRUE(SamplePoissonDisc({1, -1}, 1).empty());
  EXPECT_TRUE(SamplePoissonDisc({NAN, 1}, 1).empty());
  // No two places in a unit square are 5 apart, so one point remains.
  EXPECT_EQ(SamplePoissonDisc({1, 1}, 5).size(), 1u);
}

}  // namespace
}  // namespace platform
