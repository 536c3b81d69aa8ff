/*
 * Drives the mesh drawer with simulated finger taps, from an empty scene to a finished puffy mesh.
 * Taps are given as world points and turned into screen points through the main camera, so a
 * camera must exist before the first one. The test draws a contour, then a hole, then generates,
 * checking state and point lists between the steps.
 */
#include "geometry/puffy/mesh_drawer.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/effects/ribbons.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Drawer : public RuntimeTest {
 protected:
  void Click(Vector2 world) {
    const Vector2 screen = ToVector2(Camera::main()->WorldToScreenPoint(ToVector3(world)));
    Input::PushFingerDown(screen);
    // Press and release each get a frame of their own, so they do not fall into the same update.
    RunFrames(1);
    Input::PushFingerUp(screen);
    RunFrames(1);
  }
};

TEST_F(Drawer, DrawsAnOutlineAndAHoleByClicksAndPuffsThem) {
  Spawn("{position: [0, 0, -20], components: [{Camera: {main: true}}]}");
  MeshDrawer& drawer = *Spawn("{name: Drawer, components: [MeshDrawer]}")->GetComponent<MeshDrawer>();
  RunFrames(1);
  drawer.StartDrawContour();
  for (const Vector2& corner : {Vector2(-2, -2), Vector2(2, -2), Vector2(2, 2), Vector2(-2, 2)}) Click(corner);
  EXPECT_EQ(drawer._CurrentState, MeshDrawerState::DrawContour);
  const auto lines = drawer.GetAllInChildren<LineRenderer>();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]->points.size(), 5u);  // The corners and the mouse.
  Click({-1.95f, -1.95f});                 // Near the first point: closed, without a point.
  EXPECT_EQ(drawer._CurrentState, MeshDrawerState::Nothing);
  ASSERT_EQ(drawer._Contour.size(), 4u);
  // The corner has been to screen space and back, hence the tolerance.
  EXPECT_NEAR(drawer._Contour[1].x, 2.0f, 0.01f);

  drawer.StartDrawHole();
  for (const Vector2& corner :
       {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0, 0.5f), Vector2(-0.45f, -0.5f)}) {
    Click(corner);
  }
  // The fourth click lands 0.05 from the first corner, so it closes the hole and leaves three
  // points.
  ASSERT_EQ(drawer._Holes.size(), 1u);
  EXPECT_EQ(drawer._Holes[0].size(), 3u);

  drawer.GenerateMesh();
  EXPECT_TRUE(drawer._Contour.empty());
  const Ref<Transform> made = drawer.transform()->Find("SmoothPolygonExtrusion");
  ASSERT_TRUE(made);
  EXPECT_GT(made->GetComponent<MeshRenderer>()->sharedMesh()->vertexCount(), 20);
}

}  // namespace
}  // namespace zeppit
