/*
 * Moves curve nodes between plain records and node objects, and keeps a record's two handles in
 * line with its node type. `From` captures an object and `UpdateBezierNode` writes one back; both
 * leave the object pointing at the record. A record holds its handles in the curve's space while
 * the objects are read and moved in the world, so both directions go through the matrix of the
 * node object's parent. The smooth types also read the neighbours' positions over weak links,
 * which must be set before `UpdateControlPoints` can take them into account.
 */
#include "geometry/curves/bezier_node_info.h"

#include "geometry/curves/bezier_node.h"
#include "geometry/curves/bezier_pos.h"
#include "geometry/curves/node_handles.h"

namespace zeppit {
namespace {

// An unset link and one whose record has been destroyed both give no position. The lock keeps the
// neighbour alive just long enough to copy the value.
std::optional<Vector3> PositionOfNeighbour(const std::weak_ptr<BezierNodeInfo>& link) {
  const BezierNodeInfoPtr neighbour = link.lock();
  return neighbour ? std::optional(neighbour->localPosition) : std::nullopt;
}

/// From the curve's space, which is that of a node object's parent, to the world.
Matrix4 CurveToWorld(const BezierNode& node) {
  // Without a parent, the node's local space is the world itself, hence the identity.
  const Ref<Transform> curve = node.transform()->parent();
  return curve ? curve->localToWorld() : Matrix4(1.0f);
}

}  // namespace

// The neighbour links and the sampled frame (`orientation`, `normal`, `tangent`) are not
// registered: the links have to be set and the frame sampled anew for a record filled from these
// fields.
void BezierNodeInfo::Describe(Type<BezierNodeInfo>& type) {
  type.Field("localPosition", &BezierNodeInfo::localPosition)
      .Field("localScale", &BezierNodeInfo::localScale)
      .Field("localRotationEuler", &BezierNodeInfo::localRotationEuler)
      .Field("name", &BezierNodeInfo::name)
      .Field("nodeType", &BezierNodeInfo::nodeType)
      .Field("startControlPointLocalPos", &BezierNodeInfo::startControlPointLocalPos)
      .Field("endControlPointLocalPos", &BezierNodeInfo::endControlPointLocalPos)
      .Field("hardEdge", &BezierNodeInfo::hardEdge)
      .Field("forceRotation", &BezierNodeInfo::forceRotation)
      .Field("newRotation", &BezierNodeInfo::newRotation)
      .Field("roll", &BezierNodeInfo::roll)
      .Field("scaleNode", &BezierNodeInfo::scaleNode)
      .Field("autoSmoothCurvature", &BezierNodeInfo::autoSmoothCurvature);
}

// Five vectors stand in a row here, so swapped arguments would still compile: position, start
// handle, end handle, scale, rotation.
BezierNodeInfo::BezierNodeInfo(Vector3 pos, Vector3 start, Vector3 end, Vector3 scale, Vector3 rot, NodeType type,
                               bool hardEdge, bool forceRot, Vector3 newRot, float roll, Vector2 scaleNode,
                               float autoSmooth, std::string splitName)
    : localPosition(pos),
      localScale(scale),
      localRotationEuler(rot),
      name(std::move(splitName)),
      nodeType(type),
      startControlPointLocalPos(start),
      endControlPointLocalPos(end),
      hardEdge(hardEdge),
      forceRotation(forceRot),
      newRotation(newRot),
      roll(roll),
      scaleNode(scaleNode),
      autoSmoothCurvature(autoSmooth) {}

BezierNodeInfoPtr BezierNodeInfo::From(BezierNode& bezierNode) {
  const Transform& place = *bezierNode.transform();
  // The node's own local position is already in the curve's space, but its handles are children of
  // the node, so their world positions are converted instead. With an unrotated, unscaled curve at
  // (10, 0, 0), a handle at (12, 1, 0) is stored as (2, 1, 0). Both handle objects must exist.
  const Matrix4 toCurve = Inverse(CurveToWorld(bezierNode));
  // The new record starts without neighbour links, even if the record it replaces had them.
  bezierNode.bezierNodeInfo = std::make_shared<BezierNodeInfo>(
      place.localPosition(), TransformPoint(toCurve, bezierNode.controlPointStart->transform()->position()),
      TransformPoint(toCurve, bezierNode.controlPointEnd->transform()->position()), place.localScale(),
      place.localEulerAngles(), bezierNode.nodeType, bezierNode.hardEdge, bezierNode.forceRotation,
      bezierNode.newRotation, bezierNode.roll, bezierNode.scaleNode, bezierNode.autoSmoothCurvature, bezierNode.name());
  return bezierNode.bezierNodeInfo;
}

void BezierNodeInfo::UpdateBezierNode(BezierNode& bezierNode) {
  Transform& place = *bezierNode.transform();
  // The node goes first: its handles are its children, so moving, scaling or turning it after
  // placing them would carry them away.
  place.setLocalPosition(localPosition);
  place.setLocalScale(localScale);
  place.setLocalEulerAngles(localRotationEuler);
  const Matrix4 toWorld = CurveToWorld(bezierNode);
  bezierNode.controlPointStart->transform()->setPosition(TransformPoint(toWorld, startControlPointLocalPos));
  bezierNode.controlPointEnd->transform()->setPosition(TransformPoint(toWorld, endControlPointLocalPos));
  bezierNode.nodeType = nodeType;
  bezierNode.hardEdge = hardEdge;
  bezierNode.forceRotation = forceRotation;
  bezierNode.newRotation = newRotation;
  bezierNode.roll = roll;
  bezierNode.scaleNode = scaleNode;
  bezierNode.autoSmoothCurvature = autoSmoothCurvature;
  bezierNode.object()->setName(name);
  // This needs a record owned by a shared pointer; otherwise it throws std::bad_weak_ptr, after
  // the object has already been changed.
  bezierNode.bezierNodeInfo = shared_from_this();
}

void BezierNodeInfo::UpdateControlPoints() {
  Vector3& start = startControlPointLocalPos;
  Vector3& end = endControlPointLocalPos;
  switch (nodeType) {
    case NodeType::Free:
      break;
    case NodeType::Aligned:
      end = AlignedHandle(localPosition, start, end);
      break;
    case NodeType::Mirrored:
      // The longer handle leads. With the node at the origin, start at (3, 0, 0) and end at (-1,
      // 0, 0), 9 > 1, so the end is rebuilt from the start. At equal lengths the end leads.
      if (SquaredLength(localPosition - start) > SquaredLength(localPosition - end)) {
        end = MirroredHandle(localPosition, start);
      } else {
        start = MirroredHandle(localPosition, end);
      }
      break;
    case NodeType::Corner:
      start = end = localPosition;
      break;
    case NodeType::SmoothAligned:
    case NodeType::SmoothMirrored:
      SmoothNode(nodeType == NodeType::SmoothMirrored);
      break;
  }
}

// Reads the neighbours' positions but not their handles, so a run of smooth nodes can be updated
// in any order. It has to run again once a neighbour has moved.
void BezierNodeInfo::SmoothNode(bool mirrored) {
  const NodeHandles handles = SmoothHandles(localPosition, PositionOfNeighbour(prevBezierNodeInfo),
                                            PositionOfNeighbour(nextBezierNodeInfo), autoSmoothCurvature, mirrored);
  startControlPointLocalPos = handles.start;
  endControlPointLocalPos = handles.end;
}

// All three come from one source: a forced rotation replaces the sampled frame as a whole, so the
// axes cannot disagree.
void BezierNodeInfo::UpdateTangent(const BezierPos& bezierPos) {
  orientation = forceRotation ? Euler(newRotation) : bezierPos.rotation;
  normal = forceRotation ? Rotate(orientation, kUp) : bezierPos.normal;
  tangent = forceRotation ? Rotate(orientation, kForward) : bezierPos.forward;
}

// Flattens in the curve's local space, not in the world. Handles may get shorter: an offset of (3,
// 0, 4) from a node at z = 0 shrinks from length 5 to 3.
void BezierNodeInfo::ForcePositionsIn2D() {
  localPosition.z = startControlPointLocalPos.z = endControlPointLocalPos.z = 0.0f;
}

}  // namespace zeppit
