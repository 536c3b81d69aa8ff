#pragma once

#include <memory>
#include <string>

#include "platform/runtime.h"

namespace zeppit {

class BezierNode;
struct BezierPos;

/// How a node's two handles follow each other or its neighbours.
enum class NodeType { Free, Aligned, Mirrored, Corner, SmoothAligned, SmoothMirrored };

/// One node of a curve. Its handles are points in the curve's local space, not offsets.
struct BezierNodeInfo : std::enable_shared_from_this<BezierNodeInfo> {
  static void Describe(Type<BezierNodeInfo>& type);

  BezierNodeInfo() = default;
  BezierNodeInfo(Vector3 pos, Vector3 start, Vector3 end, Vector3 scale, Vector3 rot, NodeType type, bool hardEdge,
                 bool forceRot, Vector3 newRot, float roll, Vector2 scaleNode, float autoSmooth, std::string splitName);
  /// Captures a node object, which becomes linked to the new record.
  static std::shared_ptr<BezierNodeInfo> From(BezierNode& bezierNode);

  /// Writes the record back into a node object.
  void UpdateBezierNode(BezierNode& bezierNode);
  /// Applies the rule of `nodeType` to the handles.
  void UpdateControlPoints();
  /// Lays the handles along the way from the previous node to the next.
  void SmoothNode(bool mirrored);
  /// Records the frame at the node.
  void UpdateTangent(const BezierPos& bezierPos);
  void ForcePositionsIn2D();

  Vector3 localPosition;
  Vector3 localScale = kOne;
  Vector3 localRotationEuler;
  std::string name;
  NodeType nodeType = NodeType::Free;
  Vector3 startControlPointLocalPos;  ///< Of the segment that leaves the node.
  Vector3 endControlPointLocalPos;    ///< Of the segment that arrives.
  /// A sample lies on the node, and the spacing starts afresh from it.
  bool hardEdge = false;
  bool forceRotation = false;
  Vector3 newRotation;  ///< The forced frame, in Euler degrees.
  float roll = 0.0f;    ///< Degrees about the tangent.
  Vector2 scaleNode = kOne2;
  /// A smooth node's handle length, as a share of the way to its neighbour.
  float autoSmoothCurvature = 0.0f;
  std::weak_ptr<BezierNodeInfo> prevBezierNodeInfo;
  std::weak_ptr<BezierNodeInfo> nextBezierNodeInfo;

  // The frame at the node, as of the last sampling.
  Quaternion orientation;
  Vector3 normal;
  Vector3 tangent;
};

using BezierNodeInfoPtr = std::shared_ptr<BezierNodeInfo>;

}  // namespace zeppit
