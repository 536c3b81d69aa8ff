/*
 * Checks the spline itself: how it samples its pieces, finds places by time or by distance, and
 * keeps pieces and nodes in step through edits. A piece joins two neighbouring nodes, so four
 * nodes make three pieces. A changed node makes the pieces that hold it sample again, after which
 * the spline's length is up to date and CurveChanged has been raised. The three aliases name one
 * fixture, so the tests report under three suites.
 */
#include "geometry/splines/spline_test.h"

namespace zeppit::spline {
namespace {

using SplineCurves = SplineTest;
using SplineEdits = SplineTest;
using SplineSamples = SplineTest;

TEST_F(SplineCurves, SamplesEachPieceAtThirtyOnePointsAlongItsChords) {
  Spline& spline = StraightSpline({0, 3, 7});
  ASSERT_EQ(spline.curves.size(), 2u);
  for (const CubicBezierCurvePtr& curve : spline.curves) {
    // 31 points bound 30 chords. Distance is the running sum of the chords, so the last sample's
    // distance is the Length of the piece.
    ASSERT_EQ(curve->samples.size(), 31u);
    EXPECT_EQ(curve->samples.front().distanceInCurve, 0.0f);
    EXPECT_EQ(curve->samples.back().timeInCurve, 1.0f);
    EXPECT_FLOAT_EQ(curve->samples.back().distanceInCurve, curve->Length);
  }
  EXPECT_NEAR(spline.curves[0]->Length, 3.0f, 1e-4f);
  EXPECT_NEAR(spline.Length, 7.0f, 1e-4f);

  // A bend is longer than its chord; the tangent is a unit vector along the way.
  Spline& bent = *Spawn(
                      "{components: [{Spline: {nodes: [{position: [0, 0], direction: [0, 2]}, "
                      "{position: [4, 0], direction: [4, -2]}]}}]}")
                      ->GetComponent<Spline>();
  EXPECT_GT(bent.Length, 5.0f);
  EXPECT_TRUE(IsNear(bent.curves[0]->GetTangent(0.0f), kUp));
  // The second node's handle is mirrored for the piece that arrives there: direction (4, -2) at
  // (4, 0) gives the control point (4, 2), so the curve comes in from above.
  EXPECT_TRUE(IsNear(bent.curves[0]->GetTangent(1.0f), kDown));
  // GetSample works from the stored samples while GetLocation evaluates the curve, hence the
  // looser tolerance.
  EXPECT_TRUE(IsNear(bent.GetSample(0.5f).location, bent.curves[0]->GetLocation(0.5f), 0.02f));
}

TEST_F(SplineSamples, FindsSamplesByDistanceAcrossPieces) {
  Spline& spline = StraightSpline({0, 3, 7});
  // The last distance is spline.Length and not 7, since the summed chords may be off 7 by rounding
  // and a distance clearly past the length throws.
  const std::pair<float, float> cases[] = {{0, 0}, {1.5f, 1.5f}, {3, 3}, {5, 5}, {spline.Length, 7}};
  for (const auto& [distance, x] : cases) {
    const std::optional<CurveSample> sample = spline.GetSampleAtDistance(distance);
    ASSERT_TRUE(sample) << distance;
    EXPECT_TRUE(IsNear(sample->location, {x, 0, 0}, 2e-3f)) << distance;
  }
  // Just past the first piece by rounding, the answer stays at its end.
  const CubicBezierCurve& first = *spline.curves[0];
  EXPECT_TRUE(IsNear(spline.GetSampleAtDistance(first.Length + 5e-5f)->location, first.GetLocation(1.0f)));
  EXPECT_THROW(spline.GetSampleAtDistance(spline.Length + 0.01f), std::invalid_argument);
  EXPECT_THROW(spline.GetSampleAtDistance(-0.01f), std::invalid_argument);
  // The whole part of the time picks the piece and the fraction the place on it. On two pieces, 2
  // is the end of the second and not the start of a third.
  EXPECT_TRUE(IsNear(spline.GetSample(2.0f).location, {7, 0, 0}));
  EXPECT_TRUE(IsNear(spline.GetSample(1.5f).location, spline.curves[1]->GetLocation(0.5f), 0.02f));
  EXPECT_THROW(spline.GetSample(2.1f), std::invalid_argument);
  EXPECT_THROW(spline.curves[0]->GetSample(1.01f), std::invalid_argument);
}

TEST_F(SplineSamples, BendsAVertexIntoTheSampleFrame) {
  const CurveSample straight({1, 2, 3}, kForward, kUp, kOne2, 0.0f, 0.0f, 0.0f);
  // The mesh's x is replaced by the place along the curve; z runs across it and y up.
  EXPECT_TRUE(IsNear(straight.GetBent({{5, 0.5f, 0.25f}, kUp, kZero2}).position, {1 - 0.25f, 2.5f, 3}));
  EXPECT_TRUE(IsNear(straight.GetBent({{5, 0.5f, 0.25f}, kUp, kZero2}).normal, kUp));

  // y is scaled by 3, and the roll of 90 degrees then lays it flat, across the curve. The checks
  // fix the length and the axis but not the side, and the normal has to turn along with the
  // position.
  const CurveSample scaledAndRolled({0, 0, 0}, kRight, kUp, {2, 3}, 90.0f, 0.0f, 0.0f);
  const MeshVertex bent = scaledAndRolled.GetBent({{0, 1, 0}, kUp, kZero2});
  EXPECT_NEAR(Length(bent.position), 3.0f, 1e-4f);
  EXPECT_NEAR(bent.position.y, 0.0f, 1e-4f);
  EXPECT_NEAR(bent.position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(Dot(bent.normal, Normalized(bent.position)), 1.0f, 1e-4f);
}

TEST_F(SplineEdits, ANodeChangeSamplesItsPiecesAgainOnlyWhenItDiffers) {
  Spline& spline = StraightSpline({0, 3, 7});
  int lengthUpdates = 0;
  spline.CurveChanged.Subscribe(nullptr, [&] { ++lengthUpdates; });
  const SplineNodePtr middle = spline.nodes[1];
  // Setting a value that is already there must raise nothing, so it costs no new sampling.
  middle->setPosition(middle->position);
  middle->setRoll(0.0f);
  EXPECT_EQ(lengthUpdates, 0);

  middle->setPosition({3, 4, 0});
  EXPECT_EQ(lengthUpdates, 2);  // Both pieces that hold it.
  // The chords alone come to 5 and about 5.66 after the move.
  EXPECT_GT(spline.Length, 9.0f);
  EXPECT_TRUE(IsNear(spline.curves[0]->samples.back().location, {3, 4, 0}));
  EXPECT_TRUE(IsNear(spline.curves[1]->samples.front().location, {3, 4, 0}));
}

TEST_F(SplineEdits, AddsInsertsAndRemovesNodesKeepingThePiecesJoined) {
  Spline& spline = StraightSpline({0, 3});
  std::vector<ListChangeType> changes;
  spline.NodeListChanged.Subscribe(nullptr,
                                   [&](Spline*, const NodeListChange& change) { changes.push_back(change.type); });
  spline.AddNode(std::make_shared<SplineNode>(Vector3(6, 0, 0), Vector3(7, 0, 0)));
  const auto inserted = std::make_shared<SplineNode>(Vector3(1.5f, 2, 0), Vector3(2.5f, 2, 0));
  spline.InsertNode(1, inserted);
  ASSERT_EQ(spline.nodes.size(), 4u);
  ASSERT_EQ(spline.curves.size(), 3u);
  // The rule that each edit has to keep: piece i runs from node i to node i + 1.
  for (size_t i = 0; i < spline.curves.size(); ++i) {
    EXPECT_EQ(spline.curves[i]->n1, spline.nodes[i]);
    EXPECT_EQ(spline.curves[i]->n2, spline.nodes[i + 1]);
  }
  spline.RemoveNode(inserted);
  spline.RemoveNode(spline.nodes.back());
  ASSERT_EQ(spline.curves.size(), 1u);
  EXPECT_EQ(spline.curves[0]->n2, spline.nodes[1]);
  EXPECT_NEAR(spline.Length, 3.0f, 1e-4f);
  EXPECT_EQ(changes,
            (std::vector{ListChangeType::Add, ListChangeType::Insert, ListChangeType::Remove, ListChangeType::Remove}));

  // A dropped piece no longer reaches the spline, nor follows its nodes.
  const CubicBezierCurvePtr kept = spline.curves[0];
  const float keptLength = kept->Length;
  spline.Reset();
  const float length = spline.Length;
  kept->n1->setPosition({-9, 0, 0});
  EXPECT_EQ(spline.nodes.size(), 2u);
  EXPECT_EQ(spline.curves.size(), 1u);
  EXPECT_EQ(spline.Length, length);
  EXPECT_EQ(spline.Length, spline.curves[0]->Length);
  EXPECT_EQ(kept->Length, keptLength);
  EXPECT_EQ(kept->n1->Changed.subscribers(), 0);
}

TEST_F(SplineEdits, RefusesBadEditsAndChangesNothing) {
  Spline& spline = StraightSpline({0, 3});
  const auto node = std::make_shared<SplineNode>(Vector3(1, 1, 0), Vector3(2, 1, 0));
  // Runs an edit that must throw std::invalid_argument with the given text, then checks that the
  // spline still has 2 nodes, 1 piece and length 3. The spline has to be in that state before each
  // use.
  const auto refuses = [&](auto edit, const char* message) {
    try {
      edit();
      ADD_FAILURE() << "no error for " << message;
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message));
    }
    EXPECT_EQ(spline.nodes.size(), 2u) << message;
    EXPECT_EQ(spline.curves.size(), 1u) << message;
    EXPECT_NEAR(spline.Length, 3.0f, 1e-4f) << message;
  };
  // Index 0 is refused just as one out of range is, so an insert cannot put a new node before the
  // first.
  refuses([&] { spline.InsertNode(0, node); }, "Can't insert a node at index 0");
  refuses([&] { spline.InsertNode(5, node); }, "index 5");
  refuses([&] { spline.InsertNode(-1, node); }, "index -1");
  refuses([&] { spline.RemoveNode(spline.nodes[0]); }, "a spline needs at least 2 nodes.");
  // Adding a node and removing it again leads back to the state that refuses expects.
  spline.AddNode(std::make_shared<SplineNode>(Vector3(6, 0, 0), Vector3(7, 0, 0)));
  spline.RemoveNode(spline.nodes.back());
  // This node was never added, yet the message speaks of the minimum: the count is checked before
  // the node is looked up.
  refuses([&] { spline.RemoveNode(node); }, "a spline needs at least 2 nodes.");

