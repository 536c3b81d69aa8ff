#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace platform {

/// What to triangulate: closed outlines, the holes cut from them, and loose points. Outlines may cross themselves and
/// each other; what is inside is decided by the non-zero rule, less the holes.
///
/// An outline or hole with a label other than 0 gives that label to its vertices, also to those a refinement adds on
/// it, and an outline with a label stays in the mesh as a line of edges even where it lies inside another outline:
/// nested labelled rings part the mesh into regions. Labelled outlines should not cross each other.
struct PolygonInput {
  void AddContour(std::vector<Vector2> points, bool isHole = false, int label = 0);
  void AddPoint(Vector2 point) { points.push_back(point); }
  /// Marks the region around `point`, out to the nearest outlines or holes, with `label`; with `maximumArea` above 0
  /// and a quality that asks for `variableArea`, its triangles are split down to that area.
  void AddRegion(Vector2 point, int label, float maximumArea = 0.0f);

  struct Region {
    Vector2 point;
    int label = 0;
    float maximumArea = 0.0f;
  };

  std::vector<std::vector<Vector2>> contours;
  std::vector<std::vector<Vector2>> holes;
  std::vector<Vector2> points;
  /// One a contour or hole, in their order; a missing one is 0.
  std::vector<int> contourLabels;
  std::vector<int> holeLabels;
  std::vector<Region> regions;
};

/// A triangle being considered by a refinement: its corners' labels and those of its neighbours, if any.
struct CandidateTriangle {
  std::array<Vector2, 3> corners;
  std::array<int, 3> labels;
  /// Across the edge opposite each corner.
  std::array<std::optional<std::array<int, 3>>, 3> neighbourLabels;
  float area = 0.0f;
  /// The label of the region it lies in, 0 outside every marked one.
  int region = 0;
};

/// The limits of a quality triangulation. A limit of 0 is none.
struct TriangleQuality {
  /// Degrees. No refinement reaches much above 33, so a larger angle is taken as 33; since some outlines keep even
  /// that from ending, a refinement is held to a number of added points anyway.
  float minimumAngle = 0.0f;
  float maximumArea = 0.0f;
  /// Each marked region's own `maximumArea` holds in it too.
  bool variableArea = false;
  /// Says a triangle must be split, beside the limits.
  std::function<bool(const CandidateTriangle&)> test;
};

/// A 2D mesh of triangles. Its triangles run counter-clockwise; a vertex on an outline or a hole, also one added there
/// by a refinement, has that outline's label, or 1 for an outline of label 0, and any other vertex 0. No input, however
/// tangled or degenerate, makes it fail or hang: the worst gives fewer triangles.
class Triangulation {
 public:
  struct Triangle {
    std::array<int, 3> corners;
    /// The triangle across the edge opposite each corner; −1 on the border.
    std::array<int, 3> neighbours{-1, -1, -1};
    /// The label of the marked region it lies in, or 0.
    int region = 0;
  };

  /// A constrained Delaunay triangulation; with `quality`, refined until each triangle meets it.
  static Triangulation Triangulate(const PolygonInput& input, const TriangleQuality* quality = nullptr);

  /// Adds points until each triangle meets `quality`, the border staying where it is.
  void Refine(const TriangleQuality& quality);
  /// Gives the marked regions of `label` a new greatest area, for the next `Refine` that asks for `variableArea`.
  void SetRegionArea(int label, float maximumArea);
  /// Moves each inside vertex towards the middle of its neighbours, as far as no triangle turns over.
  void Smooth(int rounds);

  const std::vector<Vector2>& vertices() const { return vertices_; }
  const std::vector<int>& labels() const { return labels_; }
  const std::vector<Triangle>& triangles() const { return triangles_; }
  /// The sum of the triangles' areas.
  float Area() const;

 private:
  using Ring = std::vector<Vector2>;
  struct Labelled {
    Vector2 from, to;
    int label;
  };
  struct Mark {
    PolygonInput::Region region;
    /// Whether its point lies inside each ring of `rings_`: a region is all that lies inside the same ones.
    std::vector<bool> inside;
  };
  /// The cleaned border, whose inside is what the non-zero rule gives.
  std::vector<Ring> border_;
  /// The cleaned labelled outlines, which stay edges of the mesh inside the border too.
  std::vector<Ring> inner_;
  /// Every ring that parts regions: the border's and the inner ones.
  std::vector<Ring> rings_;
  /// The input's edges that carry a label.
  std::vector<Labelled> labelled_;
  std::vector<Mark> marks_;
  std::vector<Vector2> loose_;
  std::vector<Vector2> vertices_;
  std::vector<int> labels_;
  std::vector<Triangle> triangles_;
  /// The mesh's edges that are outline, by their vertices.
  std::vector<std::array<int, 2>> constrained_;

  void Build(const std::vector<std::array<Vector2, 2>>& constraints, const std::vector<Vector2>& points,
             const TriangleQuality* quality);
  void LinkNeighbours();
  /// The label of what outline runs from `a` to `b`, 0 when none has one.
  int LabelOf(Vector2 a, Vector2 b) const;
  /// The label of the marked region that `point` lies in, 0 when none.
  const PolygonInput::Region* RegionAt(Vector2 point) const;
};

}  // namespace platform
