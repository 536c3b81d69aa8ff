#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/curve_test.h"
#include "geometry/curves/prefab_along_curve.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

using testing::ElementsAre;

class MeshBending : public CurveTest {
 protected:
  /// A bender of a box 3 long, on a straight curve 12 long along x.
  BezierMeshBender& Bender(const std::string& curveFields = "path: [[0, 0], [12, 0]], segmentsSizes: '0.5'") {
    BezierCurve& curve = MakeCurve(curveFields);
    BezierMeshBender& bender = *curve.AddComponent<BezierMeshBender>();
    bender.bezierCurve = &curve;
    bender.mesh = std::make_shared<Mesh>(MeshShapes::Box({3, 0.5f, 1}));
    bender.addMeshCollider = false;
    return bender;
  }
  static Bounds BoundsOf(const BezierMeshBender& bender, int interval = 0) {
    return bender.newMeshList.at(interval)->bounds();
  }
};

TEST_F(MeshBending, FillsAnIntervalWithWholeCopies) {
  const std::tuple<BezierMeshBender::FillingMode, int, bool, LateralVector, float, float, int> cases[] = {
      {BezierMeshBender::FillingMode::Interval, 1, true, {2, 10}, 2, 10, 3},
      {BezierMeshBender::FillingMode::Interval, 1, false, {2, 10}, 2, 8, 2},
      {BezierMeshBender::FillingMode::nTimes, 0, false, {2, 10}, 2, 8, 2},
      {BezierMeshBender::FillingMode::nTimes, 2, true, {0, 9}, 0, 9, 2},
      {BezierMeshBender::FillingMode::StartToEnd, 1, false, {5, 6}, 0, 12, 4},
      // Past the end of an open curve, the interval shrinks onto the end.
      {BezierMeshBender::FillingMode::Interval, 1, false, {13, 20}, 12, 15, 1},
  };
  for (const auto& [mode, times, stretch, interval, from, to, copies] : cases) {
    BezierMeshBender& bender = Bender();
    bender.fillingMode = mode;
    bender.nTimes = times;
    bender.doStretch = stretch;
    bender.intervals = {interval};
    ASSERT_TRUE(bender.CreateMesh());
    const std::string label =
        fmt::format("mode {} from {} to {}", static_cast<int>(mode), interval.left, interval.right);
    EXPECT_NEAR(BoundsOf(bender).min().x, from, 0.02f) << label;
    if (to <= 12) EXPECT_NEAR(BoundsOf(bender).max().x, to, 0.02f) << label;
    EXPECT_EQ(bender.newMeshList[0]->vertexCount(), copies * bender.mesh->vertexCount()) << label;
    EXPECT_NEAR(BoundsOf(bender).size.y, 0.5f, 1e-3f) << label;
    EXPECT_NEAR(BoundsOf(bender).size.z, 1.0f, 1e-3f) << label;
  }
}

TEST_F(MeshBending, WrapsAnIntervalRoundALoop) {
  BezierMeshBender& bender = Bender("outline: [[0, 0], [4, 0], [4, 4], [0, 4]], segmentsSizes: '0.25'");
  bender.doStretch = false;
  bender.intervals = {{14, 18}};
  bender.CreateMesh();
  // One whole copy, 3 long: down the last 2 of the left side, then on past the start for 1 along the bottom.
  const Bounds bounds = BoundsOf(bender);
  EXPECT_TRUE(IsNear(bounds.min(), {-0.25f, -0.25f, -0.5f}, 0.05f));
  EXPECT_TRUE(IsNear(bounds.max(), {1, 2, 0.5f}, 0.05f));

  // A stretch that runs backwards round the loop holds no copy at all, stretched or not.
  for (const bool stretch : {false, true}) {
    bender.doStretch = stretch;
    bender.intervals = {{10, 5}};
    bender.CreateMesh();
    EXPECT_EQ(BoundsOf(bender).size, kZero) << stretch;
    EXPECT_EQ(bender.newMeshList[0]->vertexCount(), 0) << stretch;
  }
}