  // One node makes no piece, so no time is valid, not even 0.
  Spline& lone = *Spawn("{components: [{Spline: {nodes: [{position: [1, 0]}]}}]}")->GetComponent<Spline>();
  EXPECT_TRUE(lone.curves.empty());
  EXPECT_EQ(lone.Length, 0.0f);
  EXPECT_THROW(lone.GetSample(0.0f), std::invalid_argument);
  EXPECT_THROW(lone.GetCurve(0.0f), std::invalid_argument);
}

TEST_F(SplineEdits, ARemovedUnknownNodeIsRefused) {
  // Three nodes pass the check of the minimum, so here the refusal comes from the node being
  // unknown.
  Spline& spline = StraightSpline({0, 3, 6});
  EXPECT_THROW(spline.RemoveNode(std::make_shared<SplineNode>()), std::invalid_argument);
  EXPECT_EQ(spline.nodes.size(), 3u);
  EXPECT_EQ(spline.curves.size(), 2u);
}

TEST_F(SplineEdits, ALoopBindsItsLastNodeToItsFirst) {
  Spline& spline = *Spawn(
                        "{components: [{Spline: {isLoop: true, nodes: [{position: [0, 0], direction: [1, 1]}, "
                        "{position: [3, 0], direction: [4, 0]}, {position: [0, 3], direction: [0, 4]}]}}]}")
                        ->GetComponent<Spline>();
  // Enabling alone binds nothing.
  EXPECT_FALSE(spline.start);
  EXPECT_TRUE(IsNear(spline.nodes.back()->position, {0, 3, 0}));

  spline.setIsLoop(true);
  const SplineNode& last = *spline.nodes.back();
  // Turning the loop on has moved the last node from (0, 3) onto the first.
  EXPECT_TRUE(IsNear(last.position, kZero));
  spline.nodes.front()->setPosition({-1, -1, 0});
  spline.nodes.front()->setRoll(30.0f);
  spline.nodes.front()->setScale({2, 2});
  EXPECT_TRUE(IsNear(last.position, {-1, -1, 0}));
  EXPECT_TRUE(IsNear(last.direction, {1, 1, 0}));
  EXPECT_EQ(last.roll, 30.0f);
  EXPECT_EQ(last.scale, Vector2(2, 2));
  // The binding works the other way too: the first node follows the last.
  spline.nodes.back()->setPosition({5, 5, 0});
  EXPECT_TRUE(IsNear(spline.nodes.front()->position, {5, 5, 0}));

  spline.setIsLoop(false);
  spline.nodes.back()->setPosition({7, 7, 0});
  // Unbinding moves nothing: the first node stays where the loop last put it.
  EXPECT_TRUE(IsNear(spline.nodes.front()->position, {5, 5, 0}));
}

TEST_F(SplineEdits, CopiesAnotherSplinesPlacesOnly) {
  Spline& original = StraightSpline({0, 3, 7});
  original.nodes[1]->setRoll(45.0f);
  Spline& copy = StraightSpline({0, 1});
  copy.CopySpline(original);
  ASSERT_EQ(copy.nodes.size(), 3u);
  EXPECT_NE(copy.nodes[1], original.nodes[1]);
  // The roll of 45 stays behind. The nodes are new objects, so moving one of them later leaves the
  // original's length as it was.
  EXPECT_EQ(copy.nodes[1]->roll, 0.0f);
  EXPECT_NEAR(copy.Length, original.Length, 1e-4f);
  copy.nodes[2]->setPosition({9, 0, 0});
  EXPECT_NEAR(original.Length, 7.0f, 1e-4f);
}

}  // namespace
}  // namespace zeppit::spline
