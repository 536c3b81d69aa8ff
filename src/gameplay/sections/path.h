#pragma once

#include <vector>

#include "geometry/curves/bezier_pos.h"
#include "platform/runtime.h"

namespace zeppit {

class BezierCurve;
class PathObject;

/// Carries hazards along a curve in the plane z = 0: to and fro on an open one, round and round on a closed one.
class Path : public Component {
 public:
  static void Describe(Type<Path>& type);

  /// Samples the curve where it now stands, and puts the started objects on it.
  void InitPath();
  void DoFixedUpdate(bool gameHasStarted);

  /// By default the curve on its own object.
  Ref<BezierCurve> bezierCurve;
  /// About so many of the curve's units a second; positive is toward its end. All its objects turn back together.
  float speed = 1.0f;
  std::vector<Ref<PathObject>> pathObjects;

 private:
  void WhenCreated() override;
  /// The curve's point nearest to an object, which is told how far along that is.
  BezierPosPtr Locate(PathObject& carried) const;
  void Steer(PathObject& carried) const;
  void TurnBackAtEnds(PathObject& carried);

  bool _isBezierCurve = false;
};

}  // namespace zeppit
