#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// Counts coins as earned in the level, and puts them in the wallet a second later, while their icons fly.
void EarnCoins(int amount);

/// Earns coins, and flies up to 50 icons of `iconScale` for them from a place in the world to the coin counter, over
/// the moves counter when there is one. `onLanded` runs once they have landed, or at once when none can fly.
void PayCoinsFrom(Vector3 worldPosition, int amount, float iconScale, Callback<> onLanded = {});

}  // namespace zeppit
