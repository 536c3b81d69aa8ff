#pragma once

#include <vector>

#include "platform/math/random.h"

namespace platform {

/// Random points that fill the rectangle from the origin to `size`, no two closer than `spacing` (Bridson's method).
/// None unless the size and the spacing are positive and finite.
std::vector<Vector2> SamplePoissonDisc(Vector2 size, float spacing, Random& random = Random::Shared());

}  // namespace platform
