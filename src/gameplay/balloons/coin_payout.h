#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// Counts coins as earned in the level, and puts them in the wallet a second later, while their icons fly.
void EarnCoins(int amount);

/// Earns coins, and flies small icons for them from a place in the world. There must be a moves counter.
void PayCoinsFrom(Vector3 worldPosition, int amount);

}  // namespace zeppit
