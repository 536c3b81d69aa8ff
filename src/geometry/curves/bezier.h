#pragma once

#include <vector>

#include "geometry/curves/bezier_node_info.h"
#include "geometry/curves/bezier_pos.h"

namespace zeppit {

/// One cubic segment of a curve, in the curve's local space.
struct Bezier {
  /// Copies the four control points: later changes to the nodes do not move it.
  Bezier(BezierNodeInfoPtr _startNode, BezierNodeInfoPtr _endNode);

  void Reset() { points.clear(); }
  void SetCurveLength(float length) { curveLength = length; }
  /// Takes a sample out and joins its neighbours; an index out of range does nothing.
  void RemoveIndex(int index);

  Vector3 p0;
  Vector3 p1;
  Vector3 p2;
  Vector3 p3;
  BezierNodeInfoPtr startNode;
  BezierNodeInfoPtr endNode;
  BezierPosPtr startBezierPos;
  BezierPosPtr endBezierPos;
  float curveLength = 0.0f;
  /// Its samples of the latest pass, both ends included.
  std::vector<BezierPosPtr> points;
};

}  // namespace zeppit
