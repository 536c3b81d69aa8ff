#pragma once

#include "geometry/spawn/outline_spawner.h"

namespace zeppit {

/// Scatters points inside a closed curve, evenly but at random. Its layer masks count only when they are positive.
class PoissonDiscSpawner : public OutlineSpawner {
 public:
  static void Describe(Type<PoissonDiscSpawner>& type);

  /// Fresh points inside `bezierPath` (by default the curve on its own object), in its own space.
  std::vector<Vector3> GetPositionsInsidePolygon();
  /// Points at least `radius` apart, in the space of `parent` (by default its own); also kept in `pointList`.
  std::vector<Vector3> GetPositionsInsidePolygon(BezierCurve* bezier, float radius, Transform* parent);
  bool IsRaycast3D() const { return useRaycastToSpawn && !use2DRaycast; }

  /// With `useRaycastToSpawn`: a point must lie on a 2D collider of `layersToSpawn`, and avoids 2D colliders.
  bool use2DRaycast = false;

 private:
  std::vector<Vector3> Candidates(const Rect& box, float spacing) const override;
  std::optional<Vector3> Place(Vector3 world) const override;
  bool Accepts2D(Vector2 world) const;
};

}  // namespace zeppit
