/*
 * Tests and combines rectangles, boxes, planes and rays. Rect stores a corner and a size, Bounds a
 * centre and a size, so both go through FromMinMax whenever a result is worked out from corners.
 * Rect treats its high edges as outside, whereas Bounds counts its whole surface as inside.
 */
#include "platform/math/shapes.h"

#include <algorithm>

namespace platform {
namespace {

template <typename Shape, typename Point>
Shape ShapeAround(std::span<const Point> points) {
  if (points.empty()) return {};
  // Starting from the first point rather than from zero keeps the origin out of the result.
  Point low = points.front();
  Point high = low;
  for (const Point& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Shape::FromMinMax(low, high);
}

}  // namespace

Rect Rect::Around(std::span<const Vector2> points) { return ShapeAround<Rect>(points); }

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
}

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 low = glm::max(min(), other.min());
  // Without an overlap both corners are `low`, so the size is zero and not negative.
  return FromMinMax(low, Overlaps(other) ? glm::min(max(), other.max()) : low);
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
Bounds Bounds::Around(std::span<const Vector3> points) { return ShapeAround<Bounds>(points); }
bool Bounds::Contains(Vector3 point) const { return Intersects({point, kZero}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }

// Cuts the ray to the stretch between each pair of faces and keeps what the three have in common.
// For a box from (1, -1, -1) to (3, 1, 1) and a ray from the origin along +x, enter is 1 and leave
// is 3, so the result is 1. A box behind the ray makes leave negative, below the starting enter of
// 0.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
  const Vector3 toLow = min() - ray.origin;
  const Vector3 toHigh = max() - ray.origin;
  float enter = 0.0f;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces misses unless it starts between them; dividing by zero could
    // give NaN here.
    if (ray.direction[axis] == 0.0f) {
      if (toLow[axis] > 0.0f || toHigh[axis] < 0.0f) return std::nullopt;
      continue;
    }
    const float first = toLow[axis] / ray.direction[axis];
    const float second = toHigh[axis] / ray.direction[axis];
    // A negative direction meets the high face first, hence the min and max.
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Bounds result{TransformPoint(matrix, center), kZero};
  // Adds up the absolute extent of each transformed edge, which avoids visiting eight corners. A
  // quarter turn about z takes size (2, 4, 0) to (4, 2, 0).
  for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
  return result;
}

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, kZero}); }

// A box of size zero still counts as a point, so growing a default Bounds keeps the origin inside.
void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point) {
  const Vector3 unit = Normalized(normal);
  // Normal (0, 2, 0) through (0, 3, 0) gives the unit normal (0, 1, 0) and distance -3.
  return {unit, -Dot(unit, point)};
}

Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c) { return FromNormalAndPoint(Cross(b - a, c - a), a); }
float Plane::SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
Vector3 Plane::ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float along = -SignedDistance(ray.origin) / Dot(ray.direction, normal);
  // A parallel ray divides by zero, and isfinite rejects both the infinity and the NaN of a ray
  // lying in the plane.
  return std::isfinite(along) && along >= 0.0f ? std::optional(along) : std::nullopt;
}

}  // namespace platform
