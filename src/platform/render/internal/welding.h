#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace platform {

/// The indices of the points, gathered into those that lie at one place but for rounding.
std::vector<std::vector<int>> GroupByPosition(std::span<const Vector3> points);

/// Visits each triangle whose corners all exist. A mesh that is being rebuilt list by list may hold others.
template <class Visit>
void ForEachTriangle(std::span<const int> indices, size_t vertexCount, Visit visit) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto exists = [&](size_t corner) { return static_cast<size_t>(indices[i + corner]) < vertexCount; };
    if (exists(0) && exists(1) && exists(2)) visit(indices[i], indices[i + 1], indices[i + 2]);
  }
}

}  // namespace platform
