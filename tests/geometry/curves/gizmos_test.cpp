#include "geometry/curves/gizmos.h"

#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/gizmo_object.h"
#include "geometry/puffy/triangulation_tools.h"
#include "geometry/spawn/bezier_point_spawner.h"
#include "platform/scene/scenes.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

// To look at it: zeppit-playtest --content tests/content/geometry --scene 93, then `shot FILE`.
class Guides : public RuntimeTest {
 protected:
  Guides() : RuntimeTest("geometry") { Gizmos::Record(true); }
  ~Guides() override { Gizmos::Record(false); }

  /// The lines of one frame, near `around`, and of that colour if one is given.
  int LinesNear(Vector3 around, float reach, std::optional<Color> color = std::nullopt) {
    Gizmos::Record(true);
    RunFrames(1);
    int count = 0;
    for (const Gizmos::Line& line : Gizmos::Recorded()) {
      count +=
          Distance(line.from, around) < reach && Distance(line.to, around) < reach && (!color || line.color == *color);
    }
    return count;
  }
  Vector3 At(const std::string& path) { return FindObject(path)->transform()->position(); }
};

TEST_F(Guides, EachToolDrawsItsGuidesWhileTheSwitchIsOn) {
  Scenes::Load(93);
  RunFrames(2);
  // The spawn outline keeps its points up to date by itself while the guides are on.
  BezierPointSpawner& spawner = *FindObject("Patch")->GetComponent<BezierPointSpawner>();
  const size_t points = spawner.pointList.size();
  ASSERT_GT(points, 20u);
  TriangulationNewTest& tester = *Spawn("{name: Tester, position: [20, 20], components: [TriangulationNewTest]}")
                                      ->GetComponent<TriangulationNewTest>();
  tester._Contour = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  tester.Triangulate();

  // The curve: its polyline, a normal for each sample, and its nodes with their handles.
  EXPECT_GT(LinesNear(At("Curve") + Vector3(4, 1, 0), 5.0f), 60);
  const Ref<BezierStartEndPos> end = FindObject("Curve/End")->GetComponent<BezierStartEndPos>();
  EXPECT_TRUE(IsNear(At("Curve/End"), end->bezierCurve->GetBezierPointFastLerpAt(99, true)->globalPosition));
  EXPECT_EQ(LinesNear(At("Curve/End"), 0.3f, end->color), 12);
  // The nearest point: a ring of lines about the probe and the point, a line between and the point's three axes.
  const int probe = LinesNear(At("Probe"), 0.2f);
  EXPECT_GE(probe, 3 * 12);
  EXPECT_GT(LinesNear(At("Strip") + Vector3(4, 0.3f, 0), 5.0f), 3 * 30);
  // A ring on each spawn point, over the outline's own guides.
  EXPECT_GT(LinesNear(At("Patch") + Vector3(1.5f, 1.25f, 0), 2.5f), static_cast<int>(points) * 24);
  EXPECT_EQ(LinesNear(At("Drawing") + Vector3(1.2f, 0.8f, 0), 2.5f), 5);
  // Every triangle's three edges.
  EXPECT_EQ(LinesNear(At("Tester") + Vector3(0.5f, 0.5f, 0), 1.0f), 6);

  const std::vector<std::pair<std::string, int>> markers{
      {"Sphere", 3 * 24 + 3 * 12}, {"WireSphere", 3 * 24}, {"Cube", 12 + 6}, {"WireCube", 12},
      {"Disc", 24 + 12},           {"WireDisc", 24},       {"Hidden", 0}};
  for (const auto& [name, lines] : markers) EXPECT_EQ(LinesNear(At("Markers/" + name), 0.6f), lines) << name;

  // Off, only the marker that asks to be drawn in play is.
  FindObject("Guides")->GetComponent<GizmoSwitch>()->Toggle();
  RunFrames(1);
  EXPECT_EQ(LinesNear(kZero, 100.0f), 24);
  EXPECT_EQ(LinesNear(At("Markers/WireDisc"), 0.5f), 24);
}

}  // namespace
}  // namespace zeppit
