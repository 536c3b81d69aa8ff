// The shipped levels, played by the bot one after another, as a new player meets them.
#include <set>

#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

constexpr int kMostAttempts = 3;

/// A run of levels: the first starts from an empty save, a later one from a save that has just reached its first
/// level. The shipped run is the whole forty in one go, as a new player meets them, wallet, boosters and all.
struct Stretch {
  int first;
  int last;
};

class ShippedLevels : public Playtest, public testing::WithParamInterface<Stretch> {};

TEST_P(ShippedLevels, AreEachWonWithinThreeAttemptsAndNeverRepeatASection) {
  const auto [first, last] = GetParam();
  if (first > 1) {
    Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nuntil button PLAY 60\nclick Play", first));
  }
  Do("until phase waiting 60");
  std::set<std::string> seen;
  for (int level = first; level <= last; ++level) {
    ASSERT_EQ(Field("level"), level);
    for (const Ref<Level>& section : GameManager::instance->_levels) {
      EXPECT_TRUE(seen.insert(section->name()).second) << "level " << level << " repeats " << section->name();
    }
    int attempts = 1;
    for (std::string error = ErrorOf("win"); !error.empty(); error = ErrorOf("win")) {
      ASSERT_EQ(Field("phase"), "lost") << "level " << level << ": " << error;
      ASSERT_LT(attempts, kMostAttempts) << "level " << level << " was lost " << attempts << " times";
      Do("advance");
      ++attempts;
    }
    Do("advance");
  }
  EXPECT_EQ(Field("level"), last + 1);
  EXPECT_EQ(Field("faults"), 0);
}

// The colour merge raises every lock by two fifths from level 21 on, with the same moves: the balloons that merge on
// their way up, and the ones that come to rest short of the lock, must not make the bot spend its moves for nothing.
class ColourMergeLevels : public Playtest {};

TEST_F(ColourMergeLevels, AreEachWonWithinFiveAttempts) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 91");
  for (const char* booster : {"FREEZE", "SHRINK", "STEEL"}) Do(fmt::format("pref int RaveloBoosterTuto{} 1", booster));
  Do(R"(sdk '{"publisher": {"records": {"ABTestList": {"MERGE_COLOR": true}}}}')");
  for (int level = 91; level <= 93; ++level) {
    int attempts = 0;
    std::string error = "not played yet";
    while (!error.empty() && attempts < 5) {
      Do("advance");
      ASSERT_EQ(Field("level"), level);
      error = ErrorOf("win");
      ++attempts;
    }
    EXPECT_EQ(error, "") << "level " << level << " was lost " << attempts << " times";
  }
  EXPECT_EQ(Field("faults"), 0);
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevels, testing::Values(Stretch{1, 40}),
                         [](const testing::TestParamInfo<Stretch>& info) {
                           return fmt::format("From{}To{}", info.param.first, info.param.last);
                         });

}  // namespace
}  // namespace zeppit
