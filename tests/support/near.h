#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/math/vector.h"

namespace platform {

/// For EXPECT_TRUE: says where both points are when they are too far apart.
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, expected.x, expected.y, expected.z);
}

}  // namespace platform
