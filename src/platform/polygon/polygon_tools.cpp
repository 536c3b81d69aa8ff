/*
 * Thins out lines, resolves outlines that cross themselves, and sweeps a flat mesh into a closed
 * solid. Outlines go through whole-number coordinates: `OuterContour` rounds its points to a grid,
 * has `SimplifyNonZero` split them into loops, picks one by `SignedArea` and scales it back.
 * `Sweep` works apart from these, on the mesh's triangle indices alone. Nothing is kept between
 * calls.
 */
#include "platform/polygon/polygon_tools.h"

#include <polyclipping/clipper.hpp>

#include <map>

namespace platform::Polygons {
namespace {

template <class Point>
float DistanceToSegment(Point p, Point a, Point b) {
  const Point e = b - a;
  const float length = Dot(e, e);
  // Clamping measures to the nearer end when `p` lies past the segment. A segment of no length
  // counts as the point `a`, which avoids dividing by zero.
  const float t = length > 0.0f ? std::clamp(Dot(p - a, e) / length, 0.0f, 1.0f) : 0.0f;
  return Length(p - (a + e * t));
}

template <class Point>
std::vector<Point> Simplify(std::span<const Point> points, float tolerance) {
  // Written as a negation so that a NaN tolerance also returns the line unchanged.
  if (points.size() < 3 || !(tolerance > 0.0f)) return {points.begin(), points.end()};
  std::vector<bool> keep(points.size(), false);
  keep.front() = keep.back() = true;
  // Stretches still to check, by their end indices. A list instead of recursion keeps long lines
  // from using up the call stack, and the order is free because the result is read from `keep`.
  std::vector<std::pair<size_t, size_t>> stretches{{0, points.size() - 1}};
  while (!stretches.empty()) {
    const auto [from, to] = stretches.back();
    stretches.pop_back();
    float farthest = 0.0f;
    size_t at = from;
    for (size_t i = from + 1; i < to; ++i) {
      const float distance = DistanceToSegment(points[i], points[from], points[to]);
      if (distance > farthest) farthest = distance, at = i;
    }
    // For (0, 0), (1, 0.1), (2, 0) the middle point is 0.1 off: a tolerance of 0.2 drops it, 0.05
    // keeps it and checks both halves.
    if (farthest <= tolerance) continue;
    keep[at] = true;
    stretches.emplace_back(from, at);
    stretches.emplace_back(at, to);
  }
  std::vector<Point> kept;
  for (size_t i = 0; i < points.size(); ++i) {
    if (keep[i]) kept.push_back(points[i]);
  }
  return kept;
}

// Grid steps per unit: 1.5 becomes 150000, and finer detail than 0.00001 is rounded away.
constexpr double kGrid = 100000.0;

ClipperLib::Path ToClipper(const IntPath& path) {
  ClipperLib::Path converted;
  for (const auto& [x, y] : path) converted.emplace_back(x, y);
  return converted;
}

}  // namespace

std::vector<Vector3> SimplifyLine(std::span<const Vector3> points, float tolerance) {
  return Simplify(points, tolerance);
}
std::vector<Vector2> SimplifyLine(std::span<const Vector2> points, float tolerance) {
  return Simplify(points, tolerance);
}

std::vector<IntPath> SimplifyNonZero(const IntPath& outline) {
  ClipperLib::Paths loops;
  ClipperLib::SimplifyPolygon(ToClipper(outline), loops, ClipperLib::pftNonZero);
  std::vector<IntPath> result;
  for (const auto& loop : loops) {
    IntPath path;
    for (const auto& point : loop) path.push_back({point.X, point.Y});
    result.push_back(std::move(path));
  }
  return result;
}

double SignedArea(const IntPath& outline) { return ClipperLib::Area(ToClipper(outline)); }

std::vector<Vector2> OuterContour(std::span<const Vector2> points) {
  IntPath grid;
  for (const Vector2& point : points) {
    if (IsFinite(point)) grid.push_back({std::llround(point.x * kGrid), std::llround(point.y * kGrid)});
  }
  const IntPath* largest = nullptr;
  double largestArea = 0.0;
  // `largest` points into this list, so it has to live until the contour is copied out.
  const std::vector<IntPath> loops = SimplifyNonZero(grid);
  for (const IntPath& loop : loops) {
    const double area = SignedArea(loop);
    // Starting from zero passes over holes, whose area is negative, and leaves `largest` null when
    // no loop encloses anything.
    if (area > largestArea) largestArea = area, largest = &loop;
  }
  std::vector<Vector2> contour;
  if (largest) {
    for (const auto& [x, y] : *largest) contour.emplace_back(x / kGrid, y / kGrid);
  }
  return contour;
}

Mesh Sweep(const Mesh& flat, std::span<const Matrix4> placements, bool invertFaces) {
  const std::vector<int> capTriangles = flat.triangles();
  const auto& capVertices = flat.vertices();
  const auto& capUv = flat.uv();
  if (placements.empty() || capTriangles.empty()) return {};

  // The border: the edges that only one triangle uses, kept in that triangle's direction.
  std::map<std::pair<int, int>, int> uses;
  for (size_t i = 0; i + 2 < capTriangles.size(); i += 3) {
    // Edges are counted with their direction. Triangles 0 1 2 and 0 2 3 give both 2-0 and 0-2,
    // which cancel below and leave 0-1, 1-2, 2-3 and 3-0. This needs neighbouring triangles to
    // turn the same way, or their shared edge would pass for border.
    for (int k = 0; k < 3; ++k) ++uses[{capTriangles[i + k], capTriangles[i + (k + 1) % 3]}];
  }
  std::vector<std::pair<int, int>> border;
  for (const auto& [edge, count] : uses) {
    if (!uses.contains({edge.second, edge.first})) border.push_back(edge);
  }

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  const auto uvOf = [&](int index) { return index < static_cast<int>(capUv.size()) ? capUv[index] : kZero2; };
  // Each cap gets its own copy of the vertices, so that it shares none with the sides and can have
  // its own texture coordinates and normals.
  const auto addCap = [&](const Matrix4& placement, bool reversed) {
    const int first = static_cast<int>(vertices.size());
    for (size_t i = 0; i < capVertices.size(); ++i) {
      vertices.push_back(TransformPoint(placement, capVertices[i]));
      uv.push_back(uvOf(static_cast<int>(i)));
    }
    for (size_t i = 0; i + 2 < capTriangles.size(); i += 3) {
      triangles.push_back(first + capTriangles[i]);
      triangles.push_back(first + capTriangles[i + (reversed ? 2 : 1)]);
      triangles.push_back(first + capTriangles[i + (reversed ? 1 : 2)]);
    }
  };
  addCap(placements.front(), true);
  addCap(placements.back(), false);
  // With three placements this is 2, so v runs 0, 0.5, 1.
  const float steps = static_cast<float>(std::max<size_t>(placements.size() - 1, 1));
  for (size_t k = 0; k + 1 < placements.size(); ++k) {
    for (const auto& [a, b] : border) {
      // Four new vertices for each border edge and step, so neighbouring side faces share none
      // either.
      const int first = static_cast<int>(vertices.size());
      for (const auto& [placement, v] :
           {std::pair{placements[k], k / steps}, std::pair{placements[k + 1], (k + 1) / steps}}) {
        for (int corner : {a, b}) {
          vertices.push_back(TransformPoint(placement, capVertices[corner]));
          uv.emplace_back(uvOf(corner).x, v);
        }
      }
      // a0 b0 a1 b1: each edge runs against the caps' own, so the whole solid turns one way.
      for (int index : {0, 1, 2, 1, 3, 2}) triangles.push_back(first + index);
    }
  }

  // Faces look outwards when the solid's signed volume is positive.
  double volume = 0.0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // Each term is six times the signed volume of the tetrahedron from the origin to the triangle.
    // Only the sign of the sum matters, so the factor stays in.
    volume += Dot(vertices[triangles[i]], Cross(vertices[triangles[i + 1]], vertices[triangles[i + 2]]));
  }
  // A volume of -2 swaps the faces when they should look outwards and leaves them alone when
  // `invertFaces` is set.
  if ((volume < 0.0) != invertFaces) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  }
  Mesh solid(std::move(vertices), std::move(triangles));
  solid.setUv(std::move(uv));
  solid.RecalculateBounds();
  return solid;
}

}  // namespace platform::Polygons
