#include "geometry/curves/closest_bezier_point.h"
#include "geometry/curves/curve_test.h"
#include "platform/render/effects/ribbons.h"

namespace zeppit {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

std::vector<float> DistancesOf(const std::vector<BezierPosPtr>& samples) {
  std::vector<float> distances;
  for (const BezierPosPtr& sample : samples) distances.push_back(sample->totalDistance);
  return distances;
}

using CurveSampling = CurveTest;
using CurveFrames = CurveTest;
using CurveQueries = CurveTest;
using CurveSketches = CurveTest;
using CurveDressing = CurveTest;

TEST_F(CurveSampling, PlacesSamplesByThePattern) {
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"path: [[0, 0], [1.2, 0]], segmentsSizes: '0.5'", {0, 0.5, 1, 1.2}},
      {"path: [[0, 0], [1.002, 0]], segmentsSizes: '0.5'", {0, 0.5, 1.002}},
      {"path: [[0, 0], [1.1, 0]], segmentsSizes: '0.2, 0.3,,0.005'", {0, 0.2, 0.5, 0.7, 1, 1.1}},
      {"path: [[0, 0], [2.5, 0]], segmentsSizes: '0.01'", {0, 1, 2, 2.5}},
      {"path: [[0, 0], [2.4, 0]], segmentsSizes: '1', doStretch: true", {0, 1.2, 2.4}},
      {"path: [[0, 0], [0.4, 0]], segmentsSizes: '1', doStretch: true", {0, 0.4}},
      // The step that crosses a node carries over, and the pattern moves on twice.
      {"path: [[0, 0], [1.5, 0], [8, 0]], segmentsSizes: '1,2,3'", {0, 1, 3, 4, 6, 8}},
      {"path: [[0, 0], [1.5, 0], [1.5, 2.5]], segmentsSizes: '1'", {0, 1, 1.5, 2.5, 3.5, 4}},
      // A later group is stretched to fit the length from the curve's start.
      {"path: [[0, 0], [2.4, 0], [2.4, 2]], segmentsSizes: '1', doStretch: true", {0, 1.2, 2.4, 3.5, 4.4}},
      {"outline: [[0, 0], [1, 0], [1, 1], [0, 1]], segmentsSizes: '5'", {0, 1, 2, 3}},
  };
  for (const auto& [fields, distances] : cases) {
    EXPECT_THAT(DistancesOf(MakeCurve(fields).bezierPosList), Pointwise(FloatNear(1e-4f), distances)) << fields;
  }
}

TEST_F(CurveSampling, LeavesOutUnusableSpacings) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], [2, 0]], segmentsSizes: 'wide, 0.5'");
  EXPECT_THAT(curve.currentSegmentsSizes, ElementsAre(0.5f));
  EXPECT_TRUE(Logged("\"wide\" is not a number"));
  EXPECT_EQ(curve.CurveExtract({0.0f, -1.0f}, false, false).size(), 3u);
  EXPECT_EQ(curve.bezierPosList.size(), 5u);
}

TEST_F(CurveSampling, HandlesOnTheNodesMeasureAThirtiethTooLong) {
  BezierCurve& curve = MakeCurve("path: [{at: [0, 0], out: 0}, {at: [3, 0], in: 0}]");
  EXPECT_NEAR(curve.totalCurveLength, 3.1f, 1e-4f);
  EXPECT_TRUE(IsNear(curve.bezierPosList.front()->forward, kRight));
  EXPECT_TRUE(IsNear(curve.bezierPosList.back()->forward, kRight));
}

