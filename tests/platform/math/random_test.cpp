/*
 * Checks that a seed repeats its sequence and that ranges keep to their ends.
 */
#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(RandomNumbers, ASeedFixesTheSequence) {
  Random random(0);
  // These literal values pin the generator itself: a change of algorithm fails here even if it is
  // repeatable.
  EXPECT_EQ(random.NextBits(), 0xe220a839u);
  EXPECT_EQ(random.NextBits(), 0x6e789e6au);
  random.Seed(0);
  EXPECT_EQ(random.NextBits(), 0xe220a839u);
}

TEST(RandomNumbers, RangesExcludeTheFarEndAndMayBeReversed) {
  Random random(1);
  std::set<int> upwards;
  std::set<int> downwards;
  for (int draw = 0; draw < 200; ++draw) {
    upwards.insert(random.Range(-1, 2));
    // The second argument is the one left out, also when it is the lower: 2, 1 and 0 can come, -1
    // cannot.
    downwards.insert(random.Range(2, -1));
    ASSERT_NEAR(random.Range(5.0f, 3.0f), 4.0f, 1.0f);
    ASSERT_NEAR(Length(random.OnUnitSphere()), 1.0f, 1e-5f);
  }
  EXPECT_EQ(upwards, (std::set{-1, 0, 1}));
  EXPECT_EQ(downwards, (std::set{0, 1, 2}));
  EXPECT_EQ(random.Range(7, 7), 7);
}

}  // namespace
}  // namespace platform
