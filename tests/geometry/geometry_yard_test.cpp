/*
 * Loads one authored scene, lets it run, and checks that the curve, spline and polygon components
 * in it have built their meshes, beads and collider. The test finds each object by name and reads
 * what its component made. Many of the checks are lower bounds, so they ask for a shape of
 * plausible size rather than an exact tessellation.
 */
#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/extrusion/polygon_extrusion.h"
#include "geometry/splines/mesh_along_spline.h"
#include "geometry/splines/prefab_along_spline.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

// To look at it: zeppit-playtest --content tests/content/geometry --scene 92, then `shot FILE`.
class GeometryYard : public RuntimeTest {
 protected:
  GeometryYard() : RuntimeTest("geometry") {}
};

TEST_F(GeometryYard, EveryAuthoredShapeIsBuilt) {
  Scenes::Load(92);
  RunFrames(3);
  const Ref<BezierMeshBender> rail = FindObject("Rail")->GetComponent<BezierMeshBender>();
  ASSERT_EQ(rail->newMeshList.size(), 1u);
  EXPECT_GT(rail->newMeshList[0]->bounds().size.x, 7.5f);
  // Beads laid end to end along the rail's curve from the start, on top of the rail.
  const Ref<BezierCurve> railCurve = rail->GetComponent<BezierCurve>();
  ASSERT_GT(railCurve->spawnedPrefabs.size(), 15u);
  // The first bead is centred half its own size along the curve, so its near end sits at the
  // start: a bead 0.5 long would be looked up at distance 0.25.
  const BezierPosPtr first = railCurve->GetBezierPointFastLerpAt(railCurve->prefabSizeList[0] / 2, true);
  EXPECT_LT(Distance(railCurve->spawnedPrefabs[0]->transform()->position(),
                     first->globalPosition + first->globalNormal * 0.4f + first->globalForward * 0.15f),
            1e-3f);

  const Ref<spline::MeshAlongSplineV2> strip = FindObject("Strip")->GetComponent<spline::MeshAlongSplineV2>();
  EXPECT_GE(strip->meshBender.size(), 6u);
  for (const Ref<spline::MeshBender>& piece : strip->meshBender) EXPECT_GT(piece->result->vertexCount(), 0);
  EXPECT_GT(FindObject("Pebbles")->GetComponent<spline::PrefabAlongSpline>()->generated->transform()->childCount(), 8);

  const Ref<PolygonExtrusion> rock = FindObject("Rock")->GetComponent<PolygonExtrusion>();
  ASSERT_TRUE(rock->newPolygonCollider);
  EXPECT_EQ(rock->newMeshFilter->object()->layer(), 14);

  const Ref<MeshRenderer> cushion = FindObject("Cushion/SmoothPolygonExtrusion")->GetComponent<MeshRenderer>();
  // The puffed front rises towards negative z, so the smallest z tells how far it bulges.
  EXPECT_LT(cushion->sharedMesh()->bounds().min().z, -0.5f);
}

}  // namespace
}  // namespace zeppit
