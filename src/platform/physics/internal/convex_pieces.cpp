/*
 * Cuts an outline into convex pieces on a whole-number grid, where rounding cannot upset a turn
 * test. Clipper resolves the crossings into simple rings, outer rings are cut into triangles ear
 * by ear, and pieces that share an edge are merged while the result stays convex and within the
 * corner limit. The merging relies on the triangles running counter-clockwise, as the ear test
 * leaves them.
 */
#include "platform/physics/internal/convex_pieces.h"

#include <polyclipping/clipper.hpp>

namespace platform::physics {

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;

// On this grid every turn is worked out exactly, within 64 bits.
constexpr double kStepsPerUnit = 10000.0;
// Scaled, a coordinate stays below 1e9, a difference below 2e9 and a product below 4e18, so Turn
// stays under 8e18, within the 9.2e18 that int64_t holds.
constexpr float kFarthestPoint = 1e5f;

/// Positive for a left turn at `b`.
int64_t Turn(IntPoint a, IntPoint b, IntPoint c) { return (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X); }

IntPoint At(const Path& ring, size_t index) { return ring[index % ring.size()]; }

bool IsEar(const Path& ring, size_t index) {
  const IntPoint a = At(ring, index), b = At(ring, index + 1), c = At(ring, index + 2);
  return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](IntPoint p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

// A ring of n corners gives up to n - 2 triangles, two for a square. A whole round without an ear
// ends the loop, so a leftover without area cannot hang it.
std::vector<Path> Triangulate(Path ring) {
  std::vector<Path> triangles;
  for (size_t index = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); index = (index + 1) % ring.size()) {
    if (!IsEar(ring, index)) {
      ++misses;
      continue;
    }
    triangles.push_back({At(ring, index), At(ring, index + 1), At(ring, index + 2)});
    ring.erase(ring.begin() + (index + 1) % ring.size());
    misses = 0;
  }
  return triangles;
}

bool IsConvex(const Path& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    if (Turn(ring[i], At(ring, i + 1), At(ring, i + 2)) < 0) return false;
  }
  return true;
}

/// Grows `piece` by `other` if they share an edge and stay convex.
bool Join(Path& piece, const Path& other) {
  for (size_t i = 0; i < piece.size(); ++i) {
    for (size_t j = 0; j < other.size(); ++j) {
      // Both pieces run counter-clockwise, so they walk a shared edge in opposite directions. Its
      // two corners are kept once: two triangles join into 3 + 3 - 2 = 4 corners.
      if (piece[i] != At(other, j + 1) || At(piece, i + 1) != other[j]) continue;
      Path joined;
      for (size_t k = 1; k <= piece.size(); ++k) joined.push_back(At(piece, i + k));
      for (size_t k = 2; k < other.size(); ++k) joined.push_back(At(other, j + k));
      if (!IsConvex(joined)) return false;
      piece = std::move(joined);
      return true;
    }
  }
  return false;
}

void JoinNeighbours(std::vector<Path>& pieces, size_t mostCorners) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[i].size() + pieces[j].size() - 2 > mostCorners || !Join(pieces[i], pieces[j])) continue;
      pieces.erase(pieces.begin() + j);
      // The grown piece may now take one it refused before, so the search starts again just after
      // it.
      j = i;
    }
  }
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, size_t mostCorners) {
  Path path;
  for (const Vector2& point : outline) {
    // Written as a negation so that NaN is turned away too.
    if (!(Length(point) < kFarthestPoint)) return {};
    path.emplace_back(std::llround(point.x * kStepsPerUnit), std::llround(point.y * kStepsPerUnit));
  }
  ClipperLib::Paths rings;
  ClipperLib::SimplifyPolygon(path, rings, ClipperLib::pftNonZero);

  std::vector<std::vector<Vector2>> result;
  for (const Path& ring : rings) {
    const bool isHole = !ClipperLib::Orientation(ring);
    if (isHole) continue;
    std::vector<Path> pieces = Triangulate(ring);
    JoinNeighbours(pieces, mostCorners);
    for (const Path& piece : pieces) {
      std::vector<Vector2>& corners = result.emplace_back();
      for (const IntPoint corner : piece) corners.emplace_back(corner.X / kStepsPerUnit, corner.Y / kStepsPerUnit);
    }
  }
  return result;
}

}  // namespace platform::physics
