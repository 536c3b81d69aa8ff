// What particles and ribbons share.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/transform.h"

namespace platform {

/// The length in the world of one of the transform's own units, across the screen's plane.
inline float UnitOf(const Transform& transform) {
  return (Length(transform.TransformVector(kRight)) + Length(transform.TransformVector(kUp))) / 2;
}

inline Color TintOf(const std::shared_ptr<Material>& material) { return material ? material->color() : kWhite; }

}  // namespace platform
