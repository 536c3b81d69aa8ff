#include "geometry/capture/screen_icon_shooter.h"
#include "geometry/curves/geometry_utilities.h"
#include "geometry/extrusion/polygon_extrusion.h"
#include "geometry/puffy/mesh_drawer.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

// To look at it: zeppit-playtest --content tests/content/geometry --scene 94, then `shot FILE`.
class GeometryBench : public Playtest {
 protected:
  GeometryBench() : Playtest("geometry", 94) {}
  /// A tap at a point of the plane z = 0, which the camera shows 10 units wide.
  std::string TapAt(Vector2 world) {
    const Vector3 seen = Camera::main()->WorldToViewportPoint(ToVector3(world));
    return fmt::format("tap {} {}\n", seen.x, 1.0f - seen.y);
  }
};

TEST_F(GeometryBench, DrawsAnOutlineWithAHoleByTapsAndPuffsIt) {
  Do("wait 0.5\nclick Draw");
  MeshDrawer& drawer = *FindComponent<MeshDrawer>();
  std::string taps;
  for (const Vector2& corner :
       {Vector2(-2.5f, 2.5f), Vector2(2.5f, 2.5f), Vector2(2.5f, 6), Vector2(-2.5f, 6), Vector2(-2.45f, 2.55f)}) {
    taps += TapAt(corner);
  }
  Do(taps + "click Hole");
  taps.clear();
  for (const Vector2& corner : {Vector2(-0.7f, 3.6f), Vector2(0.7f, 3.6f), Vector2(0, 4.9f), Vector2(-0.65f, 3.65f)}) {
    taps += TapAt(corner);
  }
  Do(taps);
  ASSERT_EQ(drawer._Holes.size(), 1u);
  EXPECT_EQ(drawer._CurrentState, MeshDrawerState::Nothing);
  Do("click Puff\nwait 0.1");
  const Ref<Transform> cushion = drawer.transform()->Find("SmoothPolygonExtrusion");
  ASSERT_TRUE(cushion);
  const Bounds bounds = cushion->GetComponent<MeshRenderer>()->sharedMesh()->bounds();
  EXPECT_NEAR(bounds.size.x, 5.0f, 0.1f);
  EXPECT_LT(bounds.min().z, -0.5f);
  EXPECT_TRUE(drawer._Contour.empty());
}

TEST_F(GeometryBench, ShowsTheTestShapesACopyAnEvenedChainAPhotoAShatteredStarAndAThumbnail) {
  Do("wait 0.5\nclick Rings\nwait 0.1");
  EXPECT_EQ(FindObject("Cross")->transform()->Find("Cross")->GetComponent<MeshRenderer>()->sharedMesh()->vertexCount(),
            16);
  EXPECT_GT(FindObject("Rings/Generated mesh")->GetComponent<MeshRenderer>()->sharedMesh()->vertexCount(), 100);

  const Ref<PolygonExtrusionClone> copy = FindObject("RockCopy")->GetComponent<PolygonExtrusionClone>();
  ASSERT_EQ(copy->goClones.size(), 1u);
  EXPECT_EQ(copy->goClones[0]->GetComponent<MeshRenderer>()->sharedMesh(),
            FindObject("Rock")->GetComponent<PolygonExtrusion>()->newMeshFilter->sharedMesh());

  EXPECT_EQ(FindObject("Chain/Link")->GetComponent<Joint3D>()->massScale, 0.5f);
  EXPECT_EQ(FindObject("Chain/Link/Weight")->GetComponent<Joint3D>()->massScale, 0.25f);

  // A photo stands in for the chain, and goes again.
  const Ref<MeshRenderer> weight = FindObject("Chain/Link/Weight")->GetComponent<MeshRenderer>();
  Do("click PhotoOn\nwait 0.1");
  EXPECT_FALSE(weight->enabled());
  EXPECT_TRUE(FindObject("Photo/Frame")->activeSelf());
  EXPECT_TRUE(FindObject("Photo/Frame/Picture")->GetComponent<Image>()->texture());
  Do("click PhotoOff\nwait 0.1");
  EXPECT_TRUE(weight->enabled());
  EXPECT_FALSE(FindObject("Photo/Frame", Inactive::Include)->activeSelf());
  // The camera photo has no camera to take from, so it is gone.
  EXPECT_FALSE(FindObject("Photo/TakePhoto", Inactive::Include));

  // The star flies apart in pieces that are gone a few seconds later.
  Do("click Shatter\nwait 0.5");
  EXPECT_FALSE(FindObject("Vase", Inactive::Include)->activeSelf());
  const auto pieces = [] {
    return std::ranges::count_if(FindComponents<Body3D>(),
                                 [](const auto& body) { return body->name().starts_with("Tiangle"); });
  };
  EXPECT_GT(pieces(), 5);
  Do("wait 5");
  EXPECT_EQ(pieces(), 0);

  // The screen as it is now becomes the bench's thumbnail, kept as text.
  const auto thumbnail = LoadAsset<UILevelDataSO>("geometry/BenchThumbnail");
  EXPECT_TRUE(thumbnail->byteString.empty());
  Do("click Thumb\nwait 0.1");
  EXPECT_GT(thumbnail->byteString.size(), 100u);
}

}  // namespace
}  // namespace zeppit