TEST_F(CurveSampling, LinksCloseALoopAndPassOverDoubledNodes) {
  BezierCurve& curve = MakeCurve("outline: [[0, 0], [2, 0], [2, 2], [0, 2]], segmentsSizes: '1'");
  const BezierPos* sample = curve.bezierPosList.front().get();
  EXPECT_EQ(sample->prevBezierPos, curve.bezierPosList.back().get());
  for (int step = 1; step <= 8; ++step) {
    sample = sample->nextBezierPos;
    EXPECT_NEAR(sample->totalDistance, step, 1e-4f);
  }
  EXPECT_EQ(sample->nextBezierPos, curve.bezierPosList[1].get());

  Bezier& first = curve.bezierList.front();
  first.RemoveIndex(7);
  first.RemoveIndex(1);
  EXPECT_EQ(first.startBezierPos->nextBezierPos, first.endBezierPos.get());
  EXPECT_EQ(first.endBezierPos->prevBezierPos, first.startBezierPos.get());

  // Three nodes make two segments, and closed a third back to the first node, which the ends' links then reach.
  for (const bool closed : {false, true}) {
    BezierCurve& three = MakeCurve(fmt::format(
        "bezierNodesInfo: [{{localPosition: [0, 0]}}, {{localPosition: [1, 0]}}, {{localPosition: [1, 1]}}], loop: {}",
        closed));
    const std::vector<BezierNodeInfoPtr>& nodes = three.bezierNodesInfo;
    EXPECT_EQ(three.bezierList.size(), closed ? 3u : 2u);
    EXPECT_EQ(three.bezierList.back().endNode, closed ? nodes[0] : nodes[2]);
    EXPECT_EQ(nodes.front()->prevBezierNodeInfo.lock(), closed ? nodes.back() : nullptr);
    EXPECT_EQ(nodes.back()->nextBezierNodeInfo.lock(), closed ? nodes.front() : nullptr);
  }
}

TEST_F(CurveSampling, AHeldSampleKeepsItsPassAliveAndNoLonger) {
  BezierCurve& curve = MakeCurve("circle: 1");
  const std::weak_ptr<BezierPos> pass = curve.bezierPosList.front();
  BezierPosPtr held = curve.GetBezierPointFastLerpAt(0.25f, false);
  curve.Init(true);
  ASSERT_FALSE(pass.expired());
  EXPECT_NEAR(held->nextBezierPos->nextBezierPos->totalDistance, 0.4f, 1e-4f);
  held.reset();
  EXPECT_TRUE(pass.expired());
}

TEST(CurveMaths, MeasureAndSolveOneSegment) {
  const auto segment = [](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Bezier bezier(std::make_shared<BezierNodeInfo>(), std::make_shared<BezierNodeInfo>());
    std::tie(bezier.p0, bezier.p1, bezier.p2, bezier.p3) = std::tuple(a, b, c, d);
    bezier.SetCurveLength(BezierCurve::GetLengthSimpsons(bezier));
    return bezier;
  };
  EXPECT_NEAR(segment(kZero, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}).curveLength, 3.0f, 1e-5f);
  EXPECT_NEAR(BezierCurve::FindTValue(0.5f, segment(kZero, {1 / 3.0f, 0, 0}, {2 / 3.0f, 0, 0}, kRight)), 0.5f, 1e-6f);
  // Out and back: it stands still half-way, where the first guess is kept.
  Bezier outAndBack = segment(kZero, kRight, kRight, kZero);
  EXPECT_NEAR(outAndBack.curveLength, 1.5f, 1e-5f);
  outAndBack.SetCurveLength(1.5f);
  EXPECT_EQ(BezierCurve::FindTValue(0.75f, outAndBack), 0.5f);
}

TEST(CurveMaths, LinesAndPlanes) {
  EXPECT_TRUE(IsNear(BezierCurve::GetPoint({1, 5, 0}, {0, 0, 0}, {4, 0, 0}), {1, 0, 0}));
  EXPECT_TRUE(IsNear(BezierCurve::GetNormal(kZero, kRight, kUp), kForward));
  EXPECT_FLOAT_EQ(BezierCurve::GetPercentageAlong({1, 0, 0}, kZero, {4, 0, 0}), 0.25f);
  EXPECT_FLOAT_EQ(BezierCurve::GetPercentageAlong({-2, 0, 0}, kZero, {4, 0, 0}), -0.5f);
  EXPECT_FLOAT_EQ(BezierCurve::GetPercentageAlong({0, 3, 0}, kZero, {4, 0, 0}), 0.75f);
  EXPECT_FALSE(BezierCurve::IsLeft({0, 5, 0}, kZero, {0, 1, 0}));
  EXPECT_TRUE(BezierCurve::IsLeft({0, 5, 0}, kZero, {7, 0, 0}));
  EXPECT_TRUE(BezierCurve::IsLeft({0, 5, 0}, kZero, {0, -1, 0}));
  const Quaternion upright = BezierCurve::GetOrientation_UpRef(kRight, {0, 1, 1});
  EXPECT_TRUE(IsNear(Rotate(upright, kForward), kRight) && IsNear(Rotate(upright, kUp), Normalized(Vector3(0, 1, 1))));
}

