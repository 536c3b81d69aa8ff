#pragma once

#include <array>
#include <memory>

#include "platform/runtime.h"

namespace zeppit {

struct BezierPos;

/// Holding a sample keeps its whole sampling pass alive, so its links stay good after the curve is sampled again or
/// destroyed. Cached samples are shared: writing into one writes into the curve.
using BezierPosPtr = std::shared_ptr<BezierPos>;

/// One sample of a curve. Fields are in the curve's local space unless their names say global.
struct BezierPos {
  BezierPos() = default;
  BezierPos(int _bezierIndex, float _t, float _distance, float _totalDistance, Vector3 _position, Quaternion _rotation,
            Vector2 _scale, Vector3 _forward, const Matrix4& localMatrix, const Matrix4& worldMatrix);
  BezierPos(int _bezierIndex, const Matrix4& matrix);
  /// Copies place, frame and links, but no global field.
  BezierPos(int _bezierIndex, const BezierPosPtr& bezierPosToCopy, const Matrix4& localMatrix,
            const Matrix4& worldMatrix);
  /// A blend of two samples, linked to both.
  BezierPos(const BezierPosPtr& prevPos, const BezierPosPtr& nextPos, float ratio, float totalD);
  /// A blend of only `position`, `rotation` and `scale`: all that bending a mesh needs.
  BezierPos(const BezierPos& prevPos, const BezierPos& nextPos, float ratio);

  /// Also sets `normal` and `right`, but not `forward`.
  void UpdateRotation(Quaternion _rotation);
  /// Fills the global fields.
  void ComputeGlobalPosition();
  void ComputeGlobalPosition(const Matrix4& localMatrix);
  /// Links a sample that is no part of a pass to two others, and keeps them alive.
  void LinkBetween(const BezierPosPtr& prevPos, const BezierPosPtr& nextPos);

  int bezierIndex = 0;
  /// Good for as long as this sample is held. The ends of an open curve link to themselves.
  BezierPos* prevBezierPos = nullptr;
  BezierPos* nextBezierPos = nullptr;
  float t = 0.0f;
  float distance = 0.0f;       ///< From the start of its segment.
  float totalDistance = 0.0f;  ///< From the start of the curve.
  Vector3 position;
  Quaternion rotation;
  Vector2 scale;  ///< Of the cross-section.
  Vector3 forward;
  Vector3 normal;
  Vector3 right;
  Vector3 forceForward;  ///< Zero unless the curve forces its normals.
  Vector3 globalPosition;
  Quaternion globalRotation{0.0f, 0.0f, 0.0f, 0.0f};
  Vector3 globalForward;
  Vector3 globalNormal;
  Vector3 globalRight;
  Vector3 globalForceForward;
  bool isControlPoint = false;  ///< It lies on a node.
  float angleToNormal = 0.0f;
  int currentPortionIndex = 0;  ///< For the level to fill in.
  Matrix4 localToWorldMatrix;
  Matrix4 worldToLocalMatrix;

 private:
  std::array<BezierPosPtr, 2> keptAlive;
};

/// A point of a curve with its frame, as plain values.
struct BezierPoint {
  Vector3 position;
  Vector3 globalPosition;
  Vector3 tangent;
  Vector3 globalTangent;
  Vector3 normal;
  Vector3 globalNormal;
  Quaternion rotation;
  Quaternion globalRotation;
  Vector3 perpendicular;
  Vector3 globalPerpendicular;
  int currentPortionIndex = 0;
  float currentPortionDistance = 0.0f;
  Vector3 groundTangent;
  Vector3 globalGroundTangent;
  float distance = 0.0f;
  float realDistance = 0.0f;
  float angleToNormal = 0.0f;
  int prevPointIndex = 0;
  int nextPointIndex = 0;
};

/// The straight piece between two points, in the world.
struct BezierSegment {
  BezierSegment(const BezierPoint& start, const BezierPoint& end);

  BezierPoint startPoint;
  BezierPoint endPoint;
  Vector3 startPos;
  Vector3 endPos;
  Vector3 vector;
  Vector3 normalizedVector;
};

}  // namespace zeppit
