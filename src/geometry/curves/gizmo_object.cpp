/*
 * Draws a marker shape at an object each frame and describes its settings to content. LateInFrame
 * decides whether to draw, and DrawGizmo turns the settings into one call of the Gizmos functions,
 * which break the shape into lines. BezierStartEndPos inherits that drawing and adds the settings
 * that tie a marker to a curve.
 */
#include "geometry/curves/gizmo_object.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/gizmos.h"

namespace zeppit {

REGISTER_TYPE(GizmoObject);
REGISTER_TYPE(BezierStartEndPos);

void GizmoObject::Describe(Type<GizmoObject>& type) {
  type.Field("gizmoType", &GizmoObject::gizmoType)
      .Field("drawGizmoInPlayMode", &GizmoObject::drawGizmoInPlayMode)
      .Field("radius", &GizmoObject::radius)
      .Field("cubeSize", &GizmoObject::cubeSize)
      .Field("normal", &GizmoObject::normal)
      .Field("center", &GizmoObject::center)
      .Field("color", &GizmoObject::color)
      .Field("hideGizmo", &GizmoObject::hideGizmo)
      .Field("pos", &GizmoObject::pos);
}

bool GizmoObject::IsGizmoSphere() const {
  return gizmoType == GIZMO_TYPE::SPHERE || gizmoType == GIZMO_TYPE::WIRE_SPERE || IsGizmoDisc();
}

bool GizmoObject::IsGizmoCube() const { return gizmoType == GIZMO_TYPE::CUBE || gizmoType == GIZMO_TYPE::WIRE_CUBE; }
bool GizmoObject::IsGizmoDisc() const { return gizmoType == GIZMO_TYPE::DISC || gizmoType == GIZMO_TYPE::WIRE_DISC; }

// The object's transform places the marker and turns the disc's normal, but radius and cubeSize
// are passed on unchanged. Scaling the object therefore moves an offset marker without resizing
// it, and cubes stay aligned to the world axes.
void GizmoObject::DrawGizmo() const {
  const Vector3 at = transform()->TransformPoint(pos + center);
  const Vector3 facing = transform()->TransformDirection(normal);
  switch (gizmoType) {
    case GIZMO_TYPE::SPHERE:
      Gizmos::DrawSphere(at, radius, color);
      break;
    case GIZMO_TYPE::WIRE_SPERE:
      Gizmos::DrawWireSphere(at, radius, color);
      break;
    case GIZMO_TYPE::CUBE:
      Gizmos::DrawCube(at, cubeSize, color);
      break;
    case GIZMO_TYPE::WIRE_CUBE:
      Gizmos::DrawWireCube(at, cubeSize, color);
      break;
    case GIZMO_TYPE::DISC:
      Gizmos::DrawDisc(at, facing, radius, color);
      break;
    case GIZMO_TYPE::WIRE_DISC:
      Gizmos::DrawWireDisc(at, facing, radius, color);
      break;
  }
}

void GizmoObject::LateInFrame() {
  // hideGizmo wins over both other switches.
  if (!hideGizmo && (Gizmos::shown() || drawGizmoInPlayMode)) DrawGizmo();
}

void BezierStartEndPos::Describe(Type<BezierStartEndPos>& type) {
  // Base brings in the marker's own fields, so content can set them here too.
  type.Base<GizmoObject>()
      .Field("bezierCurve", &BezierStartEndPos::bezierCurve)
      .Field("autoSnap", &BezierStartEndPos::autoSnap)
      .Field("snapPosition", &BezierStartEndPos::snapPosition)
      .Field("snapRotation", &BezierStartEndPos::snapRotation);
}

}  // namespace zeppit
