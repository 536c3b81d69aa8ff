#include "geometry/spawn/bezier_point_spawner.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/gizmos.h"

namespace zeppit {
namespace {

constexpr float kGoldenAngle = 137.5f;
constexpr float kHexagonalRowHeight = 0.8660254f;
/// The spiral runs on past the box, so that it also fills the corners.
constexpr float kSunflowerReach = 1.5f;

}  // namespace

REGISTER_TYPE(BezierPointSpawner);
[[maybe_unused]] static const bool kCheckedBezierPointSpawner =
    platform::CheckWritten<BezierPointSpawner>([](const BezierPointSpawner& spawner) {
      GeometryLimits::CheckNumbersOf(spawner);
      GeometryLimits::CheckNumber(static_cast<float>(spawner.depth), "depth", GeometryLimits::kMost);
    });

void BezierPointSpawner::Describe(Type<BezierPointSpawner>& type) {
  type.Base<OutlineSpawner>()
      .Field("shiftPos", &BezierPointSpawner::shiftPos)
      .Field("gridType", &BezierPointSpawner::gridType)
      .Field("depth", &BezierPointSpawner::depth)
      .Field("spawnPrefabList", &BezierPointSpawner::spawnPrefabList)
      .Field("prefabScale", &BezierPointSpawner::prefabScale)
      .Field("spawnParent", &BezierPointSpawner::spawnParent)
      .Field("spawnedPrefabs", &BezierPointSpawner::spawnedPrefabs)
      .Field("updateInRealTime", &BezierPointSpawner::updateInRealTime)
      .Operation("SpawnPrefabs", &BezierPointSpawner::SpawnPrefabs)
      .Operation("SpawnPrefabsWithoutSaving", &BezierPointSpawner::SpawnPrefabsWithoutSaving)
      .Operation("RemoveSpawnPrefabs", &BezierPointSpawner::RemoveSpawnPrefabs);
}

std::vector<Vector3> BezierPointSpawner::GetPositionsInsidePolygon(BezierCurve* bezier, float radius,
                                                                   Transform* parent) {
  return FillOutline(bezier, radiusBetweenPoints, parent);
}

Vector2 BezierPointSpawner::CalculatePhyllotaxis(float scale, int count, float degree) {
  const auto turns = static_cast<float>(count);
  return RotatedBy({scale * std::sqrt(turns), 0.0f}, degree * turns);
}

std::vector<Vector3> BezierPointSpawner::Candidates(const Rect& box, float spacing) const {
  if (!(spacing > 0.0f) || !std::isfinite(spacing)) return {};
  // The pattern runs past the outline's box, round the origin or from the shift: counted before it is walked.
  const double walked = gridType == GRID_TYPE::SUNFLOWER ? SunflowerCount(box, spacing) : RowsCount(box, spacing);
  if (!(walked <= GeometryLimits::kMostCandidates)) {
    RefuseWalk(walked, spacing);
    return {};
  }
  const std::vector<Vector2> pattern = gridType == GRID_TYPE::SUNFLOWER ? Sunflower(box, spacing) : Rows(box, spacing);
  if (pattern.size() > static_cast<size_t>(GeometryLimits::kMostCandidates)) {
    RefuseWalk(static_cast<double>(pattern.size()), spacing);
    return {};
  }
  std::vector<Vector3> candidates;
  // Layers above the first are whole copies of the pattern: as many as the candidates that an outline may have.
  const int layers =
      std::min(std::max(depth, 0), GeometryLimits::kMost / std::max(static_cast<int>(pattern.size()), 1));
  for (int layer = 0; layer <= layers; ++layer) {
    for (const Vector2& point : pattern) candidates.push_back(ToVector3(point, layer * spacing));
  }
  return candidates;
}

void BezierPointSpawner::RefuseWalk(double walked, float spacing) const {
  Log::Error(
      "{}: points {} apart, shifted by ({}, {}), walk {:.0f} or more places to cover the outline, more than the {} "
      "allowed; space them wider or shift them nearer.",
      object()->path(), spacing, shiftPos.x, shiftPos.y, walked, GeometryLimits::kMostCandidates);
}

double BezierPointSpawner::RowsCount(const Rect& box, float spacing) const {
  const double rowHeight = gridType == GRID_TYPE::HEXAGONAL ? spacing * kHexagonalRowHeight : spacing;
  const Vector2 first = box.min() + spacing / 2.0f + shiftPos;
  const auto steps = [](double from, double to, double step) {
    return from <= to ? std::floor((to - from) / step) + 1.0 : 0.0;
  };
  // Every row is held to the columns of the first, which starts leftmost.
  return steps(first.y, box.yMax(), rowHeight) * steps(first.x, box.xMax(), spacing);
}

double BezierPointSpawner::SunflowerCount(const Rect& box, float spacing) const {
  // Point j lies spacing * sqrt(j) from the shift: the spiral walks at least until it reaches each side.
  const Vector2 low = box.min() * kSunflowerReach - shiftPos;
  const Vector2 high = box.max() * kSunflowerReach - shiftPos;
  const double reach = std::max({-static_cast<double>(low.x), -static_cast<double>(low.y), static_cast<double>(high.x),
                                 static_cast<double>(high.y), 0.0});
  return reach / spacing * (reach / spacing);
}

std::vector<Vector2> BezierPointSpawner::Rows(const Rect& box, float spacing) const {
  const bool hexagonal = gridType == GRID_TYPE::HEXAGONAL;
  const float rowHeight = hexagonal ? spacing * kHexagonalRowHeight : spacing;
  const Vector2 first = box.min() + spacing / 2.0f + shiftPos;
  std::vector<Vector2> points;
  for (int row = 0; first.y + row * rowHeight <= box.yMax(); ++row) {
    const float start = hexagonal && row % 2 == 1 ? first.x + spacing / 2.0f : first.x;
    for (int column = 0; start + column * spacing <= box.xMax(); ++column) {
      points.emplace_back(start + column * spacing, first.y + row * rowHeight);
    }
  }
  return points;
}

std::vector<Vector2> BezierPointSpawner::Sunflower(const Rect& box, float spacing) const {
  const Vector2 low = box.min() * kSunflowerReach;
  const Vector2 high = box.max() * kSunflowerReach;
  Vector2 lowest(kInfinity);
  Vector2 highest(-kInfinity);
  std::vector<Vector2> points;
  // The count is where the spiral reaches the box's sides, a little short of where its points first lie past them:
  // this holds its walk should single precision keep the last side from being reached.
  while ((lowest.x >= low.x || lowest.y >= low.y || highest.x <= high.x || highest.y <= high.y) &&
         points.size() <= static_cast<size_t>(GeometryLimits::kMostCandidates)) {
    points.push_back(CalculatePhyllotaxis(spacing, static_cast<int>(points.size()), kGoldenAngle) + shiftPos);
    lowest = glm::min(lowest, points.back());
    highest = glm::max(highest, points.back());
  }
  return points;
}

void BezierPointSpawner::LateInFrame() {
  // Those who lay out a level see the points that the outline would give now, without asking for them.
  if (updateInRealTime && bezierPath && Gizmos::shown()) {
    GetPositionsInsidePolygon(bezierPath.get(), radiusBetweenPoints, parentTransform.get());
  }
  OutlineSpawner::LateInFrame();
}

std::optional<Vector3> BezierPointSpawner::Place(Vector3 world) const {
  const std::optional<Vector3> placed = useRaycastToSpawn ? DropOntoSurface(world) : world;
  return placed && layersToAvoid != 0 && IsNearAvoidedCollider(*placed) ? std::nullopt : placed;
}

void BezierPointSpawner::SpawnPrefabs() {
  RemoveSpawnPrefabs();
  if (!IsSpawnPrefabListOK()) return;
  // The points lie in the outline's space: without it, there is nowhere to put the copies.
  if (!bezierPath) {
    Log::Error("{}: no bezierPath to place the copies of spawnPrefabList along.", object()->path());
    return;
  }
  Transform* parent = spawnParent ? spawnParent.get() : transform();
  for (size_t i = 0; i < pointList.size(); ++i) {
    spawnedPrefab = Instantiate(spawnPrefabList[i % spawnPrefabList.size()], parent);
    spawnedPrefab->transform()->setPosition(bezierPath->transform()->TransformPoint(pointList[i]));
    spawnedPrefab->transform()->setLocalScale(kOne * prefabScale);
    spawnedPrefabs.push_back(spawnedPrefab);
  }
}

void BezierPointSpawner::SpawnPrefabsWithoutSaving() {
  SpawnPrefabs();
  spawnedPrefabs.clear();
}

void BezierPointSpawner::RemoveSpawnPrefabs() {
  for (SceneObject* copy : std::exchange(spawnedPrefabs, {})) Destroy(copy);
}

}  // namespace zeppit
