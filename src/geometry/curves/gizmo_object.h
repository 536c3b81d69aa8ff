#pragma once

#include "platform/runtime.h"

namespace zeppit {

class BezierCurve;

enum class GIZMO_TYPE { SPHERE, WIRE_SPERE, CUBE, WIRE_CUBE, DISC, WIRE_DISC };

/// The settings of a marker shape, for those who lay out levels.
class GizmoObject : public Component {
 public:
  static void Describe(Type<GizmoObject>& type);

  /// The kinds that use `radius`, discs too.
  bool IsGizmoSphere() const;
  /// The kinds that use `cubeSize`.
  bool IsGizmoCube() const;
  /// The kinds that use `normal`.
  bool IsGizmoDisc() const;
  /// The marker, at `pos` + `center` in the object's space, for this frame.
  void DrawGizmo() const;

  GIZMO_TYPE gizmoType = GIZMO_TYPE::SPHERE;
  bool drawGizmoInPlayMode = false;
  float radius = 0.2f;
  Vector3 cubeSize = kOne;
  Vector3 normal = kUp;
  Vector3 center;
  Color color = ColorFromBytes(255, 235, 4);
  bool hideGizmo = false;
  Vector3 pos;

 private:
  /// Drawn while the guides are on, or always with `drawGizmoInPlayMode`; never with `hideGizmo`.
  void LateInFrame() override;
};

enum class SNAP_TYPE { NONE, START, END };

/// Marks an object as belonging at the start or the end of a curve.
class BezierStartEndPos : public GizmoObject {
 public:
  static void Describe(Type<BezierStartEndPos>& type);

  Ref<BezierCurve> bezierCurve;
  SNAP_TYPE autoSnap = SNAP_TYPE::NONE;
  bool snapPosition = true;
  bool snapRotation = true;
};

}  // namespace zeppit
