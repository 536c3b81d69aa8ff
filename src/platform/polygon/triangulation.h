#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace platform {

/// What to triangulate: closed outlines, the holes cut from them, and loose points. Outlines may cross themselves and
/// each other; what is inside is decided by the non-zero rule, less the holes.
struct PolygonInput {
  void AddContour(std::vector<Vector2> points, bool isHole = false);
  void AddPoint(Vector2 point) { points.push_back(point); }

  std::vector<std::vector<Vector2>> contours;
  std::vector<std::vector<Vector2>> holes;
  std::vector<Vector2> points;
};

/// A triangle being considered by a refinement: its corners' labels and those of its neighbours, if any.
struct CandidateTriangle {
  std::array<Vector2, 3> corners;
  std::array<int, 3> labels;
  /// Across the edge opposite each corner.
  std::array<std::optional<std::array<int, 3>>, 3> neighbourLabels;
  float area = 0.0f;
};

/// The limits of a quality triangulation. A limit of 0 is none.
struct TriangleQuality {
  /// Degrees. Above 30 the refinement may go on for ever, so it is held to a number of added points anyway.
  float minimumAngle = 0.0f;
  float maximumArea = 0.0f;
  /// Says a triangle must be split, beside the limits.
  std::function<bool(const CandidateTriangle&)> test;
};

/// A 2D mesh of triangles. Its triangles run counter-clockwise; a vertex on an outline or a hole, also one added there
/// by a refinement, has label 1, and any other 0. No input, however tangled or degenerate, makes it fail or hang: the
/// worst gives fewer triangles.
class Triangulation {
 public:
  struct Triangle {
    std::array<int, 3> corners;
    /// The triangle across the edge opposite each corner; −1 on the border.
    std::array<int, 3> neighbours{-1, -1, -1};
  };

  /// A constrained Delaunay triangulation; with `quality`, refined until each triangle meets it.
  static Triangulation Triangulate(const PolygonInput& input, const TriangleQuality* quality = nullptr);

  /// Adds points until each triangle meets `quality`, the border staying where it is.
  void Refine(const TriangleQuality& quality);
  /// Moves each inside vertex towards the middle of its neighbours, as far as no triangle turns over.
  void Smooth(int rounds);

  const std::vector<Vector2>& vertices() const { return vertices_; }
  const std::vector<int>& labels() const { return labels_; }
  const std::vector<Triangle>& triangles() const { return triangles_; }
  /// The sum of the triangles' areas.
  float Area() const;

 private:
  using Ring = std::vector<Vector2>;
  /// The cleaned border, whose inside is what the non-zero rule gives.
  std::vector<Ring> border_;
  std::vector<Vector2> loose_;
  std::vector<Vector2> vertices_;
  std::vector<int> labels_;
  std::vector<Triangle> triangles_;

  void Build(const std::vector<std::array<Vector2, 2>>& constraints, const std::vector<Vector2>& points,
             const TriangleQuality* quality);
  void LinkNeighbours();
};

}  // namespace platform
