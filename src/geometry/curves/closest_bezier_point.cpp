/*
 * Shows the best matching point on a list of curves, as world-space debug lines. `GizmoLines`
 * works out the lines without drawing them, and `DrawGizmos` sends them out. The late frame step
 * calls it while gizmos are shown, whereas the registered operation draws regardless of that
 * setting.
 */
#include "geometry/curves/closest_bezier_point.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/gizmos.h"

namespace zeppit {
namespace {

constexpr float kSphereRadius = 0.1f;
constexpr int kLinesPerRing = 12;
constexpr float kAxisLength = 4.0f;

void AddSphere(std::vector<ClosestBezierPoint::Line>& lines, Vector3 center, Color color) {
  // One ring about each axis, 36 lines in all. Points lie 30 degrees apart, and i + 1 reaches 12,
  // a full turn, which closes the ring.
  for (const Vector3& axis : {kRight, kUp, kForward}) {
    const Quaternion facing = LookRotation(axis);
    const auto onRing = [&](int i) {
      return center + Rotate(facing, ToVector3(RotatedBy(kRight2, 360.0f * i / kLinesPerRing))) * kSphereRadius;
    };
    for (int i = 0; i < kLinesPerRing; ++i) lines.push_back({onRing(i), onRing(i + 1), color});
  }
}

/// Points that face the position come before all that do not.
BezierPosPtr NearestOn(const std::vector<Ref<BezierCurve>>& curves, Vector3 position) {
  // Pairs compare their first member first, and false sorts before true. A point at 80 degrees and
  // distance 5 ranks (false, 25) and beats one at 100 degrees and distance 1, (true, 1). Exactly
  // 90 counts as facing away.
  const auto rank = [&](const BezierPos& point) {
    return std::pair(point.angleToNormal >= 90.0f, SquaredLength(point.globalPosition - position));
  };
  BezierPosPtr nearest;
  for (BezierCurve* curve : curves) {
    const BezierPosPtr point = curve ? curve->GetClosestBezierPoint(position, true, 1.0f) : nullptr;
    // The strict comparison keeps the earlier curve on a tie. Empty list entries and curves that
    // give no point are passed over.
    if (point && (!nearest || rank(*point) < rank(*nearest))) nearest = point;
  }
  return nearest;
}

}  // namespace

REGISTER_TYPE(ClosestBezierPoint);

void ClosestBezierPoint::Describe(Type<ClosestBezierPoint>& type) {
  type.Field("bezierCurveList", &ClosestBezierPoint::bezierCurveList);
  type.Operation("DrawGizmos", &ClosestBezierPoint::DrawGizmos);
}

void ClosestBezierPoint::DrawGizmos() const {
  for (const Line& line : GizmoLines()) Gizmos::DrawLine(line.from, line.to, line.color);
}

void ClosestBezierPoint::LateInFrame() {
  if (Gizmos::shown()) DrawGizmos();
}

std::vector<ClosestBezierPoint::Line> ClosestBezierPoint::GizmoLines() const {
  if (bezierCurveList.empty()) return {};
  std::vector<Line> lines;
  const Vector3 position = transform()->position();
  AddSphere(lines, position, kYellow);
  const BezierPosPtr nearest = NearestOn(bezierCurveList, position);
  // With curves listed but no point found, the object's own sphere is still shown; an empty list
  // shows nothing.
  if (!nearest) return lines;

  const Vector3 point = nearest->globalPosition;
  AddSphere(lines, point, kMagenta);
  lines.push_back({point, position, kMagenta});
  lines.push_back({point, point + nearest->globalNormal * kAxisLength, kGreen});
  lines.push_back({point, point + nearest->globalRight * kAxisLength, kRed});
  lines.push_back({point, point + nearest->globalForward * kAxisLength, kBlue});
  return lines;
}

}  // namespace zeppit
