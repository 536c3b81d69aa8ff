/*
 * Checks that a throwing step run by Guarded adds one fault and that its exception goes no
 * further.
 */
#include "platform/device/log.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Log, OnlyWhatAGuardedStepThrowsCountsAsAFault) {
  Log::Error("an ordinary error, number {}", 1);
  Guarded("a quiet step", [] {});
  EXPECT_EQ(Log::faults(), 0);
  Guarded("a failing step", [] { throw std::runtime_error("broken"); });
  EXPECT_EQ(Log::faults(), 1);
}

}  // namespace platform
