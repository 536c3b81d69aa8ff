#pragma once

#include <optional>
#include <span>

#include "platform/math/vector.h"

namespace platform {

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// The smallest rectangle round the points; all zeros when there are none.
  static Rect Around(std::span<const Vector2> points);

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  /// The low edges are inside, the high ones outside.
  bool Contains(Vector2 point) const;
  /// Touching is not overlapping.
  bool Overlaps(const Rect& other) const;
  /// The shared area, of size zero when there is none.
  Rect Intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;

  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct Ray {
  Vector3 PointAt(float distance) const { return origin + direction * distance; }

  Vector3 origin = kZero;
  Vector3 direction = kForward;  ///< Of length 1.
};

/// An axis-aligned box.
struct Bounds {
  static Bounds FromMinMax(Vector3 min, Vector3 max);
  /// The smallest box round the points; all zeros when there are none.
  static Bounds Around(std::span<const Vector3> points);

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }

  /// The surface counts as inside, here and in Intersects.
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(Vector3 point) const;
  /// How far along the ray the box begins; 0 from inside.
  std::optional<float> Raycast(const Ray& ray) const;
  /// The box round this one's transformed corners.
  Bounds Transformed(const Matrix4& matrix) const;
  /// Grows just enough to hold the point or box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  bool operator==(const Bounds&) const = default;

  Vector3 center = kZero;
  Vector3 size = kZero;
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
  /// The normal is that of Cross(b - a, c - a); zero for points in a line.
  static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

  /// Positive on the side that the normal points to.
  float SignedDistance(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;
  /// How far along the ray the plane is; none when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const;

  Vector3 normal = kUp;  ///< Of length 1.
  float distance = 0.0f;
};

}  // namespace platform
