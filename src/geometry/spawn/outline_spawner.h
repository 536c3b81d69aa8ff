#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class BezierCurve;

/// What the spawners that fill a closed curve with points have in common.
class OutlineSpawner : public Component {
 public:
  static void Describe(Type<OutlineSpawner>& type);

  /// The even-odd test. A bottom edge is inside and a top edge outside; the last point need not repeat the first.
  static bool ContainsPoint(std::span<const Vector2> polyPoints, Vector2 p);
  /// Drops z.
  static std::vector<Vector2> ConvertArray(std::span<const Vector3> points);

  Ref<BezierCurve> bezierPath;
  float radiusBetweenPoints = 1.0f;
  /// The last result, in the space of `parentTransform`.
  std::vector<Vector3> pointList;
  float minimumRadius = 0.05f;
  /// Drops each point onto `layersToSpawn`.
  bool useRaycastToSpawn = false;
  /// The ray starts this far back from the point.
  Vector3 raycastDirection{0.0f, -10.0f, 0.0f};
  int layersToSpawn = 0;
  /// A collider of these layers within `radiusToTest` rejects a point.
  int layersToAvoid = 0;
  float radiusToTest = 0.25f;
  Ref<Transform> parentTransform;
  /// The points are marked in this colour while the guides are on.
  Color gizmoColor{1.0f, 1.0f, 0.0f, 0.5f};

  /// A small ring on each point of `pointList`, for this frame.
  void DrawGizmos() const;

 protected:
  /// Refills `pointList`. A missing curve or a flat outline gives no points and leaves the list as it was.
  std::vector<Vector3> FillOutline(BezierCurve* bezier, float spacing, Transform* parent);
  std::optional<Vector3> DropOntoSurface(Vector3 world) const;
  bool IsNearAvoidedCollider(Vector3 world) const;

 private:
  /// Points that cover the outline's box, in the curve's space.
  virtual std::vector<Vector3> Candidates(const Rect& box, float spacing) const = 0;
  /// Where in the world a candidate inside the outline ends up; none when it is rejected.
  virtual std::optional<Vector3> Place(Vector3 world) const = 0;

 protected:
  void LateInFrame() override;
};

}  // namespace zeppit
