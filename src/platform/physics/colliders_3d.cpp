/*
 * Answers ray, closest-point and bounds queries for box, sphere and mesh colliders in world space.
 * Each answer is worked out from the transform and the collider's fields at the time of the call,
 * so nothing here has to be refreshed after a move. Boxes are treated as three pairs of faces,
 * spheres through their bounds, and meshes triangle by triangle through TrianglesOf, which makes a
 * mesh query cost time in proportion to its triangles.
 */
#include <glm/gtx/closest_point.hpp>
#include <glm/gtx/component_wise.hpp>

#include "platform/physics/internal/world_3d.h"
#include "platform/render/mesh.h"

namespace platform {

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(MeshCollider);

namespace {

/// Three corners in the world, clockwise from the front.
struct Triangle {
  // The edges are normalized before the cross product, so its length depends on the angle between
  // them and not on their size; a tiny triangle is not mistaken for one without area.
  Vector3 Normal() const { return Normalized(Cross(Normalized(b - a), Normalized(c - a))); }

  /// Whether a point of its plane is inside it.
  bool Holds(Vector3 point, Vector3 normal) const {
    const auto inside = [&](Vector3 from, Vector3 to) {
      // With a unit edge and a unit normal this is the distance from the edge line, positive on
      // the inner side. The small tolerance lets a point on an edge shared by two triangles count
      // as inside rather than fall between them.
      return Dot(Cross(Normalized(to - from), point - from), normal) >= -1e-5f;
    };
    return inside(a, b) && inside(b, c) && inside(c, a);
  }

  Vector3 ClosestPoint(Vector3 point) const {
    const Vector3 normal = Normal();
    const Vector3 onPlane = point - normal * Dot(point - a, normal);
    if (Holds(onPlane, normal)) return onPlane;
    // The projection lies outside, so the nearest point must be on one of the edges.
    return std::ranges::min({glm::closestPointOnLine(point, a, b), glm::closestPointOnLine(point, b, c),
                             glm::closestPointOnLine(point, c, a)},
                            {}, [point](Vector3 onEdge) { return SquaredLength(onEdge - point); });
  }

  Vector3 a, b, c;
};

/// The triangles that have an area.
std::vector<Triangle> TrianglesOf(const MeshCollider& collider) {
  std::vector<Triangle> triangles;
  if (!collider.sharedMesh) return triangles;
  const Matrix4& matrix = collider.transform()->localToWorld();
  // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding.
  // Swapping the last two corners below keeps the normals on the front side, on which both mesh
  // queries depend.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
  const std::vector<int> indices = collider.sharedMesh->triangles();
  const auto corner = [&](size_t i) { return TransformPoint(matrix, collider.sharedMesh->vertices().at(indices[i])); };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Triangle triangle{corner(i), corner(mirrored ? i + 2 : i + 1), corner(mirrored ? i + 1 : i + 2)};
    if (triangle.Normal() != kZero) triangles.push_back(triangle);
  }
  return triangles;
}

}  // namespace

void Collider3D::Describe(Type<Collider3D>& type) {
  type.WakesFirst().Field("isTrigger", &Collider3D::isTrigger).Field("material", &Collider3D::material);
}

Bounds Collider3D::bounds() const { return localBounds().Transformed(transform()->localToWorld()); }

