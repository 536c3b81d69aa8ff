#pragma once

#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/vector.h"

namespace platform::physics {

inline b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// Where a collider's space lies in that of its body, which has no scale.
struct Frame {
  Vector2 Apply(Vector2 point) const { return origin + x * point.x + y * point.y; }
  /// The same but for the rounding that a moving body leaves in its transform.
  bool Resembles(const Frame& other) const;

  Vector2 x = kRight2;
  Vector2 y = kUp2;
  Vector2 origin = kZero2;
};

/// Turns a collider's shapes into Box2D's, leaving out any that Box2D would abort on.
class ShapeBuilder {
 public:
  explicit ShapeBuilder(const Frame& frame) : frame_(frame) {}

  void AddCircle(float radius);
  void AddBox(Vector2 size);
  void AddCapsule(Vector2 size);
  void AddConvex(std::span<const Vector2> corners);

  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;

 private:
  void PlaceCircle(Vector2 center, float radius);
  void PlaceConvex(std::vector<Vector2> corners);

  Frame frame_;
};

}  // namespace platform::physics