TEST(CurveSamples, BlendWithinTheirEndsAndCopyTheirLinks) {
  const Matrix4 raised = Compose({0, 0, 5}, kIdentity, kOne);
  const auto a = std::make_shared<BezierPos>(0, 0.0f, 0.0f, 0.0f, kZero, kIdentity, kOne2, kRight, raised, raised);
  EXPECT_EQ(a->normal, kUp);
  EXPECT_EQ(a->right, kRight);
  const auto b = std::make_shared<BezierPos>(0, 1.0f, 2.0f, 2.0f, Vector3(2, 0, 0), Euler(0, 90, 0), Vector2(3, 3),
                                             kRight, raised, raised);
  a->nextBezierPos = b.get();
  const BezierPos beyond(a, b, 1.5f, 7.0f), atEnd(a, b, 1.0f, 7.0f);
  EXPECT_TRUE(std::tie(beyond.t, beyond.distance, beyond.position, beyond.rotation, beyond.scale) ==
              std::tie(atEnd.t, atEnd.distance, atEnd.position, atEnd.rotation, atEnd.scale));
  EXPECT_EQ(beyond.totalDistance, 7.0f);

  b->ComputeGlobalPosition();
  EXPECT_TRUE(IsNear(b->globalPosition, {2, 0, 5}));
  EXPECT_TRUE(Near(b->globalRotation, b->rotation));
  EXPECT_TRUE(IsNear(b->globalNormal, b->normal) && IsNear(b->globalRight, b->right));
  const BezierPos copy(3, a, raised, raised);
  EXPECT_EQ(copy.nextBezierPos, b.get());
  EXPECT_EQ(copy.globalPosition, kZero);
  const BezierPos ofNothing(3, nullptr, raised, raised);
  EXPECT_EQ(ofNothing.bezierIndex, 3);
  EXPECT_FALSE(ofNothing.nextBezierPos);
}

TEST_F(CurveFrames, FollowTheTangentFromAnUprightStartAndThroughAReversal) {
  BezierCurve& upright = MakeCurve("path: {points: [[0, 0], [0, 3], [3, 6, 2]], round: 1}");
  EXPECT_TRUE(IsNear(upright.bezierPosList.front()->normal, kLeft));
  for (BezierCurve* curve : {&upright, &MakeCurve("path: [[0, 0], [2, 0], [1, 0]]")}) {
    for (const BezierPosPtr& sample : curve->bezierPosList) {
      ASSERT_TRUE(IsNear(Rotate(sample->rotation, kForward), sample->forward, 1e-3f));
    }
  }
  const BezierPos& bend = *upright.bezierPosList[30];
  EXPECT_LT(Angle(BezierCurve::GetOrientation_RotationFrame_2(bend, *bend.prevBezierPos), bend.rotation), 0.1f);
}

TEST_F(CurveFrames, RollGrowsTowardsItsNodeAndIsCarriedOn) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], {at: [0, 0, 2], roll: 30, scale: 3}, [0, 0, 4]], segmentsSizes: '1'");
  std::vector<float> rolls;
  for (const Vector3& angles : curve.GetBezierPointList(BEZIER_POINT_TYPE::ROTATION)) rolls.push_back(angles.z);
  EXPECT_THAT(rolls, Pointwise(FloatNear(0.01f), {0, 15, 30, 30, 30}));
  EXPECT_NEAR(curve.bezierPosList[1]->scale.x, 2, 1e-4f);

  BezierCurve& ring = MakeCurve("outline: [{at: [0, 0], roll: 30}, [0, 0, 2], [2, 0, 2]]");
  EXPECT_NEAR(Angle(ring.bezierList.back().endBezierPos->normal, kUp), 30, 0.01f);
}

