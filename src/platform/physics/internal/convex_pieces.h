#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace platform::physics {

/// Cuts the inside of an outline, which may cross itself, into counter-clockwise convex pieces of at most `mostCorners`
/// corners. None for an outline without area.
std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, size_t mostCorners);

}  // namespace platform::physics
