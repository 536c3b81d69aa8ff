// The sampling pass: it pays for arc lengths and frames once, so that the queries only have to blend.
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/content_limits.h"

namespace zeppit {
namespace {

/// A sample nearer than this share of a step to its segment's end gives way to the end sample.
constexpr float kEndSnap = 0.01f;

/// For each segment, what fits whole patterns between the curve's start and the next hard edge.
std::vector<float> StretchFactors(const std::vector<Bezier>& segments, float patternLength) {
  std::vector<float> factors;
  float length = 0.0f;
  for (size_t i = 0; i < segments.size(); ++i) {
    // The length runs on from the curve's start and is not reset at a hard edge. With a pattern of
    // 4 and soft segments of 5 and 6, 11 / 4 rounds to 3 patterns, and both segments get 11 / 3 /
    // 4, about 0.917.
    length += segments[i].curveLength;
    if (!segments[i].endNode->hardEdge && i + 1 < segments.size()) continue;
    const float patterns = Round(length / patternLength);
    // Resizing fills in the segments since the last hard edge and leaves earlier factors alone.
    // Where not even one pattern fits after rounding, an infinite step goes straight to the end
    // sample.
    factors.resize(i + 1, patterns > 0.0f ? length / patterns / patternLength : kInfinity);
  }
  return factors;
}

Vector3 FirstUpAxis(Vector3 tangent) {
  const float tilt = Angle(tangent, kUp);
  // A tangent along the up axis cannot be paired with it, so a quarter turn of the tangent itself
  // supplies a level axis.
  const bool upright = tilt == 0.0f || tilt == 180.0f;
  const Vector3 up = upright ? Rotate(AngleAxis(90.0f, kForward), tangent) : Rotate(LookRotation(tangent), kUp);
  return Near(up, kZero) ? kUp : up;
}

}  // namespace

/// One pass over a built curve.
class BezierCurve::Sampler {
 public:
  Sampler(BezierCurve& curve, std::vector<float> pattern)
      : curve(curve),
        pattern(std::move(pattern)),
        factors(curve.doStretch ? StretchFactors(curve.bezierList, curve.totalSegmentsLengths)
                                : std::vector<float>(curve.bezierList.size(), 1.0f)) {}

  std::vector<BezierPosPtr> Run() {
    // A deque keeps its elements in place as it grows at the back, which the raw links between
    // samples and the references held while adding depend on.
    curve.samples = std::make_shared<std::deque<BezierPos>>();
    // The index is a member because segment() and step() read it.
    for (index = 0; index < std::ssize(curve.bezierList); ++index) SampleSegment();
    const Bezier& last = curve.bezierList.back();
    if (curve.loop) {
      CloseLoop();
    } else {
      // AddStart updates the node at each segment's start, which leaves out the last node of an
      // open curve.
      last.endNode->UpdateTangent(*last.endBezierPos);
    }
    return std::move(whole);
  }

 private:
  Bezier& segment() const { return curve.bezierList[index]; }
  // The count runs on across segments, so the pattern does not begin again at a node.
  float step() const { return pattern[stepsTaken % pattern.size()] * factors[index]; }

  void SampleSegment() {
    const bool isLast = index + 1 == std::ssize(curve.bezierList);
    const float length = segment().curveLength;
    BezierPos* previousEnd = index > 0 ? curve.bezierList[index - 1].endBezierPos.get() : nullptr;
    AddStart(previousEnd);

    float currentDistance = rest.value_or(step());
    // Without this margin, a step that falls just short of the end through rounding would leave
    // two samples almost on top of each other.
    const auto landsOnEnd = [&] { return std::abs(currentDistance - length) < kEndSnap * step(); };
    while (currentDistance < length && !landsOnEnd()) {
      whole.push_back(AddNext(FindTValue(currentDistance, segment()), currentDistance, *segment().points.back()));
      ++stepsTaken;
      // Past the limit of samples, or where single precision adds no more to the distance, the end sample follows.
      const float next = currentDistance + step();
      currentDistance = std::ssize(whole) < GeometryLimits::kMost && next > currentDistance ? next : length;
    }

    AddEnd();
    // The start sample lies where the previous end does, so a walk forwards passes over it.
    if (previousEnd) previousEnd->nextBezierPos = segment().points[1].get();
    // The end sample is listed where a step lands on it, at a hard edge and at the curve's end.
    // Elsewhere it stays in the segment and the spacing carries over: with steps of 2 and a length
    // of 5, samples fall at 2 and 4, the step to 6 leaves a rest of 1, and the next segment's
    // first step lands at 1.
    if (landsOnEnd() || segment().endNode->hardEdge || isLast) {
      whole.push_back(segment().endBezierPos);
      rest.reset();
    } else {
      rest = currentDistance - length;
    }
    // Needs the segment's full set of samples, and must come before the next AddStart, which
    // carries on the frame of this end with its roll included.
    UpdateForceRotation(segment(), isLast && curve.loop);
    ++stepsTaken;
    // Raised last, because Add builds total distances from it while the segment is being filled.
    lengthBefore += length;
  }

  BezierPosPtr Add(float t, float distance) {
    curve.samples->push_back(curve.SampleOnSegment(index, t, distance, lengthBefore + distance));
    return segment().points.emplace_back(curve.Share(&curve.samples->back()));
  }

