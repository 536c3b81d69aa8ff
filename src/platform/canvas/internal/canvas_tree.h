// What drawing, touches and visibility all need to know about the tree under a canvas.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"

namespace platform::canvas {

/// The shown canvases that have a place of their own in the order, back to front within each mode.
std::vector<const Canvas*> Layers();

/// The enabled components of one object that act on its whole tree.
struct TreeRules {
  static TreeRules Of(const Transform& transform);

  /// Whether a walk of `layer` leaves this tree out, because it is hidden or a layer of its own.
  bool LeavesOut(const Canvas& layer) const;

  const Canvas* canvas = nullptr;  // enabled or not
  const CanvasGroup* group = nullptr;
  bool masks = false;
};

/// The state of the groups above a layer's own object.
GroupState GroupsAbove(const Canvas& layer);

/// The line of sight through a screen point, in the space of that canvas's world positions.
Ray RayThrough(const Canvas& canvas, Vector2 screen);
/// Where a ray meets the plane of a transform, in the transform's space.
std::optional<Vector2> Intersect(const Ray& ray, const Transform& transform);

}  // namespace platform::canvas
