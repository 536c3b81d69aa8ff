#pragma once

#include <optional>
#include <vector>

#include "geometry/curves/bezier_node_info.h"

namespace zeppit {

/// One point of a sketch. Content writes `[x, y]`, `[x, y, z]` or a map of these fields.
struct SketchPoint {
  static void Describe(Type<SketchPoint>& type);

  Vector3 at;
  /// Handles, as offsets from the point. A missing one lies a third of the way to the neighbour.
  std::optional<Vector3> in;
  std::optional<Vector3> out;
  /// These two overrule the sketch's own.
  std::optional<bool> smooth;
  std::optional<float> round;
  /// By default, whether the curve has a corner here.
  std::optional<bool> hardEdge;
  /// A forced frame, in Euler degrees.
  std::optional<Vector3> rotation;
  float roll = 0.0f;
  Vector2 scale = kOne2;
};

/// A curve written briefly, as a list of points or a map of these fields. `BezierCurve` has examples.
struct CurveSketch {
  static void Describe(Type<CurveSketch>& type);
  static CurveSketch Through(const std::vector<Vector3>& points);
  /// Counter-clockwise from its rightmost point, in the xy plane; bake it closed.
  static CurveSketch Ellipse(Vector2 radii);

  /// Node records with their handles worked out, since a node's type does nothing for the segments in play.
  std::vector<BezierNodeInfoPtr> Bake(bool closed) const;

  std::vector<SketchPoint> points;
  /// The curve flows through its points in place of turning at them.
  bool smooth = false;
  /// A corner is cut by an arc that begins this far from it, or half-way along a shorter side.
  float round = 0.0f;
};

}  // namespace zeppit

template <>
struct platform::Codec<zeppit::SketchPoint> {
  static void Read(zeppit::SketchPoint& point, const Node& node, Reader& reader);
};

template <>
struct platform::Codec<zeppit::CurveSketch> {
  static void Read(zeppit::CurveSketch& sketch, const Node& node, Reader& reader);
};
