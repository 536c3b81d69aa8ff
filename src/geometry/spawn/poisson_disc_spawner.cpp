/*
 * Fills an outline with randomly scattered points that keep a minimum spacing. The base class's
 * `FillOutline` drives the work: it calls `Candidates` for samples over the outline's box, then
 * `Place` for those inside. `Place` settles each point by a 2D test, a 3D drop or no move at all,
 * depending on the raycast flags and layer masks.
 */
#include "geometry/spawn/poisson_disc_spawner.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

#include "geometry/curves/bezier_curve.h"
#include "platform/physics/physics_2d.h"
#include "platform/polygon/poisson_disc.h"

namespace zeppit {

REGISTER_TYPE(PoissonDiscSpawner);
[[maybe_unused]] static const bool kCheckedPoissonDiscSpawner =
    platform::CheckWritten<PoissonDiscSpawner>(&GeometryLimits::CheckNumbersOf<PoissonDiscSpawner>);

void PoissonDiscSpawner::Describe(Type<PoissonDiscSpawner>& type) {
  type.Base<OutlineSpawner>().Field("use2DRaycast", &PoissonDiscSpawner::use2DRaycast);
}

std::vector<Vector3> PoissonDiscSpawner::GetPositionsInsidePolygon() {
  // Written back to the field, so the guides use the raised spacing too; the other overload raises
  // only its argument.
  radiusBetweenPoints = std::max(radiusBetweenPoints, minimumRadius);
  if (!bezierPath) bezierPath = GetComponent<BezierCurve>();
  // `FillOutline` has already filled the list; assigning its result also empties the list when the
  // fill was refused.
  pointList = GetPositionsInsidePolygon(bezierPath, radiusBetweenPoints, transform());
  return pointList;
}

std::vector<Vector3> PoissonDiscSpawner::GetPositionsInsidePolygon(BezierCurve* bezier, float radius,
                                                                   Transform* parent) {
  return FillOutline(bezier, std::max(radius, minimumRadius), parent);
}

std::vector<Vector3> PoissonDiscSpawner::Candidates(const Rect& box, float spacing) const {
  std::vector<Vector3> candidates;
  // The sampler is given only a size, so its points are moved to the box's corner.
  for (const Vector2& point : SamplePoissonDisc(box.size(), spacing))
    candidates.push_back(ToVector3(box.min() + point));
  return candidates;
}

std::optional<Vector3> PoissonDiscSpawner::Place(Vector3 world) const {
  if (useRaycastToSpawn && layersToSpawn < 0) return std::nullopt;
  // The 2D branch ends here: the point keeps its z, and the 3D avoidance test below is not
  // reached.
  if (useRaycastToSpawn && use2DRaycast) return Accepts2D(ToVector2(world)) ? std::optional(world) : std::nullopt;
  // With no layer to land on, a point stays where it is, as it does in 2D.
  const std::optional<Vector3> placed = IsRaycast3D() && layersToSpawn > 0 ? DropOntoSurface(world) : world;
  return placed && layersToAvoid > 0 && IsNearAvoidedCollider(*placed) ? std::nullopt : placed;
}

bool PoissonDiscSpawner::Accepts2D(Vector2 world) const {
  if (layersToSpawn > 0 && !Physics2D::OverlapPoint(world, layersToSpawn)) return false;
  return layersToAvoid <= 0 || !Physics2D::OverlapCircle(world, radiusToTest, layersToAvoid);
}

}  // namespace zeppit
