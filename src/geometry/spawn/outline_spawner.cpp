/*
 * Turns a closed curve into a list of points inside it. `FillOutline` flattens the curve into its
 * own space, asks the derived class for `Candidates` over the bounding box, drops those outside
 * the outline, and hands the rest to `Place` as world positions. What `Place` accepts is stored in
 * `pointList`, in the space of `parentTransform`, so the two belong together: `DrawGizmos` reads
 * them back as a pair.
 */
#include "geometry/spawn/outline_spawner.h"

#include "geometry/curves/content_limits.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/gizmos.h"
#include "platform/physics/physics_3d.h"

namespace zeppit {
namespace {

constexpr float kDropRayLength = 100.0f;

std::vector<Vector2> OutlineOf(BezierCurve& curve) {
  // A pooled balloon has moved since its curve last looked.
  curve.UpdateTransformMatrix();
  // The points arrive in world space and go back through the curve's own matrix, so the outline
  // shares a space with the candidates that `FillOutline` tests.
  std::vector<Vector3> points = curve.GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION);
  for (Vector3& point : points) point = TransformPoint(curve.worldToLocalMatrix, point);
  return OutlineSpawner::ConvertArray(points);
}

}  // namespace

void OutlineSpawner::Describe(Type<OutlineSpawner>& type) {
  type.Field("bezierPath", &OutlineSpawner::bezierPath)
      .Field("radiusBetweenPoints", &OutlineSpawner::radiusBetweenPoints)
      .Field("pointList", &OutlineSpawner::pointList)
      .Field("minimumRadius", &OutlineSpawner::minimumRadius)
      .Field("useRaycastToSpawn", &OutlineSpawner::useRaycastToSpawn)
      .Field("raycastDirection", &OutlineSpawner::raycastDirection)
      .Field("layersToSpawn", &OutlineSpawner::layersToSpawn)
      .Field("layersToAvoid", &OutlineSpawner::layersToAvoid)
      .Field("radiusToTest", &OutlineSpawner::radiusToTest)
      .Field("parentTransform", &OutlineSpawner::parentTransform)
      .Field("gizmoColor", &OutlineSpawner::gizmoColor);
}

void OutlineSpawner::DrawGizmos() const {
  const Transform& space = parentTransform ? *parentTransform : *transform();
  // A fifth of the spacing, but no smaller than `minimumRadius`: spacing 1 gives 0.2, while
  // spacing 0.1 would give 0.02 and gets the default 0.05.
  const float radius = std::max(minimumRadius, radiusBetweenPoints * 0.2f);
  for (const Vector3& point : pointList) {
    Gizmos::DrawWireDisc(space.TransformPoint(point), space.TransformDirection(kBack), radius, gizmoColor);
  }
}

void OutlineSpawner::LateInFrame() {
  if (Gizmos::shown()) DrawGizmos();
}

bool OutlineSpawner::ContainsPoint(std::span<const Vector2> polyPoints, Vector2 p) {
  bool inside = false;
  for (size_t i = 0; i < polyPoints.size(); ++i) {
    const Vector2& a = polyPoints[i];
    const Vector2& b = i == 0 ? polyPoints.back() : polyPoints[i - 1];
    // Strict on one side only, so a corner level with `p` is not counted twice. A level edge never
    // passes, which keeps the division below from dividing by zero.
    const bool spansHeight = (a.y <= p.y) != (b.y <= p.y);
    if (spansHeight && p.x < (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::vector<Vector2> OutlineSpawner::ConvertArray(std::span<const Vector3> points) {
  return {points.begin(), points.end()};
}

std::vector<Vector3> OutlineSpawner::FillOutline(BezierCurve* bezier, float spacing, Transform* parent) {
  if (!bezier) return {};
  parentTransform = parent ? parent : transform();
  const std::vector<Vector2> outline = OutlineOf(*bezier);
  const Rect box = Rect::Around(outline);
  if (box.width == 0.0f || box.height == 0.0f) return {};
  // Each candidate costs a test against the outline, and maybe a ray.
  if (!(static_cast<double>(box.width) * box.height / (static_cast<double>(spacing) * spacing) <=
        GeometryLimits::kMost)) {
    Log::Error("{}: points {} apart fill the {} by {} outline with too many; space them wider.", object()->path(),
               spacing, box.width, box.height);
    return {};
  }

  // Cleared only after the checks, so a refused fill returns nothing but keeps the earlier points.
  pointList.clear();
  for (const Vector3& candidate : Candidates(box, spacing)) {
    if (!ContainsPoint(outline, ToVector2(candidate))) continue;
    if (const std::optional<Vector3> placed = Place(bezier->transform()->TransformPoint(candidate))) {
      pointList.push_back(parentTransform->InverseTransformPoint(*placed));
    }
  }
  return pointList;
}

std::optional<Vector3> OutlineSpawner::DropOntoSurface(Vector3 world) const {
  // With the default direction the ray starts 10 above the point and ends 90 below it.
  const Ray ray{world - raycastDirection, Normalized(raycastDirection)};
  const std::optional<RayHit> hit = Physics3D::Raycast(ray, kDropRayLength, layersToSpawn);
  return hit ? std::optional(hit->point) : std::nullopt;
}

bool OutlineSpawner::IsNearAvoidedCollider(Vector3 world) const {
  return !Physics3D::OverlapSphere(world, radiusToTest, layersToAvoid).empty();
}

}  // namespace zeppit
