/*
 * Builds Box2D shapes from circles, boxes, capsules and convex outlines. The Add methods carry the
 * measures through the frame into the body's space, and the Place methods check the results before
 * storing them, so a shape that is too small or unusable leaves nothing in the lists.
 */
#include "platform/physics/internal/shape_builder.h"

#include "platform/physics/internal/checks.h"

namespace platform::physics {

namespace {

// These limits apply after scaling, so a collider shrunk far enough loses its shapes.
constexpr float kLeastRadius = 1e-4f;
constexpr float kLeastEdge = 1e-3f;
constexpr float kLeastArea = 1e-5f;

// Positive for counter-clockwise corners, and zero for fewer than three.
float SignedArea(const std::vector<Vector2>& corners) {
  float twice = 0.0f;
  for (size_t i = 2; i < corners.size(); ++i) twice += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return twice / 2.0f;
}

/// Drops the corners that are too near the one before, or that do not turn left.
void DropNeedlessCorners(std::vector<Vector2>& corners) {
  for (size_t i = 0; i < corners.size() && corners.size() >= 3;) {
    const Vector2 in = corners[i] - corners[(i + corners.size() - 1) % corners.size()];
    const Vector2 out = corners[(i + 1) % corners.size()] - corners[i];
    if (Length(in) >= kLeastEdge && Cross(in, out) > 0.0f) {
      ++i;
    } else {
      corners.erase(corners.begin() + i);
      // A removal changes the edges of its neighbours, so all corners are checked again. The loop
      // may stop at two corners, which the area check in PlaceConvex then drops.
      i = 0;
    }
  }
}

}  // namespace

// The axes are compared relative to their length, to about 3 parts in 100,000, and the origin to
// about 0.0003 units.
bool Frame::Resembles(const Frame& other) const {
  const auto same = [](Vector2 a, Vector2 b) { return SquaredLength(a - b) <= 1e-9f * SquaredLength(a); };
  return same(x, other.x) && same(y, other.y) && SquaredLength(origin - other.origin) < 1e-7f;
}

void ShapeBuilder::AddCircle(float radius) {
  // A circle stays round under uneven scale and takes the larger: radius 0.5 with axes of 2 and 3
  // gives 1.5.
  PlaceCircle(frame_.origin, radius * std::max(Length(frame_.x), Length(frame_.y)));
}

void ShapeBuilder::AddBox(Vector2 size) {
  const Vector2 half = size / 2.0f;
  AddConvex(std::array{-half, Vector2(half.x, -half.y), half, Vector2(-half.x, half.y)});
}

void ShapeBuilder::AddCapsule(Vector2 size) {
  Vector2 along = frame_.x * size.x / 2.0f;
  Vector2 across = frame_.y * size.y / 2.0f;
  // The longer side is chosen after scaling. An unscaled size of (1, 3) gives a radius of 0.5 and
  // circles one unit above and below the center.
  if (Length(across) > Length(along)) std::swap(along, across);
  const float radius = Length(across);
  const Vector2 shaft = along - Normalized(along) * radius;
  const Vector2 center = frame_.origin;
  PlaceCircle(center - shaft, radius);
  if (Length(shaft) < kLeastEdge) return;
  PlaceCircle(center + shaft, radius);
  // Box2D wraps a polygon in a skin, which would stand proud of the round ends.
  const Vector2 side = Perpendicular(Normalized(along)) * std::max(radius - b2_polygonRadius, radius / 2.0f);
  PlaceConvex({center - shaft - side, center + shaft - side, center + shaft + side, center - shaft + side});
}

void ShapeBuilder::AddConvex(std::span<const Vector2> corners) {
  std::vector<Vector2> placed;
  for (const Vector2& corner : corners) placed.push_back(frame_.Apply(corner));
  PlaceConvex(std::move(placed));
}

void ShapeBuilder::PlaceCircle(Vector2 center, float radius) {
  if (!IsUsable(center) || !IsUsable(radius) || radius < kLeastRadius) return;
  b2CircleShape& circle = circles.emplace_back();
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
}

// Expects a convex outline with no more corners than b2_maxPolygonVertices, the length of Box2D's
// arrays.
void ShapeBuilder::PlaceConvex(std::vector<Vector2> corners) {
  if (!std::ranges::all_of(corners, [](Vector2 corner) { return IsUsable(corner); })) return;
  // A mirroring scale turns the corners clockwise, and the later steps need them
  // counter-clockwise.
  if (SignedArea(corners) < 0.0f) std::ranges::reverse(corners);
  DropNeedlessCorners(corners);
  if (SignedArea(corners) < kLeastArea) return;

  // Filled in by hand: b2PolygonShape::Set welds corners by rules of its own, and aborts if too few are left.
  b2PolygonShape& polygon = polygons.emplace_back();
  polygon.m_count = static_cast<int32>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    // Normal i belongs to the edge from corner i to the next and has to point outward.
    polygon.m_normals[i] = ToBox2D(-Perpendicular(Normalized(corners[(i + 1) % corners.size()] - corners[i])));
  }
  b2MassData mass;
  polygon.ComputeMass(&mass, 1.0f);
  polygon.m_centroid = mass.center;
}

}  // namespace platform::physics
