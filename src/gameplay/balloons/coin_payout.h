#pragma once

#include "framework/events/channels.h"
#include "platform/runtime.h"

namespace zeppit {

/// Counts coins as earned in the level, and puts them in the wallet, which shows them a second later, once their
/// icons have flown.
void EarnCoins(int amount);

/// Raises a pickup's collect-coin channel once a coin, so that its listeners count them as earned in the level. By the
/// moves rule the level's end does not pay the level's own coins, so there whatever the raises counted goes into the
/// wallet a second later, as every other coin of play does.
void EarnCoinsThrough(LHGameEvent* channel, int coins);

/// Earns coins, and flies up to 50 icons of `iconScale` for them from a place in the world to the coin counter, over
/// the moves counter when there is one. `onLanded` runs once they have landed, or at once when none can fly.
void PayCoinsFrom(Vector3 worldPosition, int amount, float iconScale, Callback<> onLanded = {});

}  // namespace zeppit
