#pragma once

#include "geometry/curves/bezier_curve.h"

namespace zeppit {

/// Places its own object at a distance along a curve, with offsets. The curve's local frame becomes the object's local
/// one, so the object belongs under an object placed as the curve's.
class PrefabAlongCurve : public Component {
 public:
  static void Describe(Type<PrefabAlongCurve>& type);

  /// `groundScale` widens the sideways offset.
  void UpdatePrefabPosition(float groundScale);
  void Init(float d, float s);

  Ref<BezierCurve> bezierCurve;
  float distance = 0.0f;
  float normalShift = 0.0f;
  /// Along the curve's right, times the ground's scale.
  float deltaXPosition = 0.0f;
  /// Added to `distance`.
  float deltaZPosition = 0.0f;
  /// Euler degrees, after the curve's own turn.
  Vector3 localRotation = kZero;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
