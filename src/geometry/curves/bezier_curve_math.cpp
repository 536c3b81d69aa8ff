// The mathematics of one cubic segment, and of the frames that travel along it.
#include "geometry/curves/bezier_curve.h"

namespace zeppit {
namespace {

// Bounds the search in FindTValue, so that steps which keep swinging to and fro still come to an
// end.
constexpr int kMostNewtonSteps = 1001;
// Measured in t, not in distance.
constexpr float kNewtonTolerance = 0.001f;

// The first derivative, gathered by powers of t. At t = 0 it leaves 3 * (b - a) and at t = 1 it
// comes to 3 * (d - c), so a handle lying on its node gives a zero vector there. Both callers deal
// with that case first.
Vector3 CubicDerivative(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  return -3.0f * t * t * (a - 3.0f * (b - c) - d) + 6.0f * t * (a - 2.0f * b + c) - 3.0f * (a - b);
}

// The roll stands on the right, so it turns about the node's own forward axis.
Quaternion ForcedRotation(const BezierNodeInfo& node) {
  return Euler(node.newRotation) * AngleAxis(node.roll, kForward);
}

}  // namespace

Vector3 BezierCurve::DeCasteljausAlgorithm(float t, const Bezier& b) {
  const float u = 1.0f - t;
  return u * u * u * b.p0 + 3.0f * u * u * t * b.p1 + 3.0f * u * t * t * b.p2 + t * t * t * b.p3;
}

Vector3 BezierCurve::DeCasteljausAlgorithmDerivative(float t, const Bezier& b) {
  // A zero derivative has no direction. The line between the two inner points is the direction in
  // which the curve leaves or reaches a node that its handle lies on.
  if ((t == 0.0f && Near(b.p0, b.p1)) || (t == 1.0f && Near(b.p2, b.p3))) return b.p2 - b.p1;
  return CubicDerivative(t, b.p0, b.p1, b.p2, b.p3);
}

Vector3 BezierCurve::DeCasteljausAlgorithmDerivative(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  if (t == 0.0f && Near(a, b)) t = 0.0001f;
  if (t == 1.0f && Near(c, d)) t = 0.999f;
  return CubicDerivative(t, a, b, c, d);
}

Vector3 BezierCurve::GetVelocity(float t, const Bezier& b) { return Normalized(DeCasteljausAlgorithmDerivative(t, b)); }

Vector3 BezierCurve::GetVelocity(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  return Normalized(DeCasteljausAlgorithmDerivative(t, a, b, c, d));
}

Vector3 BezierCurve::GetSecondDerivativeVec(float t, const Bezier& b) {
  return 6.0f * (b.p0 - 2.0f * b.p1 + b.p2) - 6.0f * t * (b.p0 - 3.0f * (b.p1 - b.p2) - b.p3);
}

float BezierCurve::GetArcLengthIntegrand(float t, const Bezier& b) {
  return Length(DeCasteljausAlgorithmDerivative(t, b));
}

// Simpson's rule: a resolution of 4 weighs the speeds 1, 4, 2, 4, 1. The resolution must be even
// and above zero for the weights to fit. A tEnd below tStart gives a negative length, which lets
// FindTValue climb back from a t below 0.
float BezierCurve::GetLengthSimpsons(float tStart, float tEnd, const Bezier& b, int resolution) {
  const float step = (tEnd - tStart) / resolution;
  float sum = GetArcLengthIntegrand(tStart, b) + GetArcLengthIntegrand(tEnd, b);
  for (int i = 1; i < resolution; ++i) sum += (i % 2 == 1 ? 4.0f : 2.0f) * GetArcLengthIntegrand(tStart + i * step, b);
  return step / 3.0f * sum;
}

float BezierCurve::GetLengthSimpsons(const Bezier& b, int resolution) {
  return GetLengthSimpsons(0.0f, 1.0f, b, resolution);
}

// Newton's method on "length from 0 to t, less d", whose slope is the speed at t. The first guess
// assumes even speed: on a straight, evenly paced segment of length 10, d = 4 starts at 0.4 and
// stops at once. The segment needs a length above zero.
float BezierCurve::FindTValue(float d, const Bezier& b) {
  const float guess = d / b.curveLength;
  float t = guess;
  for (int i = 0; i < kMostNewtonSteps; ++i) {
    const float speed = GetArcLengthIntegrand(t, b);
    if (speed == 0.0f) break;
    const float better = t - (GetLengthSimpsons(0.0f, t, b, kSimpsonIntervals) - d) / speed;
    if (std::abs(better - t) < kNewtonTolerance) break;
    t = better;
  }
  // A search that left the segment, or ended in NaN, falls back on the even-speed guess.
  return t >= 0.0f && t <= 1.0f ? t : guess;
}

Quaternion BezierCurve::GetOrientation_RotationFrame(const BezierPos& bezierPos, const BezierPos& previousBezierPos) {
  const Vector3 before = previousBezierPos.forward;
  Vector3 now = bezierPos.forward;
  // A tangent that doubles back has no axis to turn about, until it is nudged.
  if (Near(now + before, kZero)) now = Rotate(AngleAxis(0.0001f, previousBezierPos.right), now);
  // The smallest turn that takes the old tangent to the new one is laid over the previous
  // rotation, so the frame follows the curve without adding twist of its own.
  return RotateQuaternion(previousBezierPos.rotation, Angle(before, now), Cross(before, now));
}

// Double reflection: the first mirror lies across the step between the samples, the second takes
// the reflected tangent onto the new one. Carrying the right axis through both gives the frame
// without measuring an angle.
Quaternion BezierCurve::GetOrientation_RotationFrame_2(const BezierPos& bezierPos, const BezierPos& previousBezierPos) {
  const auto reflect = [](Vector3 v, Vector3 mirror) { return v - 2.0f * Project(v, mirror); };
  const Vector3 step = bezierPos.position - previousBezierPos.position;
  const Vector3 secondMirror = bezierPos.forward - reflect(previousBezierPos.forward, step);
  const Vector3 right = reflect(reflect(previousBezierPos.right, step), secondMirror);
  return LookRotation(bezierPos.forward, Cross(bezierPos.forward, right));
}

// The inner cross product gives the right axis, the outer one an up axis square to the tangent. An
// upRef parallel to the tangent leaves no right axis to build on.
Quaternion BezierCurve::GetOrientation_UpRef(Vector3 tangent, Vector3 upRef) {
  return LookRotation(tangent, Normalized(Cross(tangent, Normalized(Cross(upRef, tangent)))));
}

Quaternion BezierCurve::GetRotationMinimisingFrame(const BezierPos& bezierPos, const BezierPos& prevBezierPos) {
  return GetOrientation_RotationFrame(bezierPos, prevBezierPos);
}

Quaternion BezierCurve::GetRotationMinimisingFrame(const BezierPos& bezierPos) {
  return GetOrientation_UpRef(bezierPos.forward, bezierPos.normal);
}

Quaternion BezierCurve::RotateQuaternion(Quaternion oldQuaternion, float angleInDegrees, Vector3 rotationAxis) {
  // On the left, the turn is about an axis in the curve's space; on the right, it would be about
  // the rotated frame's own axes.
  return AngleAxis(angleInDegrees, rotationAxis) * oldQuaternion;
}

void BezierCurve::UpdateForceRotation(Bezier& bezier, bool lastBezierLoop) {
  const BezierNodeInfo& start = *bezier.startNode;
  const BezierNodeInfo& end = *bezier.endNode;
  const bool forced = start.forceRotation || end.forceRotation;
  // A closed curve ends on its first node, whose roll its first sample has already had.
  if (!forced && (end.roll == 0.0f || lastBezierLoop)) return;
  for (const BezierPosPtr& sample : bezier.points) {
    const Quaternion carried = sample->rotation;
    const Quaternion from = start.forceRotation ? ForcedRotation(start) : carried;
    // A forced rotation at either node leaves out the end node's roll, and the unforced side keeps
    // its carried frame. With neither forced, the roll grows with t: a roll of 90 degrees has
    // turned the sample at t = 0.5 by 45.
    const Quaternion unforcedTo = forced ? carried : carried * AngleAxis(end.roll, kForward);
    sample->UpdateRotation(Lerp(from, end.forceRotation ? ForcedRotation(end) : unforcedTo, sample->t));
  }
}

Vector3 BezierCurve::GetPoint(Vector3 p, Vector3 a, Vector3 b) { return a + Project(p - a, b - a); }
Vector3 BezierCurve::GetNormal(Vector3 a, Vector3 b, Vector3 c) { return Plane::FromPoints(a, b, c).normal; }

// The signed share of the way from b to c at which a lies, for a point on their line. With b at 0
// and c at 10, a point at 3 gives 0.3 and one at -3 gives -0.3. b and c must differ.
float BezierCurve::GetPercentageAlong(Vector3 a, Vector3 b, Vector3 c) {
  return Sign(Dot(b - a, b - c)) * Distance(b, a) / Distance(b, c);
}

// True for a point b behind the plane through a, or on it; n points ahead. The negated test makes
// NaN count as left too.
bool BezierCurve::IsLeft(Vector3 n, Vector3 a, Vector3 b) { return !(Dot(Normalized(n), b - a) > 0.0f); }

}  // namespace zeppit
