// What stands between the player and a level, and the presses that clear it away: `advance` presses on until a level
// is ready, and `win` and `lose` close what stands over the level before they play.
#pragma once

#include <optional>
#include <string>

#include "playtest/touches.h"

namespace zeppit {

/// Where the bot's first touch starts a level: the middle of the lower half of the screen, where no button sits.
inline constexpr Vector2 kPlayArea{0.5f, 0.75f};

/// What a touch on the play area of the level that is up would land on in its place, as the path of that object; empty
/// when the touch would reach the level, or when no level is up.
std::string WhatStandsOverTheLevel();

/// A level is up and has not ended, nothing covers the screen and nothing stands over the level: it waits for its
/// first tap, or it is already in play (one that starts without a tap, or one that the player left a panel over).
bool LevelIsReady();

/// The button to press now, if any: a way on that plays no video, or the home screen's play button when no level is
/// up, which sets `homeward`.
std::optional<ReachableButton> NextPress(bool& homeward);

}  // namespace zeppit
