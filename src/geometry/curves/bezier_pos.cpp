/*
 * Builds curve samples from given values, from another sample or from a blend of two, and carries
 * their frames into the world. The local fields and the matrix must be set before
 * `ComputeGlobalPosition`, since no constructor fills the global fields. Links between samples are
 * raw pointers, so a copied or blended sample also holds shared pointers to its sources. A segment
 * reads the global positions of its two points, which must be filled by then.
 */
#include "geometry/curves/bezier_pos.h"

namespace zeppit {

BezierPos::BezierPos(int _bezierIndex, float _t, float _distance, float _totalDistance, Vector3 _position,
                     Quaternion _rotation, Vector2 _scale, Vector3 _forward, const Matrix4& localMatrix,
                     const Matrix4& worldMatrix)
    : bezierIndex(_bezierIndex),
      t(_t),
      distance(_distance),
      totalDistance(_totalDistance),
      position(_position),
      scale(_scale),
      forward(_forward),
      localToWorldMatrix(localMatrix),
      worldToLocalMatrix(worldMatrix) {
  // Goes through the method so that `normal` and `right` match the rotation; `forward` stays as
  // the caller gave it.
  UpdateRotation(_rotation);
}

BezierPos::BezierPos(int _bezierIndex, const Matrix4& matrix) : bezierIndex(_bezierIndex), localToWorldMatrix(matrix) {}

BezierPos::BezierPos(int _bezierIndex, const BezierPosPtr& bezierPosToCopy, const Matrix4& localMatrix,
                     const Matrix4& worldMatrix)
    : bezierIndex(_bezierIndex) {
  // A null source leaves a sample with its index but default matrices and no links.
  if (!bezierPosToCopy) {
    Log::Info("bezierPosToCopy is null");
    return;
  }
  const BezierPos& source = *bezierPosToCopy;
  prevBezierPos = source.prevBezierPos;
  nextBezierPos = source.nextBezierPos;
  // Holding the source itself, rather than its neighbours, is what keeps the copied links good.
  keptAlive = {bezierPosToCopy};
  t = source.t;
  distance = source.distance;
  totalDistance = source.totalDistance;
  position = source.position;
  rotation = source.rotation;
  scale = source.scale;
  forward = source.forward;
  normal = source.normal;
  right = source.right;
  localToWorldMatrix = localMatrix;
  worldToLocalMatrix = worldMatrix;
}

// Both samples must be non-null, as they are dereferenced before the body runs. `t` and `distance`
// are blended, so 0.2 and 0.4 at ratio 0.25 give 0.25, while `totalDistance` is taken as passed.
BezierPos::BezierPos(const BezierPosPtr& prevPos, const BezierPosPtr& nextPos, float ratio, float totalD)
    : BezierPos(*prevPos, *nextPos, ratio) {
  bezierIndex = prevPos->bezierIndex;
  t = Lerp(prevPos->t, nextPos->t, ratio);
  distance = Lerp(prevPos->distance, nextPos->distance, ratio);
  totalDistance = totalD;
  // Derived from the blended rotation, not blended from the two forwards, so that it fits the
  // `normal` and `right` set next.
  forward = Rotate(rotation, kForward);
  UpdateRotation(rotation);
  LinkBetween(prevPos, nextPos);
  localToWorldMatrix = prevPos->localToWorldMatrix;
  worldToLocalMatrix = prevPos->worldToLocalMatrix;
}

BezierPos::BezierPos(const BezierPos& prevPos, const BezierPos& nextPos, float ratio)
    : position(Lerp(prevPos.position, nextPos.position, ratio)),
      rotation(Lerp(prevPos.rotation, nextPos.rotation, ratio)),
      scale(Lerp(prevPos.scale, nextPos.scale, ratio)) {}

void BezierPos::UpdateRotation(Quaternion _rotation) {
  rotation = _rotation;
  normal = Rotate(rotation, kUp);
  right = Rotate(rotation, kRight);
}

void BezierPos::ComputeGlobalPosition() { ComputeGlobalPosition(localToWorldMatrix); }

void BezierPos::ComputeGlobalPosition(const Matrix4& localMatrix) {
  // The object's rotation is rebuilt from two transformed axes, since the matrix may also hold
  // scale and translation. The position does take both: scale 2 and offset (5, 0, 0) bring (1, 0,
  // 0) to (7, 0, 0). The matrix passed in is not stored.
  const Quaternion objectRotation =
      LookRotation(TransformVector(localMatrix, kForward), TransformVector(localMatrix, kUp));
  globalPosition = TransformPoint(localMatrix, position);
  globalRotation = objectRotation * rotation;
  globalForward = Rotate(globalRotation, kForward);
  globalNormal = Rotate(globalRotation, kUp);
  globalRight = Rotate(globalRotation, kRight);
  globalForceForward = Rotate(globalRotation, forceForward);
}

void BezierPos::LinkBetween(const BezierPosPtr& prevPos, const BezierPosPtr& nextPos) {
  prevBezierPos = prevPos.get();
  nextBezierPos = nextPos.get();
  // Replaces whatever was held before, so the raw links and the held samples must change together.
  keptAlive = {prevPos, nextPos};
}

// Members are initialised in the order the struct declares them; `vector` needs both positions and
// `normalizedVector` needs `vector`, so that order must stay.
BezierSegment::BezierSegment(const BezierPoint& start, const BezierPoint& end)
    : startPoint(start),
      endPoint(end),
      startPos(start.globalPosition),
      endPos(end.globalPosition),
      vector(endPos - startPos),
      normalizedVector(Normalized(vector)) {}

}  // namespace zeppit