void Collider3D::WhenEnabled() { physics::World3D::Get().colliders.Add(this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider3D>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

// Finds where the ray has entered all three pairs of faces and where it first leaves one. For a
// box of extents 1 at the origin and a ray from x = -3 along +x, it enters at (-1 + 3) / 1 = 2 and
// leaves at 4, so the hit is at 2 with a normal along -x.
std::optional<RayHit> BoxCollider::Raycast(const Ray& ray) const {
  const physics::OrientedBox box = physics::BoxOf(*this);
  RayHit hit{.distance = -kInfinity};
  float leaves = kInfinity;
  for (int i = 0; i < 3; ++i) {
    const float start = Dot(ray.origin - box.center, box.axes[i]);
    const float speed = Dot(ray.direction, box.axes[i]);
    // Parallel to this pair of faces, the ray either stays between them, and the pair sets no
    // limit, or never gets there. This also avoids dividing by almost nothing.
    if (std::abs(speed) < 1e-8f) {
      if (std::abs(start) > box.extents[i]) return std::nullopt;
      continue;
    }
    const float nearFace = -Sign(speed) * box.extents[i];
    if (const float enters = (nearFace - start) / speed; enters > hit.distance) {
      hit.distance = enters;
      hit.normal = box.axes[i] * -Sign(speed);
    }
    leaves = std::min(leaves, (-nearFace - start) / speed);
  }
  // A negative entry means that the ray starts inside the box or beyond it; entering after leaving
  // means that it passes by.
  if (hit.distance < 0.0f || hit.distance > leaves) return std::nullopt;
  hit.point = ray.PointAt(hit.distance);
  return hit;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  const physics::OrientedBox box = physics::BoxOf(*this);
  // A vector times the matrix gives its components along the box's axes; these are clamped and
  // turned back into the world. A point inside comes back unchanged.
  return box.center + box.axes * glm::clamp((point - box.center) * box.axes, -box.extents, box.extents);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider3D>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

Bounds SphereCollider::bounds() const {
  // The greatest scale keeps the ball round: radius 0.5 under a scale of (1, -3, 2) gives a world
  // radius of 1.5. Raycast and ClosestPoint read that radius back as extents().x.
  const float scale = glm::compMax(glm::abs(transform()->worldScale()));
  return {transform()->TransformPoint(center), Vector3(2.0f * std::abs(radius) * scale)};
}

std::optional<RayHit> SphereCollider::Raycast(const Ray& ray) const {
  const Bounds ball = bounds();
  // Counts as a distance only if the direction has length 1. For a ball of radius 1 whose centre
  // is 5 ahead and 0.6 aside, the squared half chord is 1 - 0.36 = 0.64, and the hit is at 5 - 0.8
  // = 4.2.
  const float toNearest = Dot(ball.center - ray.origin, ray.direction);
  const float squaredHalfChord =
      ball.extents().x * ball.extents().x - SquaredLength(ray.PointAt(toNearest) - ball.center);
  if (squaredHalfChord < 0.0f) return std::nullopt;
  const float distance = toNearest - std::sqrt(squaredHalfChord);
  if (distance < 0.0f) return std::nullopt;
  return RayHit{nullptr, ray.PointAt(distance), Normalized(ray.PointAt(distance) - ball.center), distance};
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
  const Bounds ball = bounds();
  return ball.center + ClampLength(point - ball.center, ball.extents().x);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider3D>().Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

std::optional<RayHit> MeshCollider::Raycast(const Ray& ray) const {
  // The bounds are tried first because TrianglesOf transforms the whole mesh.
  if (!bounds().Raycast(ray)) return std::nullopt;
  std::optional<RayHit> nearest;
  for (const Triangle& triangle : TrianglesOf(*this)) {
    const Vector3 normal = triangle.Normal();
    const float speed = Dot(ray.direction, normal);
    // Triangles seen from behind or edge-on are passed over, so the division below never meets a
    // zero speed.
    if (speed >= 0.0f) continue;
    const float distance = Dot(triangle.a - ray.origin, normal) / speed;
    if (distance < 0.0f || (nearest && distance >= nearest->distance)) continue;
    if (triangle.Holds(ray.PointAt(distance), normal))
      nearest = RayHit{nullptr, ray.PointAt(distance), normal, distance};
  }
  return nearest;
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const {
  Vector3 closest(kInfinity);
  // Only a convex mesh can hold a point inside: there, being behind the plane of every triangle is
  // enough. Otherwise the answer lies on the surface, and without a mesh it stays at infinity.
  bool inside = convex && sharedMesh && bounds().Contains(point);
  for (const Triangle& triangle : TrianglesOf(*this)) {
    const Vector3 candidate = triangle.ClosestPoint(point);
    if (SquaredLength(candidate - point) < SquaredLength(closest - point)) closest = candidate;
    if (Dot(point - triangle.a, triangle.Normal()) > 0.0f) inside = false;
  }
  return inside ? point : closest;
}

Bounds MeshCollider::localBounds() const { return sharedMesh ? sharedMesh->bounds() : Bounds{}; }

}  // namespace platform
