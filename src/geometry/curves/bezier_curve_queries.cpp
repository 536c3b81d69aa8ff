// Reading a sampled curve: by distance, and by the nearest point.
#include <algorithm>

#include "geometry/curves/bezier_curve.h"

namespace zeppit {
namespace {

/// How far a point lies ahead of the plane across the curve at a sample.
float DistanceAhead(const BezierPos& sample, Vector3 point) {
  return Dot(Normalized(sample.forward), point - sample.position);
}

/// Where a point lies between the planes of two samples, from 0 to 1.
float RatioBetween(const BezierPos& before, const BezierPos& after, Vector3 point) {
  // A point 1 past the first plane and 3 short of the second gives 1 / (1 + 3) = 0.25.
  const float fromBefore = std::abs(DistanceAhead(before, point));
  return InverseLerp(0.0f, fromBefore + std::abs(DistanceAhead(after, point)), fromBefore);
}

}  // namespace

// Binary search for the first sample whose measure reaches the value, so the measure must rise
// along the segment. Leaving the first and last samples out of the search keeps both neighbours
// valid, provided there are at least two samples. With distances 0, 2, 4, 5 and a value of 3 it
// finds 2 and 4, ratio 0.5; a value of 4.5 falls through to 4 and 5.
BezierCurve::Bracket BezierCurve::BracketIn(const Bezier& bezier, float BezierPos::* measure, float value) {
  const auto after = std::partition_point(bezier.points.begin() + 1, bezier.points.end() - 1,
                                          [&](const BezierPosPtr& sample) { return (*sample).*measure < value; });
  const BezierPosPtr& before = after[-1];
  return {before, *after, InverseLerp((*before).*measure, (**after).*measure, value)};
}

// A distance exactly on a node belongs to the segment that ends there. The last segment is left
// out of the search and so catches whatever lies beyond the others; the list must not be empty.
const Bezier& BezierCurve::SegmentAt(float d) const {
  return *std::partition_point(bezierList.begin(), bezierList.end() - 1,
                               [&](const Bezier& segment) { return segment.endBezierPos->totalDistance < d; });
}

// Settles the distances that need no blending and hands back the stored sample itself, not a copy.
// Null tells the caller that d lies inside a segment with at least two samples, which is what
// BracketIn requires. The negated test sends NaN to the start.
BezierPosPtr BezierCurve::EndSampleFor(float d, bool computeWorldPos) const {
  if (!(d > 0.0f)) return bezierPosList.front();
  if (d < totalCurveLength) return SegmentAt(d).points.size() < 2 ? bezierPosList.front() : nullptr;
  // Taken from the segment, because the list that the sampling pass returns for a closed curve no
  // longer holds the end sample.
  const BezierPosPtr& end = bezierList.back().endBezierPos;
  if (computeWorldPos) end->ComputeGlobalPosition(localToWorldMatrix);
  return end;
}

// The cheapest query: it keeps the blend of the two samples as it is, where GetBezierPointFastAt
// puts the position back on the cubic.
BezierPosPtr BezierCurve::GetBezierPointFastLerpAt(float d, bool computeWorldPos) {
  Init(false);
  if (bezierPosList.empty()) return nullptr;
  if (BezierPosPtr end = EndSampleFor(d, computeWorldPos)) return end;
  const auto [before, after, ratio] = BracketIn(SegmentAt(d), &BezierPos::totalDistance, d);
  auto sample = std::make_shared<BezierPos>(before, after, ratio, d);
  if (computeWorldPos) sample->ComputeGlobalPosition(localToWorldMatrix);
  return sample;
}

// Being const, it does not call Init and reads the samples as they stand, so the curve has to be
// sampled beforehand.
BezierPosPtr BezierCurve::GetBezierPointFastLerpAt_ForMeshBender(float d) const {
  if (bezierPosList.empty()) return nullptr;
  if (BezierPosPtr end = EndSampleFor(d, false)) return end;
  const auto [before, after, ratio] = BracketIn(SegmentAt(d), &BezierPos::totalDistance, d);
  return std::make_shared<BezierPos>(*before, *after, ratio);
}

BezierPosPtr BezierCurve::GetBezierPointFastAt(float d, bool computeWorldPos) {
  Init(false);
  if (bezierPosList.empty()) return nullptr;
  if (BezierPosPtr end = EndSampleFor(d, computeWorldPos)) return end;
  const Bezier& segment = SegmentAt(d);
  const auto [before, after, ratio] = BracketIn(segment, &BezierPos::totalDistance, d);
  BezierPosPtr sample = BlendOnCubic(before, after, ratio, d);
  // Distance counts from the segment's start: with a start at 10, a d of 12.5 gives 2.5.
  sample->distance = d - segment.startBezierPos->totalDistance;
  if (computeWorldPos) sample->ComputeGlobalPosition();
  return sample;
}

// Takes the blended t and evaluates the cubic there, so the point lies on the curve and not on the
// chord between two samples. Both samples should belong to one segment, since t means nothing
// across two. The matrices are filled in for callers that go on to ComputeGlobalPosition without
// an argument.
BezierPosPtr BezierCurve::BlendOnCubic(const BezierPosPtr& before, const BezierPosPtr& after, float ratio,
                                       float totalDistance) const {
  auto sample = std::make_shared<BezierPos>(before, after, ratio, totalDistance);
  sample->position = GetPosAtT(sample->t, bezierList[sample->bezierIndex]);
  sample->localToWorldMatrix = localToWorldMatrix;
  sample->worldToLocalMatrix = worldToLocalMatrix;
  return sample;
}

// The exact and slower query: it solves for t by arc length and takes position and tangent from
// the cubic, using stored samples for the frame and the links.
BezierPosPtr BezierCurve::GetBezierPointAt(float d) {
  Init(false);
  if (bezierPosList.empty()) return nullptr;
  // The start wins over the end, which matters on a curve of no length.
  if (d <= 0.0f) return bezierPosList.front();
  if (d >= totalCurveLength) return bezierPosList.back();
  // The strict comparison gives a distance on a node to the segment that starts there, unlike
  // SegmentAt.
  const auto segment = std::ranges::find_if(bezierList, [&](auto& b) { return d < b.endBezierPos->totalDistance; });
  // NaN passes both tests above and matches no segment, so it ends up at the start.
  if (segment == bezierList.end()) return bezierPosList.front();

  const auto beyond = std::ranges::find_if(segment->points, [&](auto& sample) { return sample->totalDistance > d; });
  const bool bracketed = beyond != segment->points.end();
  const BezierPosPtr prev = bracketed ? Share((*beyond)->prevBezierPos) : segment->startBezierPos;
  const BezierPosPtr next = bracketed ? *beyond : Share(prev->nextBezierPos);

  const int index = static_cast<int>(segment - bezierList.begin());
  const float distance = d - segment->startBezierPos->totalDistance;
  auto sample = std::make_shared<BezierPos>(SampleOnSegment(index, FindTValue(distance, *segment), distance, d));
  // SampleOnSegment leaves the rotation at identity, so the frame has to be carried on from the
  // sample before.
  SetFrame(*sample, *prev, *prev);
  sample->LinkBetween(prev, next);
  return sample;
}

// Works within one segment and clamps to its ends. Between samples at distance 2 with t = 0.2 and
// distance 3 with t = 0.4, a distance of 2.5 gives 0.3.
float BezierCurve::Find_t_From_Distance_Fast(float distance, const Bezier& bezier) {
  if (distance <= 0.0f || bezier.points.size() < 2) return 0.0f;
  if (distance >= bezier.endBezierPos->distance) return 1.0f;
  const auto [before, after, ratio] = BracketIn(bezier, &BezierPos::distance, distance);
  return Lerp(before->t, after->t, ratio);
}

float BezierCurve::Find_t_From_Distance_Fast(float totalDistance, const Bezier*& bezier) const {
  // Cleared first, so a caller can tell a curve without samples, where this stays null, from a
  // true t of 0.
  bezier = nullptr;
  if (bezierList.empty() || !bezierList.front().endBezierPos) return 0.0f;
  if (totalDistance >= totalCurveLength) {
    bezier = &bezierList.back();
    return 1.0f;
  }
  bezier = &SegmentAt(totalDistance);
  return Find_t_From_Distance_Fast(totalDistance - bezier->startBezierPos->totalDistance, *bezier);
}

// Scores squared distances, and multiplies the score of a sample whose normal points away from the
// point. With a factor of 4, a sample 2 away on the wrong side scores 16 and loses to one 3 away
// on the right side, which scores 9. Ties keep the earlier sample.
BezierPos* BezierCurve::NearestSample(Vector3 local, float prioritySideFactor, bool includeEnd) const {
  BezierPos* best = bezierList.front().startBezierPos.get();
  float bestScore = kInfinity;
  const auto consider = [&](BezierPos& sample) {
    const Vector3 offset = local - sample.position;
    const float score = SquaredLength(offset) * (Dot(offset, sample.normal) > 0.0f ? 1.0f : prioritySideFactor);
    if (score < bestScore) {
      best = &sample;
      bestScore = score;
    }
  };
  for (const Bezier& segment : bezierList) {
    // The last sample of each segment is passed over, as the next one starts at the same place.
    // Writing i + 1 on the left avoids an unsigned wrap when a segment has no samples.
    for (size_t i = 0; i + 1 < segment.points.size(); ++i) consider(*segment.points[i]);
  }
  if (includeEnd) consider(*bezierList.back().endBezierPos);
  return best;
}

// Returns a stored sample without refining it, and leaves the curve's end sample out of the
// choice. The point comes in world space, while samples are compared in local space.
BezierPosPtr BezierCurve::GetClosestBezierPos(Vector3 pos, float prioritySideFactor) {
  Init(false);
  if (bezierPosList.empty()) return nullptr;
  return Share(NearestSample(TransformPoint(worldToLocalMatrix, pos), prioritySideFactor, false));
}

BezierPosPtr BezierCurve::GetClosestBezierPoint(Vector3 pos, bool computeGlobalPosition, float prioritySideFactor) {
  Init(false);
  if (bezierPosList.empty()) return nullptr;
  const Vector3 local = TransformPoint(worldToLocalMatrix, pos);
  BezierPos& nearest = *NearestSample(local, prioritySideFactor, true);
  // A point in the wedge at a node lies between two planes that meet there, so that case is tried
  // before the ordinary blend, which takes over when it yields null.
  BezierPosPtr result = nearest.isControlPoint ? ProjectAcrossNode(local, nearest) : nullptr;
  if (!result) result = ProjectBetweenSamples(local, nearest);
  if (computeGlobalPosition) result->ComputeGlobalPosition();
  return result;
}

// Covers the outer wedge of a corner, and the gap before the start of a closed curve.
BezierPosPtr BezierCurve::ProjectAcrossNode(Vector3 local, const BezierPos& node) const {
  const BezierPos& a = node.t == 0.0f ? *node.prevBezierPos : node;
  const BezierPos& b = node.t == 0.0f ? node : *node.nextBezierPos;
  // The point must be ahead of a and not ahead of b. At the start of an open curve both are the
  // same sample, so the test cannot pass.
  if (IsLeft(a.forward, a.position, local) || !IsLeft(b.forward, b.position, local)) return nullptr;

  const float ratio = RatioBetween(a, b, local);
  // The start of a closed curve has total distance 0, which would make the blend run backwards.
  // With a at 95 on a curve of length 100, the midpoint becomes 97.5 instead of 47.5.
  const float endDistance = b.totalDistance == 0.0f ? totalCurveLength : b.totalDistance;
  const Quaternion rotation = Lerp(LookRotation(a.forward, a.normal), LookRotation(b.forward, b.normal), ratio);
  return std::make_shared<BezierPos>(node.bezierIndex, Lerp(a.t, b.t, ratio), Lerp(a.distance, b.distance, ratio),
                                     Lerp(a.totalDistance, endDistance, ratio), Lerp(a.position, b.position, ratio),
                                     rotation, Lerp(a.scale, b.scale, ratio), Rotate(rotation, kForward),
                                     localToWorldMatrix, worldToLocalMatrix);
}

BezierPosPtr BezierCurve::ProjectBetweenSamples(Vector3 local, BezierPos& nearest) const {
  BezierPos* prev = &nearest;
  BezierPos* next = nearest.nextBezierPos;
  if (IsLeft(nearest.forward, nearest.position, local)) {
    // A point behind a segment's start belongs to the segment before, so its end sample stands in
    // for this one. Both neighbours then share a cubic, and t runs up to 1 instead of back to 0.
    // For three segments in a closed curve, index 0 wraps to 2.
    const bool followsSegment = nearest.isControlPoint && nearest.t < 1.0f && (nearest.bezierIndex > 0 || loop);
    const size_t segmentBefore = (nearest.bezierIndex + bezierList.size() - 1) % bezierList.size();
    next = followsSegment ? bezierList[segmentBefore].endBezierPos.get() : &nearest;
    prev = next->prevBezierPos;
  }
  // The start of an open curve is its own predecessor and its end its own successor, so a point
  // beyond either gets that end's values.
  if (prev == next) {
    return std::make_shared<BezierPos>(prev->bezierIndex, Share(prev), localToWorldMatrix, worldToLocalMatrix);
  }
  const float ratio = RatioBetween(*prev, *next, local);
  return BlendOnCubic(Share(prev), Share(next), ratio, Lerp(prev->totalDistance, next->totalDistance, ratio));
}

std::vector<Vector3> BezierCurve::GetBezierPointList(BEZIER_POINT_TYPE bezierPointType) {
  Init(false);
  // std::invoke lets the same loop take a pointer to a member or a lambda.
  const auto each = [&](auto valueOf) {
    std::vector<Vector3> values;
    values.reserve(bezierPosList.size());
    for (const BezierPosPtr& sample : bezierPosList) values.push_back(std::invoke(valueOf, *sample));
    return values;
  };
  const auto eachInWorld = [&](Vector3 BezierPos::* direction) {
    // Directions go through TransformVector, which leaves out the translation that TransformPoint
    // applies to positions.
    return each([&](const BezierPos& sample) { return TransformVector(localToWorldMatrix, sample.*direction); });
  };
  using enum BEZIER_POINT_TYPE;
  switch (bezierPointType) {
    case POSITION:
      return each(&BezierPos::position);
    case GLOBAL_POSITION:
      return each([&](const BezierPos& sample) { return TransformPoint(localToWorldMatrix, sample.position); });
    case TANGENT:
      return each(&BezierPos::forward);
    case GLOBAL_TANGENT:
      return eachInWorld(&BezierPos::forward);
    case NORMAL:
      return each(&BezierPos::normal);
    case GLOBAL_NORMAL:
      return eachInWorld(&BezierPos::normal);
    case PERPENDICULAR:
      return each(&BezierPos::right);
    case GLOBAL_PERPENDICULAR:
      return eachInWorld(&BezierPos::right);
    case ROTATION:
      return each([](const BezierPos& sample) { return EulerAngles(sample.rotation); });
    case GLOBAL_ROTATION:
      return each([&](const BezierPos& sample) { return EulerAngles(transform()->rotation() * sample.rotation); });
  }
  // Reached for a value outside the enumerators.
  return {};
}

}  // namespace zeppit
