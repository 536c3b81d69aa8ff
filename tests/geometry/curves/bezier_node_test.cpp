/*
 * Checks how curve nodes pass between records, built segments and node objects in the scene. One
 * test reads the records of a sampled curve, one carries a node object into a record and back, and
 * one flattens records and destroys node objects. Scene nodes are spawned disabled, since an
 * enabled one is gone once frames run.
 */
#include "geometry/curves/bezier_node.h"

#include "geometry/curves/curve_test.h"

namespace zeppit {
namespace {

using CurveNodes = CurveTest;

// The middle node sits at the origin, 2 from the node before and 6 from the one after. Aligned
// turns the end handle against the start but keeps its length of 1. With curvature 0.5,
// SmoothAligned gives 0.5 * 6 = 3 and 0.5 * 2 = 1, and SmoothMirrored their mean, 2, on both
// sides.
TEST_F(CurveNodes, EachTypeMovesTheRecordsHandlesButNotTheBuiltSegments) {
  const std::tuple<std::string, Vector3, Vector3> cases[] = {
      {"Free", {0, 2, 0}, {1, 0, 0}},           {"Aligned", {0, 2, 0}, {0, -1, 0}},
      {"Mirrored", {0, 2, 0}, {0, -2, 0}},      {"Corner", kZero, kZero},
      {"SmoothAligned", {3, 0, 0}, {-1, 0, 0}}, {"SmoothMirrored", {2, 0, 0}, {-2, 0, 0}}};
  for (const auto& [type, start, end] : cases) {
    BezierCurve& curve = MakeCurve("bezierNodesInfo: [{localPosition: [-2, 0]}, {nodeType: " + type +
                                   ", autoSmoothCurvature: 0.5, startControlPointLocalPos: [0, 2], "
                                   "endControlPointLocalPos: [1, 0]}, {localPosition: [6, 0]}]");
    EXPECT_TRUE(IsNear(curve.bezierNodesInfo[1]->startControlPointLocalPos, start)) << type;
    EXPECT_TRUE(IsNear(curve.bezierNodesInfo[1]->endControlPointLocalPos, end)) << type;
    // The segment keeps the handle as given, even where the record now reads otherwise.
    EXPECT_EQ(curve.bezierList[1].p1, Vector3(0, 2, 0));
  }
}

TEST_F(CurveNodes, AnObjectIsShapedCapturedAndRestoredAndLeavesInPlay) {
  const Ref<BezierNode> node = Spawn(R"(
position: [10, 0]
children:
  - name: Knee
    position: [1, 1]
    components: [{BezierNode: {enabled: false, nodeType: Mirrored}}]
    children: [{components: [BezierControlNode]}, {components: [BezierControlNode]}]
)")
                                   ->GetInChildren<BezierNode>();
  node->controlPointEnd->UpdatePosition(1, 0, 0, 2);
  node->UpdateControlPoints(node->controlPointEnd);

  const BezierNodeInfoPtr record = BezierNodeInfo::From(*node);
  EXPECT_EQ(record->name, "Knee");
  // Handles are recorded in the space of the node's parent. The end handle lies 2 along x from the
  // node at (1, 1), so at (3, 1), and its mirror image is (-1, 1).
  EXPECT_TRUE(IsNear(record->startControlPointLocalPos, {-1, 1, 0}));
  // Node and handle are displaced so that the record has something to undo: the parent's 10 plus
  // the recorded 3 gives x 13.
  node->transform()->setLocalPosition(kZero);
  node->controlPointEnd->UpdatePosition(kOne);
  record->UpdateBezierNode(*node);
  EXPECT_TRUE(IsNear(node->controlPointEnd->transform()->position(), {13, 1, 0}));

  node->nextNode =
      Spawn("{components: [{BezierNode: {enabled: false}}], children: [{components: [BezierControlNode]}]}",
            node->transform())
          ->GetComponent<BezierNode>();
  BezierNodeInfo::From(*node->nextNode);
  for (const float at : {0.0f, 0.4f}) {
    node->splitCurvePosition = at;
    node->splitCurve = true;
    node->SplitCurve();
    EXPECT_FALSE(node->splitCurve);
  }
  EXPECT_FALSE(node->currentBezier);  // Without a curve among its parents.
  node->transform()->parent()->object()->AddComponent<BezierCurve>();
  // The flag is already down, yet the call still finds the curve and takes both ends from the
  // nodes' records.
  node->SplitCurve();
  ASSERT_TRUE(node->currentBezier);
  EXPECT_EQ(node->currentBezier->startNode, record);
  EXPECT_EQ(node->currentBezier->endNode, node->nextNode->bezierNodeInfo);

  node->setEnabled(true);
  RunFrames();
  EXPECT_FALSE(node);
}

TEST_F(CurveNodes, FlattenIntoThePlaneAndLeaveTheirObjects) {
  BezierCurve& curve = MakeCurve(
      "bezierNodesInfo: [{localPosition: [1, 2, 3], startControlPointLocalPos: [2, 2, 4]}, "
      "{localPosition: [4, 5, 6], endControlPointLocalPos: [3, 5, -6]}]");
  curve.ForcePositionsIn2D();
  const BezierNodeInfo& first = *curve.bezierNodesInfo[0];
  const BezierNodeInfo& last = *curve.bezierNodesInfo[1];
  EXPECT_EQ(first.localPosition, Vector3(1, 2, 0));
  EXPECT_EQ(first.startControlPointLocalPos, Vector3(2, 2, 0));
  EXPECT_EQ(last.endControlPointLocalPos, Vector3(3, 5, 0));

  curve.bezierNodes = {Spawn("{components: [{BezierNode: {enabled: false}}]}")->GetComponent<BezierNode>(), nullptr};
  // Taken before the list is emptied; it does not keep the object alive, so it can show that the
  // object is gone.
  const Ref<SceneObject> held = curve.bezierNodes[0]->object();
  curve.DestroyBezierNodes();
  RunFrames(1);
  EXPECT_TRUE(curve.bezierNodes.empty());
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace zeppit