TEST_F(CurveFrames, CanBeForced) {
  BezierCurve& turned = MakeCurve("path: [[0, 0], {at: [0, 0, 2], rotation: [0, 90, 0]}], segmentsSizes: '1'");
  EXPECT_TRUE(Near(turned.bezierPosList[1]->rotation, Euler(0, 45, 0)));
  EXPECT_TRUE(IsNear(turned.bezierPosList[1]->forward, kForward));
  EXPECT_TRUE(IsNear(turned.bezierNodesInfo.back()->tangent, kRight));

  // The second side runs along the forced normal, so it keeps the frame of the first.
  BezierCurve& level = MakeCurve("path: [[0, 0], [2, 1], [2, 3]], forceNormals: true, forceNormal: [0, 5, 0]");
  for (const BezierPosPtr& sample : level.bezierPosList) ASSERT_TRUE(IsNear(sample->forceForward, kRight));
}

TEST_F(CurveQueries, ByDistanceAgreeWithTheCircle) {
  BezierCurve& curve = MakeCurve("circle: 2");
  for (const float d : {0.05f, 3.0f, 3.16f, 7.77f, 12.5f}) {
    const Vector3 expected = ToVector3(RotatedBy({2, 0}, d / 2 * kRadiansToDegrees));
    const Bezier* segment = nullptr;
    const float t = curve.Find_t_From_Distance_Fast(d, segment);
    EXPECT_TRUE(IsNear(BezierCurve::GetPosAtT(t, *segment), expected, 0.01f));
    for (const BezierPosPtr& sample :
         {curve.GetBezierPointFastLerpAt(d, false), curve.GetBezierPointAt(d), curve.GetBezierPointFastAt(d, false),
          curve.GetBezierPointFastLerpAt_ForMeshBender(d)}) {
      EXPECT_TRUE(IsNear(sample->position, expected, 0.01f)) << d;
      EXPECT_NEAR(Dot(Rotate(sample->rotation, kForward), expected), 0, 0.03f);
    }
    const BezierPosPtr onCubic = curve.GetBezierPointFastAt(d, false);
    EXPECT_EQ(onCubic->distance, d - curve.bezierList[onCubic->bezierIndex].startBezierPos->totalDistance);
  }
  EXPECT_EQ(curve.GetBezierPointFastLerpAt(-1, true), curve.bezierPosList.front());
  EXPECT_EQ(curve.GetBezierPointFastLerpAt(99, true), curve.bezierList.back().endBezierPos);
}

TEST_F(CurveQueries, ReachTheWorldWhereverTheObjectHasMoved) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], [2, 0]]", "position: [5, 0], rotation: 90, scale: 2");
  const BezierPosPtr middle = curve.GetBezierPointFastLerpAt(1.05f, true);
  EXPECT_TRUE(IsNear(middle->globalPosition, {5, 2.1f, 0}));
  EXPECT_TRUE(IsNear(middle->globalNormal, kLeft));
  EXPECT_TRUE(IsNear(curve.GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_TANGENT).back(), {0, 2, 0}));

  // As a section is moved into its place after its curves are sampled, by its parent or by itself.
  const Ref<Transform> section = Spawn("{name: Section, position: [0, 10]}")->transform();
  curve.transform()->SetParent(section.get());
  curve.transform()->setLocalPosition(kZero);
  section->setPosition({0, 20, 0});
  EXPECT_TRUE(IsNear(curve.GetBezierPointFastLerpAt(9, true)->globalPosition, {0, 24, 0}));
  EXPECT_TRUE(IsNear(curve.GetClosestBezierPoint({3, 21.1f, 0}, true, 1)->globalPosition, {0, 21.1f, 0}));
  EXPECT_TRUE(IsNear(curve.GetBezierPointFastLerpAt(-1, false)->globalPosition, {0, 20, 0}));
  const BezierPosPtr start = curve.GetBezierPointAt(0);
  start->ComputeGlobalPosition();
  EXPECT_TRUE(IsNear(start->globalPosition, {0, 20, 0}));
  EXPECT_TRUE(IsNear(curve.GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION).back(), {0, 24, 0}));
  curve.transform()->setLocalPosition({1, 0, 0});
  EXPECT_TRUE(IsNear(curve.GetBezierPointFastAt(1, true)->globalPosition, {1, 22, 0}));
}