TEST_F(MeshBending, BuildsAnObjectForEachCopyWithMaterialsInTurn) {
  BezierMeshBender& bender = Bender();
  bender.mergeMeshes = false;
  bender.addMeshCollider = true;
  bender.layerToAdd.Set(5);
  bender.fillingMode = BezierMeshBender::FillingMode::StartToEnd;
  bender.doStretch = true;
  bender.mesh = std::make_shared<Mesh>(MeshShapes::Box({2.4f, 0.5f, 1}));
  for (const char* colour : {"coral", "sun", "mint"}) {
    bender.materials.push_back(CreateAsset<Material>(colour));
  }
  const Ref<SceneObject> first = bender.CreateMesh();
  ASSERT_TRUE(first);
  std::vector<std::string> used;
  for (const Ref<Transform>& copy : first->transform()->children()) {
    used.push_back(copy->GetComponent<MeshRenderer>()->sharedMaterial()->name());
    EXPECT_TRUE(copy->GetComponent<MeshCollider>());
    EXPECT_EQ(copy->object()->layer(), 5);
  }
  EXPECT_THAT(used, ElementsAre("coral", "sun", "mint", "coral", "sun"));
  EXPECT_EQ(first->name(), "newMesh_0");

  // The same settings again reuse the interval object.
  EXPECT_EQ(bender.CreateMesh(), first);
  bender.mergeMeshes = true;
  EXPECT_NE(bender.CreateMesh(), first);
}

TEST_F(MeshBending, AMirroredSourceFacesTheOtherWay) {
  const auto mesh = std::make_shared<Mesh>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector{0, 1, 2});
  EXPECT_THAT(SourceMesh::Build(mesh).Scale(1, -1, 1).triangles(), ElementsAre(1, 0, 2));
  EXPECT_THAT(SourceMesh::Build(mesh).Scale(1, -1, -1).triangles(), ElementsAre(0, 1, 2));
  // The unset rotation turns nothing.
  EXPECT_EQ(SourceMesh::Build(mesh).vertices()[1].position, Vector3(1, 0, 0));
  EXPECT_EQ(SourceMesh::Build(mesh).Translate(1, 0, 0).minX(), 1.0f);
}

TEST_F(MeshBending, WantsAMeshAndACurve) {
  BezierMeshBender& flat = Bender();
  flat.mesh = std::make_shared<Mesh>(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, std::vector{0, 1, 2});
  ASSERT_TRUE(flat.CreateMesh());
  EXPECT_EQ(flat.newMeshList[0]->vertexCount(), 0);

  // A curve of one node bends nothing, and says so by an empty mesh rather than a fault.
  BezierMeshBender& point = Bender("path: [[0, 0]]");
  ASSERT_TRUE(point.CreateMesh());
  EXPECT_EQ(point.newMeshList[0]->vertexCount(), 0);

  BezierMeshBender& bender = Bender();
  bender.mesh = nullptr;
  EXPECT_FALSE(bender.CreateMesh());
  EXPECT_TRUE(bender.newMeshGOList.empty());
}

TEST_F(MeshBending, ContentBuildsABenderAtStart) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], [6, 0]]");
  Spawn(
      "{components: [{BezierMeshBender: {mesh: {Mesh: {box: {size: [1, 0.2, 0.2]}}}, fillingMode: StartToEnd, "
      "layerToAdd: {layerIndex: 3}}}]}",
      curve.transform());
  RunFrames(1);
  const Ref<MeshCollider> collider = curve.GetInChildren<MeshCollider>();
  ASSERT_TRUE(collider);
  EXPECT_EQ(collider->object()->layer(), 3);
  EXPECT_NEAR(collider->sharedMesh->bounds().size.x, 6.0f, 0.02f);
}

using CurvePlacement = CurveTest;

TEST_F(CurvePlacement, PlacesAnObjectAtADistanceWithOffsets) {
  BezierCurve& curve = MakeCurve("path: [[0, 0], [4, 0], [4, 4]], segmentsSizes: '0.5'");
  PrefabAlongCurve& placed = *Spawn("{name: Placed, components: [PrefabAlongCurve]}")->GetComponent<PrefabAlongCurve>();
  placed.bezierCurve = &curve;
  const std::tuple<float, float, Vector3> cases[] = {
      {5, -7, {0, 0, 0}},
      {2, 0, {2, 0, 0}},
      {20, 0, {4, 4, 0}},
      {4, 2, {4, 2, 0}},
  };
  for (const auto& [distance, deltaZ, at] : cases) {
    placed.distance = distance;
    placed.deltaZPosition = deltaZ;
    placed.UpdatePrefabPosition(1.0f);
    EXPECT_TRUE(IsNear(placed.transform()->localPosition(), at, 0.05f)) << distance << " " << deltaZ;
  }
  placed.deltaXPosition = 0.5f;
  placed.deltaZPosition = 0.0f;
  placed.Init(2.0f, 0.25f);
  const BezierPosPtr sample = curve.GetBezierPointFastLerpAt(2.0f, false);
  EXPECT_TRUE(
      IsNear(placed.transform()->localPosition(), sample->position + sample->normal * 0.25f + sample->right * 0.5f));
  placed.UpdatePrefabPosition(2.0f);
  EXPECT_TRUE(
      IsNear(placed.transform()->localPosition(), sample->position + sample->normal * 0.25f + sample->right * 1.0f));
}

}  // namespace
}  // namespace zeppit
