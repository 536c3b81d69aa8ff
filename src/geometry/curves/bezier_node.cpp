/*
 * Keeps a curve's nodes and their handles in step, and stores on each node the frame that sampling
 * gives it. When a handle moves it leads, and the node type decides where the other one goes.
 * Smooth types place both handles from the neighbours set through UpdateNodesAround, so those
 * links have to be current first. Handle positions are mostly worked out in world space, and the
 * methods that move handles need both to be present.
 */
#include "geometry/curves/bezier_node.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/node_handles.h"

namespace zeppit {
namespace {

// An empty result stands for the missing neighbour at an end of an open curve.
std::optional<Vector3> PositionOfNeighbour(const BezierNode* neighbour) {
  return neighbour ? std::optional(neighbour->transform()->position()) : std::nullopt;
}

}  // namespace

REGISTER_TYPE(BezierControlNode);
REGISTER_TYPE(BezierNode);

void BezierControlNode::Describe(Type<BezierControlNode>& type) {
  type.Field("bezierNode", &BezierControlNode::bezierNode);
}

void BezierControlNode::WhenCreated() { posRotScale = LHLocalPositions(transform()); }

void BezierControlNode::UpdatePosition(float x, float y, float z, float scale) {
  UpdatePosition(Vector3(x, y, z) * scale);
}

void BezierControlNode::UpdatePosition(Vector3 position) { transform()->setLocalPosition(position); }

void BezierNode::Describe(Type<BezierNode>& type) {
  type.Field("nodeType", &BezierNode::nodeType)
      .Field("controlPointStart", &BezierNode::controlPointStart)
      .Field("controlPointEnd", &BezierNode::controlPointEnd)
      .Field("hardEdge", &BezierNode::hardEdge)
      .Field("forceRotation", &BezierNode::forceRotation)
      .Field("newRotation", &BezierNode::newRotation)
      .Field("roll", &BezierNode::roll)
      .Field("scaleNode", &BezierNode::scaleNode)
      .Field("autoSmoothCurvature", &BezierNode::autoSmoothCurvature)
      .Field("prevNode", &BezierNode::prevNode)
      .Field("nextNode", &BezierNode::nextNode)
      .Field("bezierCurve", &BezierNode::bezierCurve)
      .Field("splitCurvePosition", &BezierNode::splitCurvePosition);
}

void BezierNode::WhenCreated() {
  posRotScale = LHLocalPositions(transform());
  // Two handles already set are kept. Otherwise the first handle found among the children becomes
  // the start and the last the end, so their order matters, and a lone handle serves as both.
  if (controlPointStart && controlPointEnd) return;
  const std::vector<Ref<BezierControlNode>> handles = GetAllInChildren<BezierControlNode>();
  if (handles.empty()) return;
  controlPointStart = handles.front();
  controlPointEnd = handles.back();
}

void BezierNode::WhenEnabled() { Destroy(this); }

void BezierNode::UpdateControlPoints(const BezierControlNode* nodeSelection) {
  const Vector3 node = transform()->position();
  const bool startMoved = controlPointStart == nodeSelection;
  // The end handle leads whenever the selection is not the start handle, even if it is neither of
  // the two.
  Transform& leader = *(startMoved ? controlPointStart : controlPointEnd)->transform();
  Transform& follower = *(startMoved ? controlPointEnd : controlPointStart)->transform();
  switch (nodeType) {
    case NodeType::Free:
      break;
    case NodeType::Aligned:
      follower.setPosition(AlignedHandle(node, leader.position(), follower.position()));
      nodeTypeChanged = false;
      break;
    case NodeType::Mirrored:
      // Unlike the aligned case, the follower stays put unless one of the two handles is the
      // selection.
      if (startMoved || controlPointEnd == nodeSelection) follower.setPosition(MirroredHandle(node, leader.position()));
      nodeTypeChanged = false;
      break;
    case NodeType::Corner:
      // Puts both handles at their parent's origin. Where that is the node, the cubic has no
      // derivative at that end, a case that DeCasteljausAlgorithmDerivative provides for.
      leader.setLocalPosition(kZero);
      follower.setLocalPosition(kZero);
      break;
    case NodeType::SmoothAligned:
    case NodeType::SmoothMirrored:
      SmoothNode(nodeType == NodeType::SmoothMirrored);
      break;
  }
}

void BezierNode::SmoothNode(bool mirrored) {
  const NodeHandles handles = SmoothHandles(transform()->position(), PositionOfNeighbour(prevNode),
                                            PositionOfNeighbour(nextNode), autoSmoothCurvature, mirrored);
  controlPointStart->transform()->setPosition(handles.start);
  controlPointEnd->transform()->setPosition(handles.end);
}

// Borrows a temporary BezierNodeInfo, so that node and info derive their frame by the same rule.
// The forced rotation has to be copied in before the call that works out the frame.
void BezierNode::UpdateTangent(const BezierPos& bezierPos) {
  BezierNodeInfo frame;
  frame.forceRotation = forceRotation;
  frame.newRotation = newRotation;
  frame.UpdateTangent(bezierPos);
  orientation = frame.orientation;
  normal = frame.normal;
  tangent = frame.tangent;
}

void BezierNode::ForcePositionsIn2D(const Plane& plane2D) {
  // The node moves before its handles: handles that are its children move along with it, and are
  // then brought onto the plane from where they end up.
  transform()->setLocalPosition(WithZ(transform()->localPosition(), 0.0f));
  for (Transform* handle : {controlPointStart->transform(), controlPointEnd->transform()}) {
    handle->setPosition(plane2D.ClosestPoint(handle->position()));
  }
}

void BezierNode::SplitCurve() {
  // Lowered before any early return, so one request is handled once.
  splitCurve = false;
  if (!bezierCurve) bezierCurve = GetInParents<BezierCurve>(Inactive::Include);
  splitCurvePosition = Clamp01(splitCurvePosition);
  // A split at 0 or 1 would fall on a node that already exists.
  if (splitCurvePosition == 0.0f || splitCurvePosition == 1.0f || !bezierCurve) return;
  // The segment to be split runs from this node to the next, so both must have their info;
  // otherwise currentBezier keeps what it held.
  if (bezierNodeInfo && nextNode && nextNode->bezierNodeInfo) {
    currentBezier.emplace(bezierNodeInfo, nextNode->bezierNodeInfo);
  }
}

void BezierNode::UpdateNodesAround(BezierNode* pNode, BezierNode* nNode) {
  prevNode = pNode;
  nextNode = nNode;
}

}  // namespace zeppit