TEST_F(CurveQueries, FindTheNearestPoint) {
  BezierCurve& bent = MakeCurve("path: [[0, 0], [2, 0], [2, -2]]");
  BezierCurve& ring = MakeCurve("outline: [[0, 1], [0, 0], [2, 0], [2, 2], [0, 2]]");
  const std::tuple<BezierCurve&, Vector3, float, Vector3> cases[] = {{bent, {0.35f, 2, 0}, 0.35f, {0.35f, 0, 0}},
                                                                     {bent, {-1, 1, 0}, 0, kZero},
                                                                     {bent, {2, -9, 0}, 4, {2, -2, 0}},
                                                                     {bent, {3, 1, 0}, 2, {2, 0, 0}},
                                                                     {bent, {1.98f, 1, 0}, 1.98f, {1.98f, 0, 0}},
                                                                     {bent, {2, 0, 0}, 2, {2, 0, 0}},
                                                                     {ring, {-1, 1.27f, 0}, 7.73f, {0, 1.27f, 0}},
                                                                     {ring, {-1, 1.02f, 0}, 7.98f, {0, 1.02f, 0}}};
  for (const auto& [curve, position, distance, point] : cases) {
    const BezierPosPtr nearest = curve.GetClosestBezierPoint(position, true, 1);
    EXPECT_NEAR(nearest->totalDistance, distance, 1e-3f);
    EXPECT_TRUE(IsNear(nearest->globalPosition, point, 1e-3f));
  }
  EXPECT_TRUE(IsNear(bent.GetClosestBezierPoint({3, 1, 0}, true, 1)->forward, Normalized(Vector3(1, -1, 0))));
}

TEST_F(CurveQueries, CanPreferTheSideThatTheNormalFaces) {
  BezierCurve& steps = MakeCurve("path: [[0, 0], [9, 0], [9, 3], [0, 3]], forceNormals: true");
  EXPECT_NEAR(steps.GetClosestBezierPos({1, 2, 0}, 1)->position.y, 3, 1e-4f);
  EXPECT_NEAR(steps.GetClosestBezierPos({1, 2, 0}, 10)->position.y, 0, 1e-4f);
}

TEST_F(CurveQueries, SurviveDegenerateCurves) {
  for (const char* fields : {"loop: true", "path: [[1, 1]]", "outline: [[1, 1]]"}) {
    BezierCurve& curve = MakeCurve(fields);
    EXPECT_FALSE(curve.GetBezierPointFastLerpAt(1, true) || curve.GetBezierPointAt(1) ||
                 curve.GetClosestBezierPoint(kOne, true, 1));
    EXPECT_TRUE(curve.GetBezierPointList(BEZIER_POINT_TYPE::POSITION).empty());
  }
  BezierCurve& dot = MakeCurve("bezierNodesInfo: [{}, {}], doStretch: true");
  EXPECT_EQ(dot.GetClosestBezierPoint(kOne, true, 1)->globalPosition, kZero);
  EXPECT_EQ(dot.GetBezierPointAt(0), dot.bezierPosList.front());
  EXPECT_TRUE(IsFinite(MakeCurve("circle: 1").GetBezierPointFastLerpAt(NAN, true)->globalPosition));
}

TEST_F(CurveSketches, RoundAndSmoothTheirCorners) {
  const std::string square = "outline: {points: [[-1, -1], [1, -1], [1, 1], [-1, 1]], ";
  EXPECT_NEAR(MakeCurve(square + "round: 0.5}").totalCurveLength, 4 + kPi, 0.01f);
  BezierCurve& disc = MakeCurve(square + "round: 9}");
  EXPECT_EQ(disc.bezierNodesInfo.size(), 4u);
  for (const BezierPosPtr& sample : disc.bezierPosList) ASSERT_NEAR(Length(sample->position), 1, 1e-3f);
  for (const BezierPosPtr& sample : MakeCurve(square + "smooth: true}").bezierPosList) {
    ASSERT_LT(Angle(sample->forward, sample->nextBezierPos->forward), 10);
  }
}

