#pragma once

#include <optional>

#include "framework/base/records.h"
#include "geometry/curves/bezier.h"
#include "platform/runtime.h"

namespace zeppit {

class BezierCurve;
class BezierNode;

/// One handle of a node object. Its object is a child of the node's.
class BezierControlNode : public Component {
 public:
  static void Describe(Type<BezierControlNode>& type);

  /// Both set its offset from the node.
  void UpdatePosition(float x, float y, float z, float scale);
  void UpdatePosition(Vector3 position);

  Ref<BezierNode> bezierNode;
  /// Where it was when it was created.
  LHLocalPositions posRotScale;

 private:
  void WhenCreated() override;
};

/// A node as an object that can be moved about, for shaping a curve. Play needs only the records, so the component
/// removes itself when it is enabled: keep it disabled to work with it.
class BezierNode : public Component {
 public:
  static void Describe(Type<BezierNode>& type);

  /// Applies the rule of `nodeType`, led by the handle that was moved, if any.
  void UpdateControlPoints(const BezierControlNode* nodeSelection);
  void SmoothNode(bool mirrored);
  /// Records the frame at the node.
  void UpdateTangent(const BezierPos& bezierPos);
  /// Puts the node at local z = 0, and its handles on a plane of the world.
  void ForcePositionsIn2D(const Plane& plane2D);
  /// Builds `currentBezier`, the segment that `splitCurvePosition` divides.
  void SplitCurve();
  void UpdateNodesAround(BezierNode* pNode, BezierNode* nNode);
  void NodeTypeValueChanged() { nodeTypeChanged = true; }

  NodeType nodeType = NodeType::Free;
  Ref<BezierControlNode> controlPointStart;
  Ref<BezierControlNode> controlPointEnd;
  bool hardEdge = false;
  bool forceRotation = false;
  Vector3 newRotation{0.0f, 90.0f, 0.0f};
  Vector3 normal = kUp;
  float roll = 0.0f;
  Vector2 scaleNode = kOne2;
  float autoSmoothCurvature = 0.3f;
  Ref<BezierNode> prevNode;
  Ref<BezierNode> nextNode;
  /// Where it was when it was created.
  LHLocalPositions posRotScale;
  /// The record last captured from it or written into it.
  BezierNodeInfoPtr bezierNodeInfo;
  Vector3 tangent;
  Quaternion orientation;
  Ref<BezierCurve> bezierCurve;
  float splitCurvePosition = 0.5f;
  bool splitCurve = false;
  std::optional<Bezier> currentBezier;
  bool nodeTypeChanged = false;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
};

}  // namespace zeppit
