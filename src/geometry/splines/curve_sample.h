#pragma once

#include "platform/runtime.h"

namespace zeppit::spline {

/// One vertex of a mesh that is bent along a curve.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

/// A point of a curve piece with its frame.
struct CurveSample {
  CurveSample() = default;
  CurveSample(Vector3 location, Vector3 tangent, Vector3 up, Vector2 scale, float roll, float distanceInCurve,
              float timeInCurve);

  /// Looks along the tangent, its up turned by the roll; worked out once.
  Quaternion Rotation() const;
  /// Between the two, with `t` clamped to 0..1.
  static CurveSample Lerp(const CurveSample& a, const CurveSample& b, float t);
  /// Puts a vertex whose local x runs along the curve here: its z goes across the curve and its y up.
  MeshVertex GetBent(const MeshVertex& vert) const;

  Vector3 location;
  Vector3 tangent;
  Vector3 up;
  Vector2 scale = kOne2;
  float roll = 0.0f;          ///< Degrees.
  float distanceInCurve = 0;  ///< From the piece's start.
  float timeInCurve = 0;      ///< 0 to 1.

 private:
  mutable Quaternion rotation = kIdentity;
};

}  // namespace zeppit::spline
