/*
 * Works out the frame of a curve point and carries mesh vertices into it. GetBent scales and rolls
 * a vertex in the cross-section, then turns it by Rotation and adds the location. Rotation keeps
 * its first result other than identity, so a later change to tangent, up or roll does not reach
 * it.
 */
#include "geometry/splines/curve_sample.h"

namespace zeppit::spline {

CurveSample::CurveSample(Vector3 location, Vector3 tangent, Vector3 up, Vector2 scale, float roll,
                         float distanceInCurve, float timeInCurve)
    : location(location),
      tangent(tangent),
      up(up),
      scale(scale),
      roll(roll),
      distanceInCurve(distanceInCurve),
      timeInCurve(timeInCurve) {}

Quaternion CurveSample::Rotation() const {
  // Identity doubles as the mark for "not worked out yet", so a frame that really is identity is
  // computed again at every call.
  if (rotation == kIdentity) {
    const Vector3 rolledUp = zeppit::Rotate(AngleAxis(roll, kForward), up);
    const Vector3 upVector = Cross(tangent, Normalized(Cross(rolledUp, tangent)));
    rotation = LookRotation(tangent, upVector);
  }
  return rotation;
}

CurveSample CurveSample::Lerp(const CurveSample& a, const CurveSample& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {zeppit::Lerp(a.location, b.location, t),
          Normalized(zeppit::Lerp(a.tangent, b.tangent, t)),
          zeppit::Lerp(a.up, b.up, t),
          zeppit::Lerp(a.scale, b.scale, t),
          std::lerp(a.roll, b.roll, t),
          std::lerp(a.distanceInCurve, b.distanceInCurve, t),
          std::lerp(a.timeInCurve, b.timeInCurve, t)};
}

MeshVertex CurveSample::GetBent(const MeshVertex& vert) const {
  MeshVertex bent = vert;
  // The vertex's own x is dropped, because the sample already stands for that place along the
  // curve.
  bent.position = {0.0f, vert.position.y * scale.y, vert.position.z * scale.x};
  const Quaternion rolled = AngleAxis(roll, kRight);
  bent.position = zeppit::Rotate(rolled, bent.position);
  bent.normal = zeppit::Rotate(rolled, bent.normal);
  bent.position.x = 0.0f;
  const Quaternion q = Rotation() * Euler(0.0f, -90.0f, 0.0f);
  bent.position = zeppit::Rotate(q, bent.position) + location;
  bent.normal = zeppit::Rotate(q, bent.normal);
  return bent;
}

}  // namespace zeppit::spline
