/*
 * Turns a brief sketch of a curve into node records. `Bake` first replaces corners by arcs and
 * then picks handles for the resulting points, so a handle is measured against the neighbours that
 * exist after rounding. Handles are offsets from their point until `BakeNode` adds the position.
 * Settings on a point win over those of the sketch. The records keep the default node type `Free`
 * and come out without neighbour links. The readers at the end let content give a point or a
 * sketch as a bare list.
 */
#include "geometry/curves/curve_sketch.h"

#include <algorithm>

#include "geometry/curves/node_handles.h"

namespace zeppit {
namespace {

/// Handles at thirds give a straight run an even speed.
constexpr float kThird = 1.0f / 3.0f;
// A bend of up to this angle still counts as straight, so small rounding errors in the handles do
// not make a corner.
constexpr float kLeastCornerDegrees = 1.0f;

/// The offset of the previous or next point; zero beyond the ends of an open curve.
Vector3 ToNeighbour(const std::vector<SketchPoint>& points, size_t index, int side, bool closed) {
  // The size is added before the side so that index 0 with side -1 among 4 points gives 3. On an
  // open curve the same step wraps to a huge unsigned number, which the range test below turns
  // into a zero offset.
  const size_t neighbour = closed ? (index + points.size() + side) % points.size() : index + side;
  return neighbour < points.size() ? points[neighbour].at - points[index].at : kZero;
}

/// The handle length of a circular arc that turns by `degrees`, as a share of the way from its end to the corner.
float ArcHandleShare(float degrees) {
  // For a turn of 90 degrees, tan(22.5°) is about 0.414 and its square 0.172, which gives a share
  // of about 0.552. A turn close to 0 gives 2/3, and one of 180 gives 0.
  const float quarter = std::tan(degrees * kDegreesToRadians / 4.0f);
  return 2.0f / 3.0f * (1.0f - quarter * quarter);
}

/// Where two arcs meet in the middle of a side, they share one point.
void Append(std::vector<SketchPoint>& points, const SketchPoint& point) {
  if (!points.empty() && Near(points.back().at, point.at)) {
    // The earlier point stays with its `in`, roll and other settings, and takes over just the way
    // out.
    points.back().out = point.out;
  } else {
    points.push_back(point);
  }
}

std::vector<SketchPoint> RoundCorners(const CurveSketch& sketch, bool closed) {
  std::vector<SketchPoint> rounded;
  for (size_t i = 0; i < sketch.points.size(); ++i) {
    const SketchPoint& point = sketch.points[i];
    const Vector3 back = ToNeighbour(sketch.points, i, -1, closed);
    const Vector3 ahead = ToNeighbour(sketch.points, i, 1, closed);
    // `round` is the distance from the corner to the arc's ends, not a radius, though the two
    // agree at 90 degrees. Half a side is the most a corner may take, so neighbouring arcs can
    // meet but not overlap: round 3 between sides of 4 and 10 is cut to 2. The ends of an open
    // curve have a zero offset, so they are kept as they are.
    const float cut = std::min({point.round.value_or(sketch.round), Length(back) / 2.0f, Length(ahead) / 2.0f});
    if (cut <= 0.0f || point.in || point.out || point.smooth.value_or(sketch.smooth)) {
      Append(rounded, point);
      continue;
    }
    // `back` is negated to give the direction of arrival, so a straight run counts as a turn of 0.
    const float share = ArcHandleShare(Angle(-back, ahead));
    SketchPoint entry = point;
    entry.at += Normalized(back) * cut;
    // Needs the moved `entry.at`. For a corner at the origin, reached along x and left along y
    // with a cut of 2, entry lies at (-2, 0) with `out` about (1.1, 0), and exit at (0, 2) with
    // `in` about (0, -1.1).
    entry.out = (point.at - entry.at) * share;
    entry.roll = 0.0f;  // Rolls add up along a curve, so only the exit has it.
    SketchPoint exit = point;
    exit.at += Normalized(ahead) * cut;
    exit.in = (point.at - exit.at) * share;
    Append(rounded, entry);
    Append(rounded, exit);
  }
  // Closes the seam that `Append` cannot see: a square of side 4 with round 2 ends up with 4
  // points, not 8. The size test keeps a lone point from being matched with itself and removed.
  if (closed && rounded.size() > 1 && Near(rounded.back().at, rounded.front().at)) {
    rounded.front().in = rounded.back().in;
    rounded.pop_back();
  }
  return rounded;
}

BezierNodeInfoPtr BakeNode(const SketchPoint& point, Vector3 back, Vector3 ahead, bool smooth) {
  // Smoothing about the origin yields offsets rather than positions. In the plain case the order
  // is start, then end: the handle that leaves the node points ahead.
  const NodeHandles usual =
      smooth ? SmoothHandles(kZero, back, ahead, kThird, false) : NodeHandles{ahead * kThird, back * kThird};
  const Vector3 in = point.in.value_or(usual.end);
  const Vector3 out = point.out.value_or(usual.start);
  // A zero handle has no direction, so it counts as a corner before any angle is taken; this
  // covers the ends of an open curve without handles of their own. Handles (-1, 0, 0) and (0, 1,
  // 0) bend by 90 degrees and make a corner too.
  const bool isCorner = Near(in, kZero) || Near(out, kZero) || Angle(-in, out) > kLeastCornerDegrees;

  auto node = std::make_shared<BezierNodeInfo>();
  node->localPosition = point.at;
  node->startControlPointLocalPos = point.at + out;
  node->endControlPointLocalPos = point.at + in;
  node->hardEdge = point.hardEdge.value_or(isCorner);
  node->forceRotation = point.rotation.has_value();
  node->newRotation = point.rotation.value_or(kZero);
  node->roll = point.roll;
  node->scaleNode = point.scale;
  return node;
}

}  // namespace

void SketchPoint::Describe(Type<SketchPoint>& type) {
  type.Field("at", &SketchPoint::at)
      .Field("in", &SketchPoint::in)
      .Field("out", &SketchPoint::out)
      .Field("smooth", &SketchPoint::smooth)
      .Field("round", &SketchPoint::round)
      .Field("hardEdge", &SketchPoint::hardEdge)
      .Field("rotation", &SketchPoint::rotation)
      .Field("roll", &SketchPoint::roll)
      .Field("scale", &SketchPoint::scale);
}

void CurveSketch::Describe(Type<CurveSketch>& type) {
  type.Field("points", &CurveSketch::points).Field("smooth", &CurveSketch::smooth).Field("round", &CurveSketch::round);
}

CurveSketch CurveSketch::Through(const std::vector<Vector3>& points) {
  CurveSketch sketch;
  for (const Vector3& point : points) sketch.points.push_back({.at = point});
  return sketch;
}

CurveSketch CurveSketch::Ellipse(Vector2 radii) {
  CurveSketch sketch;
  for (const Vector2& side : {kRight2, kUp2, kLeft2, kDown2}) {
    // A quarter circle's handles, scaled per axis like its points: radii (2, 1) give the point (2,
    // 0) handles of about 0.55 up and down. As each point has its own handles, neither rounding
    // nor smoothing alters them. The outline closes only when baked as closed.
    const Vector3 handle = ToVector3(Perpendicular(side) * radii * ArcHandleShare(90.0f));
    sketch.points.push_back({.at = ToVector3(side * radii), .in = -handle, .out = handle});
  }
  return sketch;
}

std::vector<BezierNodeInfoPtr> CurveSketch::Bake(bool closed) const {
  const std::vector<SketchPoint> rounded = RoundCorners(*this, closed);
  std::vector<BezierNodeInfoPtr> nodes;
  for (size_t i = 0; i < rounded.size(); ++i) {
    nodes.push_back(BakeNode(rounded[i], ToNeighbour(rounded, i, -1, closed), ToNeighbour(rounded, i, 1, closed),
                             rounded[i].smooth.value_or(smooth)));
  }
  return nodes;
}

}  // namespace zeppit

namespace platform {

void Codec<zeppit::SketchPoint>::Read(zeppit::SketchPoint& point, const Node& node, Reader& reader) {
  if (node.isMap()) return TypeOf<zeppit::SketchPoint>().Read(&point, node, reader);
  if (!node.isList()) node.Fail("write a point as [x, y], as [x, y, z] or as a map with `at`");
  // The list form fills in `at` and leaves the point's other settings as they were.
  Codec<Vector3>::Read(point.at, node, reader);
}

void Codec<zeppit::CurveSketch>::Read(zeppit::CurveSketch& sketch, const Node& node, Reader& reader) {
  if (node.isMap()) return TypeOf<zeppit::CurveSketch>().Read(&sketch, node, reader);
  // Anything but a map is read as the list of points, each by the reader above, so `smooth` and
  // `round` keep their values.
  Codec<std::vector<zeppit::SketchPoint>>::Read(sketch.points, node, reader);
}

}  // namespace platform
