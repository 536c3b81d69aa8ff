/*
 * Tests boxes against the six planes taken from a world-to-clip matrix.
 */
#pragma once

#include <algorithm>
#include <array>

#include "platform/math/shapes.h"

namespace platform {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      // Inside, -w <= x <= w, so both w + x and w - x are at least 0.
      sides_[2 * axis] = rows[3] + rows[axis];
      sides_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  bool Meets(const Bounds& box) const {
    return std::ranges::all_of(sides_, [&](Vector4 side) {
      // The corner furthest inwards decides, so a box just outside an edge may still pass.
      return Dot(Vector3(side), box.center) + side.w + Dot(glm::abs(Vector3(side)), box.extents()) >= 0;
    });
  }

 private:
  std::array<Vector4, 6> sides_;
};

}  // namespace platform
