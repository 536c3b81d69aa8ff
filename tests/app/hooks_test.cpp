#include "framework/game/hooks.h"

#include <array>

#include <gtest/gtest.h>

namespace zeppit {
namespace {

/// Whether the game has put a call of its own where the table had its stand-in.
template <class Signature>
bool Filled(const std::function<Signature>& entry, const std::function<Signature>& standIn) {
  return entry && entry.target_type() != standIn.target_type();
}

// A hook left as it was answers as if that part of the game were missing, and nothing else would notice.
TEST(Hooks, TheGameAnswersEveryOne) {
  const Hooks standIns;
  const Hooks& game = hooks();
  const std::array entries{
      std::pair{"forcedLevel", Filled(game.forcedLevel, standIns.forcedLevel)},
      std::pair{"despawnAllPools", Filled(game.despawnAllPools, standIns.despawnAllPools)},
      std::pair{"poolParent", Filled(game.poolParent, standIns.poolParent)},
      std::pair{"animOutTextComboCount", Filled(game.animOutTextComboCount, standIns.animOutTextComboCount)},
      std::pair{"setMenuCanvasEnabled", Filled(game.setMenuCanvasEnabled, standIns.setMenuCanvasEnabled)},
      std::pair{"unsubscribeTapAnywhereButtons",
                Filled(game.unsubscribeTapAnywhereButtons, standIns.unsubscribeTapAnywhereButtons)},
      std::pair{"showAgainVideo", Filled(game.showAgainVideo, standIns.showAgainVideo)},
      std::pair{"pageIdx3", Filled(game.pageIdx3, standIns.pageIdx3)},
      std::pair{"coinsEarned", Filled(game.coinsEarned, standIns.coinsEarned)},
      std::pair{"dailyGiftTime", Filled(game.dailyGiftTime, standIns.dailyGiftTime)},
  };
  static_assert(sizeof(Hooks) == entries.size() * sizeof(std::function<void()>), "a hook is missing from this list");
  for (const auto& [name, filled] : entries) EXPECT_TRUE(filled) << name << " is left to its stand-in";
}

}  // namespace
}  // namespace zeppit
