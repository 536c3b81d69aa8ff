// The shipped levels, played from an empty save by the bot, one after another, as a new player meets them.
#include <set>

#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

constexpr int kLevels = 20;
constexpr int kMostAttempts = 3;

class ShippedLevels : public Playtest {};

TEST_F(ShippedLevels, TheFirstTwentyAreEachWonWithinThreeAttemptsAndNeverRepeatASection) {
  Do("until phase waiting 60");
  std::set<std::string> seen;
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_EQ(Field("level"), level);
    for (const Ref<Level>& section : GameManager::instance->_levels) {
      EXPECT_TRUE(seen.insert(section->name()).second) << "level " << level << " repeats " << section->name();
    }
    int attempts = 1;
    while (!ErrorOf("win").empty()) {
      ASSERT_LT(attempts, kMostAttempts) << "level " << level << " was lost " << attempts << " times";
      Do("advance");
      ++attempts;
    }
    Do("advance");
  }
  EXPECT_EQ(Field("level"), kLevels + 1);
  EXPECT_EQ(Field("faults"), 0);
}

}  // namespace
}  // namespace zeppit