  void AddStart(BezierPos* previousEnd) {
    segment().Reset();
    const BezierPosPtr start = segment().startBezierPos = Add(0.0f, 0.0f);
    start->isControlPoint = true;
    // The first sample is its own predecessor, which marks the start for a walk backwards;
    // CloseLoop replaces that link.
    start->prevBezierPos = previousEnd ? previousEnd : start.get();
    if (previousEnd) {
      curve.SetFrame(*start, *previousEnd, *previousEnd);
    } else {
      SetFirstFrame(*start);
      whole.push_back(start);
    }
    segment().startNode->UpdateTangent(*start);
  }

  // Adds a sample behind the last one and links the two both ways. The fallback gives its rotation
  // when normals are forced and the tangent runs along the forced normal.
  BezierPosPtr AddNext(float t, float distance, const BezierPos& frameFallback) {
    BezierPos& previous = *segment().points.back();
    const BezierPosPtr sample = Add(t, distance);
    curve.SetFrame(*sample, previous, frameFallback);
    sample->prevBezierPos = &previous;
    previous.nextBezierPos = sample.get();
    return sample;
  }

  void AddEnd() {
    const std::vector<BezierPosPtr>& points = segment().points;
    // With one or two samples so far the fallback is the segment's start, otherwise the latest
    // sample.
    const BezierPosPtr end = AddNext(1.0f, segment().curveLength, points.size() < 3 ? *points.front() : *points.back());
    end->isControlPoint = true;
    // The end points to itself until the next segment or CloseLoop links it onwards.
    end->nextBezierPos = end.get();
    segment().endBezierPos = end;
  }

  // There is no earlier frame to carry on, so this one is built from the tangent, or from the
  // transform's forward where the cubic gives none. The start node's roll goes in here, and later
  // samples inherit it through their frames.
  void SetFirstFrame(BezierPos& first) const {
    const Vector3 tangent = Near(first.forward, kZero) ? curve.transform()->forward() : first.forward;
    const Quaternion frame = curve.forceNormals
                                 ? LookRotation(ProjectOnPlane(tangent, curve.forceNormal), curve.forceNormal)
                                 : LookRotation(tangent, FirstUpAxis(first.forward));
    first.UpdateRotation(frame * AngleAxis(segment().startNode->roll, kForward));
    if (curve.forceNormals) first.forceForward = Rotate(first.rotation, kForward);
  }

  /// The last end sample lies on the first sample: it leaves the list, but stays in the chain.
  void CloseLoop() {
    BezierPos* end = whole.back().get();
    whole.pop_back();
    whole.back()->nextBezierPos = end;
    whole.front()->prevBezierPos = end->prevBezierPos = whole.back().get();
    // Skips the start sample, which lies where the end does, just as at the nodes in between.
    end->nextBezierPos = curve.bezierList.front().points[1].get();
  }

  BezierCurve& curve;
  const std::vector<float> pattern;
  const std::vector<float> factors;
  std::vector<BezierPosPtr> whole;
  int index = 0;
  size_t stepsTaken = 0;
  float lengthBefore = 0.0f;
  /// How far the last step reached into this segment; none where the spacing starts afresh.
  std::optional<float> rest;
};

// The matrices are refreshed first because every sample is built with them, and doStretch is set
// before the Sampler, whose constructor reads it. Fewer than two nodes give an empty list, though
// the curve is then already marked as extracted.
std::vector<BezierPosPtr> BezierCurve::CurveExtract(std::vector<float> _segmentsSizes, bool _stretch,
                                                    bool computeGlobalPositions) {
  UpdateTransformMatrix();
  curveExtracted = true;
  if (bezierList.empty()) bezierNodes = GetBezierNodes();
  if (bezierNodesInfo.size() < 2) return {};
  doStretch = _stretch;
  std::vector<BezierPosPtr> whole = Sampler(*this, UsablePattern(std::move(_segmentsSizes))).Run();
  if (computeGlobalPositions) {
    for (const BezierPosPtr& sample : whole) sample->ComputeGlobalPosition();
  }
  return whole;
}

// The rotation is a placeholder until SetFirstFrame or SetFrame fills it in. Scale blends by t,
// not by distance.
BezierPos BezierCurve::SampleOnSegment(int index, float t, float distance, float totalDistance) const {
  const Bezier& b = bezierList[index];
  const Vector2 scale = Lerp(b.startNode->scaleNode, b.endNode->scaleNode, t);
  return BezierPos(index, t, distance, totalDistance, GetPosAtT(t, b), kIdentity, scale, GetVelocity(t, b),
                   localToWorldMatrix, worldToLocalMatrix);
}

void BezierCurve::SetFrame(BezierPos& sample, const BezierPos& previous, const BezierPos& fallback) const {
  if (!forceNormals) return sample.UpdateRotation(GetOrientation_RotationFrame(sample, previous));
  const Vector3 level = ProjectOnPlane(sample.forward, forceNormal);
  // The tangent has unit length, so this means it lies within about half a degree of the forced
  // normal, where its level part is too short to give a heading.
  if (SquaredLength(level) < 0.0001f) {
    sample.rotation = fallback.rotation;
  } else {
    sample.UpdateRotation(LookRotation(level, forceNormal));
  }
  sample.forceForward = Rotate(sample.rotation, kForward);
}

}  // namespace zeppit
