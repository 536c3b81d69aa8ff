#pragma once

#include "geometry/spawn/outline_spawner.h"

namespace zeppit {

/// Fills a closed curve with a regular pattern of points, and can put copies of templates on them.
class BezierPointSpawner : public OutlineSpawner {
 public:
  enum class GRID_TYPE { SQUARE, HEXAGONAL, SUNFLOWER };

  static void Describe(Type<BezierPointSpawner>& type);

  /// The pattern's points inside the outline, in the space of `parent` (by default its own); also kept in `pointList`.
  /// The spacing is `radiusBetweenPoints`, whatever `radius` says.
  std::vector<Vector3> GetPositionsInsidePolygon(BezierCurve* bezier, float radius, Transform* parent);
  /// Point number `count` of a spiral that turns by `degree` from each point to the next.
  static Vector2 CalculatePhyllotaxis(float scale, int count, float degree);

  /// Puts a copy of each template in turn on the points, in place of earlier copies.
  void SpawnPrefabs();
  /// The same, but a later removal leaves these copies.
  void SpawnPrefabsWithoutSaving();
  void RemoveSpawnPrefabs();
  bool IsSpawnPrefabListOK() const { return !spawnPrefabList.empty(); }

  Vector2 shiftPos;
  GRID_TYPE gridType = GRID_TYPE::SQUARE;
  /// Further layers behind the first, along z.
  int depth = 0;
  std::vector<Ref<SceneObject>> spawnPrefabList;
  float prefabScale = 1.0f;
  Ref<Transform> spawnParent;
  Ref<SceneObject> spawnedPrefab;
  std::vector<Ref<SceneObject>> spawnedPrefabs;
  /// While the guides are on, the points follow the outline and the settings as they change.
  bool updateInRealTime = false;

 private:
  void LateInFrame() override;
  std::vector<Vector3> Candidates(const Rect& box, float spacing) const override;
  std::optional<Vector3> Place(Vector3 world) const override;
  /// How many places each pattern walks to cover the box; the spiral's is where it begins to reach every side.
  double RowsCount(const Rect& box, float spacing) const;
  double SunflowerCount(const Rect& box, float spacing) const;
  void RefuseWalk(double walked, float spacing) const;
  std::vector<Vector2> Rows(const Rect& box, float spacing) const;
  std::vector<Vector2> Sunflower(const Rect& box, float spacing) const;
};

}  // namespace zeppit
