/*
 * Evaluates a cubic between two nodes and keeps a table of samples for lookups by time or
 * distance. A change in either node, or a new node, runs `ComputeSamples`, which rebuilds the
 * table and `Length` and then raises `Changed`. `GetSample` and `GetSampleAtDistance` read only
 * that table, blending the two neighbouring samples in `Between`.
 */
#include "geometry/splines/cubic_bezier_curve.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zeppit::spline {

CubicBezierCurve::CubicBezierCurve(SplineNodePtr start, SplineNodePtr end) : n1(std::move(start)), n2(std::move(end)) {
  samples.reserve(STEP_COUNT + 1);
  // The callback holds a bare `this`, so it must be unsubscribed before the curve is destroyed;
  // the destructor does so through `Disconnect`.
  startWatch_ = n1->Changed.Subscribe(nullptr, [this](SplineNode*) { ComputeSamples(); });
  endWatch_ = n2->Changed.Subscribe(nullptr, [this](SplineNode*) { ComputeSamples(); });
  ComputeSamples();
}

CubicBezierCurve::~CubicBezierCurve() { Disconnect(); }

void CubicBezierCurve::Disconnect() {
  // The exchange leaves `None` behind, so the destructor does not hand over an old subscription
  // again after an explicit `Disconnect`.
  n1->Changed.Unsubscribe(std::exchange(startWatch_, Subscription::None));
  n2->Changed.Unsubscribe(std::exchange(endWatch_, Subscription::None));
}

void CubicBezierCurve::ConnectStart(SplineNodePtr node) {
  // Must come before `n1` is replaced, while the old node can still be reached; otherwise its
  // changes would go on resampling this curve. The new node must not be null.
  n1->Changed.Unsubscribe(startWatch_);
  n1 = std::move(node);
  startWatch_ = n1->Changed.Subscribe(nullptr, [this](SplineNode*) { ComputeSamples(); });
  ComputeSamples();
}

void CubicBezierCurve::ConnectEnd(SplineNodePtr node) {
  n2->Changed.Unsubscribe(endWatch_);
  n2 = std::move(node);
  endWatch_ = n2->Changed.Subscribe(nullptr, [this](SplineNode*) { ComputeSamples(); });
  ComputeSamples();
}

Vector3 CubicBezierCurve::GetLocation(float t) const {
  const float u = 1.0f - t;
  // A node's `direction` is used as a control point, a position in the same space as the node and
  // not an offset from it.
  return u * u * u * n1->position + 3.0f * u * u * t * n1->direction + 3.0f * u * t * t * GetInverseDirection() +
         t * t * t * n2->position;
}

Vector3 CubicBezierCurve::GetTangent(float t) const {
  const float u = 1.0f - t;
  // The cubic's derivative without its factor of 3, which normalising would cancel. At `t` = 0 it
  // points from the start node to its `direction`.
  return Normalized(-u * u * n1->position + u * (1.0f - 3.0f * t) * n1->direction +
                    t * (2.0f - 3.0f * t) * GetInverseDirection() + t * t * n2->position);
}

Vector3 CubicBezierCurve::GetUp(float t) const { return Lerp(n1->up, n2->up, t); }
Vector2 CubicBezierCurve::GetScale(float t) const { return Lerp(n1->scale, n2->scale, t); }
float CubicBezierCurve::GetRoll(float t) const { return std::lerp(n1->roll, n2->roll, std::clamp(t, 0.0f, 1.0f)); }
// Mirrors the end node's `direction` through its position: position 5 and direction 7 give 3.
Vector3 CubicBezierCurve::GetInverseDirection() const { return 2.0f * n2->position - n2->direction; }

CurveSample CubicBezierCurve::MakeSample(float distance, float t) const {
  return {GetLocation(t), GetTangent(t), GetUp(t), GetScale(t), GetRoll(t), distance, t};
}

void CubicBezierCurve::ComputeSamples() {
  samples.clear();
  Length = 0.0f;
  Vector3 previous = GetLocation(0.0f);
  // The step adds up in single precision, which is what gives exactly 30 samples before the end.
  float t = 0.0f;
  do {
    const Vector3 point = GetLocation(t);
    Length += Distance(point, previous);
    samples.push_back(MakeSample(Length, t));
    previous = point;
    t += T_STEP;
  } while (t < 1.0f);
  Length += Distance(GetLocation(1.0f), previous);
  // Added at exactly 1, so a lookup at time 1 or at the full `Length` finds a sample.
  samples.push_back(MakeSample(Length, 1.0f));
  Changed.Raise();
}

CurveSample CubicBezierCurve::Between(float value, float CurveSample::* key) const {
  const auto next =
      std::find_if(samples.begin(), samples.end(), [&](const CurveSample& sample) { return sample.*key >= value; });
  if (next == samples.end()) throw std::invalid_argument("Can't find curve samples.");
  const auto previous = next == samples.begin() ? next : next - 1;
  // `previous` lies below `value` and `next` at or above it, so the divisor is positive; the first
  // sample has no predecessor and takes ratio 0. Time 0.05 falls between samples near 0.0333 and
  // 0.0667, giving about 0.5.
  const float ratio = previous == next ? 0.0f : (value - (*previous).*key) / ((*next).*key - (*previous).*key);
  return CurveSample::Lerp(*previous, *next, ratio);
}

CurveSample CubicBezierCurve::GetSample(float time) const {
  if (!(time >= 0.0f && time <= 1.0f)) {  // not a number is out of range too
    throw std::invalid_argument(fmt::format("Time must be between 0 and 1 (was {}).", time));
  }
  return Between(time, &CurveSample::timeInCurve);
}

std::optional<CurveSample> CubicBezierCurve::GetSampleAtDistance(float d) const {
  if (!(d >= 0.0f && d <= Length)) {
    throw std::invalid_argument(fmt::format(
        "Distance must be positive and less than curve length. Length = {}, given distance was {}", Length, d));
  }
  if (samples.empty()) return std::nullopt;
  return Between(d, &CurveSample::distanceInCurve);
}

}  // namespace zeppit::spline
