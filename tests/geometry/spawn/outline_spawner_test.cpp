/*
 * Checks how two spawners fill an outline with points, one in regular patterns and one by
 * scattering. Grid builds a spawner from YAML fields, keeps it in the fixture and returns the
 * points laid inside the given curve, so a test can go on to inspect or drive that same spawner.
 * The scattering spawner sits on the curve's own object, and its points are read from pointList
 * after a call.
 */
#include "geometry/curves/curve_test.h"
#include "geometry/spawn/bezier_point_spawner.h"
#include "geometry/spawn/poisson_disc_spawner.h"
#include "platform/physics/layers.h"

namespace zeppit {
namespace {

constexpr char kSquare[] = "outline: [[-2, -2], [2, -2], [2, 2], [-2, 2]]";

class OutlineSpawners : public CurveTest {
 protected:
  std::vector<Vector3> Grid(BezierCurve& curve, const std::string& fields) {
    grid = Spawn("components: [{BezierPointSpawner: {" + fields + "}}]")->GetComponent<BezierPointSpawner>();
    return grid->GetPositionsInsidePolygon(&curve, 0, nullptr);
  }

  Ref<BezierPointSpawner> grid;
};

TEST_F(OutlineSpawners, ABottomEdgeIsInsideAndANotchIsNot) {
  const std::vector<Vector2> notched = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(PoissonDiscSpawner::ContainsPoint(notched, {1, 0}));
  EXPECT_TRUE(PoissonDiscSpawner::ContainsPoint(notched, {1, 1}));
  EXPECT_FALSE(PoissonDiscSpawner::ContainsPoint(notched, {2, 3}));
  EXPECT_FALSE(PoissonDiscSpawner::ContainsPoint({}, {0, 0}));
}

TEST_F(OutlineSpawners, LayEachPattern) {
  BezierCurve& square = MakeCurve(kSquare);
  EXPECT_EQ(Grid(square, "").size(), 16u);
  EXPECT_EQ(Grid(MakeCurve("outline: [[10, 10], [14, 10], [14, 14], [10, 14]]"), "").size(), 16u);
  // A layer holds 16 points, so index 47 is the last point of the third layer, at z 2.
  EXPECT_TRUE(IsNear(Grid(square, "depth: 2").at(47), {1.5f, 1.5f, 2}));
  // Index 4 opens the second row, half a spacing to the right and sqrt(3) / 2 higher.
  EXPECT_TRUE(IsNear(Grid(square, "gridType: HEXAGONAL").at(4), {-1, -1.5f + 0.8660254f, 0}));
  const std::vector<Vector3> spiral = Grid(square, "gridType: SUNFLOWER, shiftPos: [0.1, 0], radiusBetweenPoints: 0.5");
  EXPECT_TRUE(IsNear(spiral.at(0), {0.1f, 0, 0}));
  // The spiral's radius grows with the square root of the index: 0.5 * sqrt(9) = 1.5.
  EXPECT_NEAR(Distance(spiral.at(9), spiral.at(0)), 1.5f, 1e-4f);
}

TEST_F(OutlineSpawners, GiveNothingWithoutAnAreaOrASpacing) {
  EXPECT_TRUE(Grid(MakeCurve(kSquare), "radiusBetweenPoints: 0").empty());
  EXPECT_TRUE(Grid(MakeCurve(kSquare), "radiusBetweenPoints: -1, gridType: SUNFLOWER").empty());
  EXPECT_TRUE(Grid(MakeCurve("outline: [[1, 1]]"), "").empty());
  // Two points enclose no area. The empty answer must leave the list given in the fields alone.
  EXPECT_TRUE(Grid(MakeCurve("outline: [[0, 0], [4, 0]]"), "pointList: [[1, 2]]").empty());
  EXPECT_EQ(grid->pointList.size(), 1u);
}

TEST_F(OutlineSpawners, FollowACurveThatHasMoved) {
  BezierCurve& square = MakeCurve(kSquare);
  square.transform()->setPosition({20, 0, 0});
  EXPECT_TRUE(IsNear(Grid(square, "").at(0), {18.5f, -1.5f, 0}));
}

TEST_F(OutlineSpawners, DropPointsOntoSurfacesAndAvoidColliders) {
  Spawn("{layer: 8, position: [-5, 0, 3], components: [{BoxCollider: {size: [10, 10, 2]}}]}");
  // The box covers x below 0 with its near face at z 2, which leaves 8 of the 16 points; the
  // sphere takes the one at (-1.5, -1.5), so 7 remain. The masks 256 and 512 are 1 << 8 and 1 <<
  // 9.
  Spawn("{layer: 9, position: [-1.5, -1.5, 2], components: [{SphereCollider: {radius: 0.1}}]}");
  const std::vector<Vector3> points =
      Grid(MakeCurve(kSquare),
           "useRaycastToSpawn: true, raycastDirection: [0, 0, 1], layersToSpawn: 256, layersToAvoid: 512");
  EXPECT_EQ(points.size(), 7u);
  EXPECT_TRUE(IsNear(points.at(0), {-0.5f, -1.5f, 2}));
}

TEST_F(OutlineSpawners, PutTemplatesOnThePointsInTurn) {
  BezierCurve& square = MakeCurve(kSquare);
  Grid(square, "radiusBetweenPoints: 2");
  grid->bezierPath = &square;
  grid->spawnPrefabList = {SceneObject::Create("Red"), SceneObject::Create("Blue")};
  grid->SpawnPrefabsWithoutSaving();
  grid->SpawnPrefabs();
  grid->RemoveSpawnPrefabs();
  RunFrames();
  // Spacing 2 gives four points and two spawn calls ran, so the removal must leave one set of
  // four.
  ASSERT_EQ(grid->transform()->childCount(), 4);
  EXPECT_EQ(grid->transform()->child(3)->name(), "Blue");
  EXPECT_TRUE(IsNear(grid->transform()->child(3)->position(), {1, 1, 0}));
}

TEST_F(OutlineSpawners, ScatterInsideTheOutlineAndOverTheRightColliders) {
  const Ref<PoissonDiscSpawner> spawner =
      MakeCurve("circle: 2", "position: [10, 0]").AddComponent<PoissonDiscSpawner>();
  spawner->radiusBetweenPoints = 0;
  spawner->minimumRadius = 0.3f;
  EXPECT_GT(spawner->GetPositionsInsidePolygon().size(), 70u);
  EXPECT_EQ(spawner->radiusBetweenPoints, 0.3f);
  // Points are local to the curve: it stands at x 10, yet they lie within 2 of zero.
  for (const Vector3& point : spawner->pointList) ASSERT_LT(Length(point), 2.001f);

  Spawn("{layer: 8, position: [15, 0], components: [{BoxCollider2D: {size: [10, 10]}}]}");
  Spawn("{layer: 9, position: [10, 0], components: [{CircleCollider2D: {radius: 0.75}}]}");
  spawner->useRaycastToSpawn = spawner->use2DRaycast = true;
  spawner->layersToSpawn = MaskOf(8);
  spawner->layersToAvoid = MaskOf(9);
  EXPECT_GT(spawner->GetPositionsInsidePolygon().size(), 20u);
  for (const Vector3& point : spawner->pointList) ASSERT_TRUE(point.x > -0.02f && Length(point) > 0.98f);

  // No collider is on layer 31, so a hit on just one layer of the mask is not enough.
  spawner->layersToSpawn = MaskOf(8) | MaskOf(31);
  EXPECT_TRUE(spawner->GetPositionsInsidePolygon().empty());
}

}  // namespace
}  // namespace zeppit
