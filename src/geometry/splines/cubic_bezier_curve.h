#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "geometry/splines/curve_sample.h"
#include "geometry/splines/spline_node.h"

namespace zeppit::spline {

/// One piece of a spline between two nodes, sampled at 31 points so that lookups need not solve the cubic. It samples
/// itself again whenever either node changes.
class CubicBezierCurve {
 public:
  static constexpr int STEP_COUNT = 30;
  static constexpr float T_STEP = 0.03333334f;

  CubicBezierCurve(SplineNodePtr n1, SplineNodePtr n2);
  ~CubicBezierCurve();
  CubicBezierCurve(const CubicBezierCurve&) = delete;
  CubicBezierCurve& operator=(const CubicBezierCurve&) = delete;

  void ConnectStart(SplineNodePtr node);
  void ConnectEnd(SplineNodePtr node);
  /// Stops following its nodes, as a piece that its spline has dropped does; whoever still holds it keeps it as it is.
  void Disconnect();

  Vector3 GetLocation(float t) const;
  /// A unit vector.
  Vector3 GetTangent(float t) const;
  /// Between the nodes' ups, not normalised.
  Vector3 GetUp(float t) const;
  Vector2 GetScale(float t) const;
  float GetRoll(float t) const;
  /// The end node's incoming handle.
  Vector3 GetInverseDirection() const;

  /// `time` from 0 to 1; outside it, std::invalid_argument.
  CurveSample GetSample(float time) const;
  /// `d` from 0 to `Length`; outside it, std::invalid_argument. None on a piece without samples.
  std::optional<CurveSample> GetSampleAtDistance(float d) const;

  SplineNodePtr n1;
  SplineNodePtr n2;
  std::vector<CurveSample> samples;
  /// Along the chords between the samples.
  float Length = 0.0f;
  /// After every sampling.
  Signal<> Changed;

 private:
  void ComputeSamples();
  CurveSample MakeSample(float distance, float t) const;
  CurveSample Between(float value, float CurveSample::* key) const;

  Subscription startWatch_ = Subscription::None;
  Subscription endWatch_ = Subscription::None;
};

using CubicBezierCurvePtr = std::shared_ptr<CubicBezierCurve>;

}  // namespace zeppit::spline
