#pragma once

#include <memory>

#include "platform/runtime.h"

namespace zeppit::spline {

/// A point that a spline passes through, with the frame and size that pieces take there.
struct SplineNode {
  static void Describe(Type<SplineNode>& type);

  SplineNode() = default;
  SplineNode(Vector3 position, Vector3 direction) : position(position), direction(direction) {}

  // Each setter raises `Changed` only when the value really differs.
  void setPosition(Vector3 value);
  void setDirection(Vector3 value);
  void setUp(Vector3 value);
  void setScale(Vector2 value);
  void setRoll(float value);

  /// In the spline object's space.
  Vector3 position;
  /// Where the outgoing handle lies, as a point; the incoming one is its mirror image through `position`.
  Vector3 direction;
  Vector3 up = kUp;
  /// Across the curve: the first scales a piece's local z, the second its local y.
  Vector2 scale = kOne2;
  /// Degrees about the curve.
  float roll = 0.0f;
  /// Raised with this node after a change.
  Signal<SplineNode*> Changed;
};

using SplineNodePtr = std::shared_ptr<SplineNode>;

}  // namespace zeppit::spline