TEST_F(CurveSketches, AreCopiedWithTheirObjectAndKnowTheirLengthAtOnce) {
  const auto original = Spawn("components: [{BezierCurve: {path: [[0, 0], [3, 4]]}}]")->GetComponent<BezierCurve>();
  const Ref<BezierCurve> copy = Instantiate(original);
  EXPECT_NEAR(copy->totalCurveLength, 5, 1e-4f);
  original->bezierNodesInfo.back()->localPosition = kZero;
  EXPECT_TRUE(IsNear(copy->GetBezierPointAt(9)->position, {3, 4, 0}));
}

TEST_F(CurveDressing, LaysTemplatesEndToEndAndStopsWhenTheyLeadNowhere) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], [0, 0, 5.2]], shiftPosition: [0, 2, 1]");
  curve.spawnPrefabList = {SceneObject::Create("Post"), SceneObject::Create("Rail")};
  curve.SpawnPrefabs();
  ASSERT_EQ(curve.spawnedPrefabs.size(), 3u);
  EXPECT_EQ(curve.spawnedPrefabs[1]->name(), "Rail");
  EXPECT_TRUE(IsNear(curve.spawnedPrefabs[1]->transform()->position(), {0, 2, 3.5f}));

  curve.shiftPosition.z = -1;
  curve.SpawnPrefabs();
  RunFrames();
  EXPECT_EQ(curve.transform()->childCount(), 2);
}

TEST_F(CurveDressing, SpacesCopiesByTheLengthOfTheLaterTemplate) {
  const auto templateOf = [&](float length) {
    return Spawn(fmt::format(
        "{{components: [{{MeshRenderer: {{mesh: {{Mesh: {{box: {{size: [0.2, 0.2, {}]}}}}}}}}}}]}}", length));
  };
  // Just past 7, so that the copy at 7 is clear of the end.
  const std::tuple<std::vector<float>, float, std::vector<float>> cases[] = {
      {{2}, 7.001f, {1, 3, 5, 7}},
      {{1, 3}, 10, {0.5f, 3.5f, 4.5f, 7.5f, 8.5f}},
  };
  for (const auto& [lengths, curveLength, expected] : cases) {
    BezierCurve& curve = MakeCurve(fmt::format("path: [[0, 0], [0, 0, {}]]", curveLength));
    for (const float length : lengths) curve.spawnPrefabList.push_back(templateOf(length));
    curve.SpawnPrefabs();
    std::vector<float> places;
    for (const Ref<SceneObject>& copy : curve.spawnedPrefabs) places.push_back(copy->transform()->position().z);
    EXPECT_THAT(places, Pointwise(FloatNear(1e-3f), expected)) << curveLength;
  }
}

TEST_F(CurveDressing, ShowsItsSamplesOnALine) {
  BezierCurve& curve = MakeCurve("outline: [[0, 0], [1, 0], [0, 1]], segmentsSizes: '5'");
  curve.lineRenderer = curve.AddComponent<LineRenderer>();
  curve.Init(false);
  EXPECT_TRUE(curve.lineRenderer->loop);
  EXPECT_THAT(curve.lineRenderer->points, ElementsAre(kZero, kRight, kUp));
}

TEST_F(CurveDressing, TheGizmoPointsAtTheNearestOfItsCurves) {
  const auto gizmo = Spawn("{position: [1, 2], components: [ClosestBezierPoint]}")->GetComponent<ClosestBezierPoint>();
  EXPECT_TRUE(gizmo->GizmoLines().empty());
  gizmo->bezierCurveList = {nullptr};
  for (const ClosestBezierPoint::Line& line : gizmo->GizmoLines()) EXPECT_EQ(line.color, kYellow);
  gizmo->bezierCurveList = {&MakeCurve("path: [[0, 0], [4, 0]]"), nullptr, &MakeCurve("path: [[0, 3], [4, 3]]")};
  EXPECT_TRUE(IsNear(gizmo->GizmoLines().back().to, {5, 3, 0}));
}

}  // namespace
}  // namespace zeppit
