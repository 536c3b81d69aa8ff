/*
 * Places an object on a curve by distance, once before the first frame and again whenever Init or
 * UpdatePrefabPosition is called. Changing a field alone moves nothing until one of those calls.
 */
#include "geometry/curves/prefab_along_curve.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

namespace zeppit {

REGISTER_TYPE(PrefabAlongCurve);
[[maybe_unused]] static const bool kCheckedPrefabAlongCurve =
    platform::CheckWritten<PrefabAlongCurve>(&GeometryLimits::CheckNumbersOf<PrefabAlongCurve>);

void PrefabAlongCurve::Describe(Type<PrefabAlongCurve>& type) {
  type.Field("bezierCurve", &PrefabAlongCurve::bezierCurve)
      .Field("distance", &PrefabAlongCurve::distance)
      .Field("normalShift", &PrefabAlongCurve::normalShift)
      .Field("deltaXPosition", &PrefabAlongCurve::deltaXPosition)
      .Field("deltaZPosition", &PrefabAlongCurve::deltaZPosition)
      .Field("localRotation", &PrefabAlongCurve::localRotation);
  type.Operation("UpdatePrefabPosition", &PrefabAlongCurve::UpdatePrefabPosition)
      .Operation("Init", &PrefabAlongCurve::Init);
}

Routine PrefabAlongCurve::BeforeFirstFrame() {
  // A ground scale of 1 leaves the sideways offset as written.
  UpdatePrefabPosition(1.0f);
  co_return;
}

void PrefabAlongCurve::Init(float d, float s) {
  distance = d;
  normalShift = s;
  UpdatePrefabPosition(1.0f);
}

void PrefabAlongCurve::UpdatePrefabPosition(float groundScale) {
  if (!bezierCurve) return;
  bezierCurve->Init(false);
  // Keeps the sum on the curve: with a length of 10, a distance of 9 and a shift of 3, the object
  // stands at 10.
  const float d = std::clamp(distance + deltaZPosition, 0.0f, bezierCurve->totalCurveLength);
  const BezierPosPtr sample = bezierCurve->GetBezierPointFastLerpAt(d, false);
  if (!sample) return;
  transform()->setLocalPosition(sample->position + sample->normal * normalShift +
                                sample->right * deltaXPosition * groundScale);
  // Multiplied on the right, so the extra turn happens within the curve's frame at that point.
  transform()->setLocalRotation(sample->rotation * Euler(localRotation));
}

}  // namespace zeppit
