/*
 * Grows a scatter outwards from one random start. Each round tries candidates in the ring around a
 * random active point: a hit joins the grid, the result and the active list together, while a
 * point whose tries all miss leaves the active list. Sampling ends once that list is empty.
 */
#include "platform/polygon/poisson_disc.h"

#include <numbers>
#include <optional>

namespace platform {
namespace {

constexpr int kTriesPerPoint = 30;

/// The points so far, in cells so small that each holds at most one.
class PointGrid {
 public:
  // The later fields are computed from the earlier ones, so the declarations must keep their
  // order. A 10 by 10 area with spacing 1 gets cells about 0.707 wide, 15 to a row.
  PointGrid(Vector2 size, float spacing)
      : size_(size),
        spacing_(spacing),
        cellSize_(spacing / std::numbers::sqrt2_v<float>),
        lastCell_(CellOf(size)),
        cells_(IndexOf(lastCell_) + 1, Vector2(kInfinity)) {}

  void Add(Vector2 point) { cells_[IndexOf(CellOf(point))] = point; }

  bool HasRoomAt(Vector2 point) const {
    if (point.x < 0.0f || point.y < 0.0f || point.x > size_.x || point.y > size_.y) return false;
    // Two cells span about 1.41 spacings, so a point outside this block cannot be too close.
    const Vector2Int low = glm::max(CellOf(point) - 2, 0);
    const Vector2Int high = glm::min(CellOf(point) + 2, lastCell_);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        if (SquaredLength(cells_[IndexOf({x, y})] - point) < spacing_ * spacing_) return false;
      }
    }
    return true;
  }

 private:
  Vector2Int CellOf(Vector2 point) const {
    return {TruncateToInt(point.x / cellSize_), TruncateToInt(point.y / cellSize_)};
  }
  size_t IndexOf(Vector2Int cell) const { return cell.y * (static_cast<size_t>(lastCell_.x) + 1) + cell.x; }

  Vector2 size_;
  float spacing_;
  float cellSize_;
  Vector2Int lastCell_;
  /// An empty cell holds a point at infinity, which is in nobody's way.
  std::vector<Vector2> cells_;
};

std::optional<Vector2> FindRoomAround(Vector2 center, float spacing, const PointGrid& grid, Random& random) {
  for (int attempt = 0; attempt < kTriesPerPoint; ++attempt) {
    const Vector2 direction = random.OnUnitCircle();
    // Even over the area of the ring from one spacing to two.
    Vector2 candidate = center + direction * (spacing * std::sqrt(random.Range(1.0f, 4.0f)));
    if (grid.HasRoomAt(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Vector2> SamplePoissonDisc(Vector2 size, float spacing, Random& random) {
  if (!IsFinite(ToVector3(size, spacing)) || size.x <= 0.0f || size.y <= 0.0f || spacing <= 0.0f) return {};
  PointGrid grid(size, spacing);
  std::vector<Vector2> points;
  std::vector<Vector2> active;
  const auto add = [&](Vector2 point) {
    grid.Add(point);
    points.push_back(point);
    active.push_back(point);
  };

  add({random.Range(0.0f, size.x), random.Range(0.0f, size.y)});
  while (!active.empty()) {
    // This refers into `active`, which `add` may reallocate, so it must not be used after that
    // call.
    Vector2& center = random.Pick(active);
    if (const std::optional<Vector2> room = FindRoomAround(center, spacing, grid, random)) {
      add(*room);
    } else {
      // The last active point overwrites the exhausted one, which saves shifting the rest.
      center = active.back();
      active.pop_back();
    }
  }
  return points;
}

}  // namespace platform
