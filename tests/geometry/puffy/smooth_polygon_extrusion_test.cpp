/*
 * Checks the puffy mesh generator from cleaned outline to finished height. Most tests go through
 * one helper that runs the generator and keeps the renderer together with the outline and holes it
 * reports back, so heights can be compared with distances to the outline really used. The
 * remaining tests call the smooth distance and the triangle splitting rule directly, with small
 * inputs worked out by hand.
 */
#include "geometry/puffy/smooth_polygon_extrusion.h"

#include "platform/render/renderer.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using PuffyMeshes = RuntimeTest;
using testing::ElementsAre;

// Counter-clockwise from the lower left corner and centred on the origin; the side is twice the
// argument, so Square(2) spans -2 to 2.
std::vector<Vector2> Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

struct Built {
  Ref<MeshRenderer> renderer;
  // The outline and holes as the generator hands them back after cleaning, which may differ from
  // those passed in.
  std::vector<Vector2> contour;
  std::vector<std::vector<Vector2>> holes;
};

Built Build(std::vector<Vector2> contour, std::vector<std::vector<Vector2>> holes,
            const SmoothPolygonExtrusion::Settings& settings) {
  Built built;
  built.renderer =
      SmoothPolygonExtrusion::GenerateMesh(std::move(contour), std::move(holes), built.contour, built.holes, settings);
  return built;
}

// Starts from 0, so a mesh with nothing below the plane gives 0 rather than its smallest positive
// z.
float Deepest(const Mesh& mesh) {
  float deepest = 0.0f;
  for (const Vector3& vertex : mesh.vertices()) deepest = std::min(deepest, vertex.z);
  return deepest;
}

TEST_F(PuffyMeshes, RisesFromTheBorderTowardsTheCamera) {
  const Built built = Build(Square(2), {Square(0.5f)}, {.maximumArea = 0.1f, .inflate = -1.5f, .maxSDF = 3});
  const Mesh& mesh = *built.renderer->sharedMesh();
  // Front vertices fill the first half and back vertices the second in the same order, so vertex i
  // pairs with i + half.
  const int half = mesh.vertexCount() / 2;
  ASSERT_GT(half, 20);
  float maxD = 0.0f;
  for (int i = 0; i < half; ++i) {
    const Vector3 front = mesh.vertices()[i];
    const Vector2 flat = ToVector2(front);
    // The back mirrors the front.
    EXPECT_TRUE(IsNear(mesh.vertices()[i + half], WithZ(front, -front.z)));
    EXPECT_LE(front.z, 1e-6f);
    // A vertex is on the border if it lies on a side of the outer square, or if its larger
    // coordinate is 0.5, which puts it on the rim of the hole.
    const bool onBorder = std::abs(std::abs(flat.x) - 2) < 1e-4f || std::abs(std::abs(flat.y) - 2) < 1e-4f ||
                          (std::max(std::abs(flat.x), std::abs(flat.y)) - 0.5f < 1e-4f);
    if (onBorder) {
      EXPECT_EQ(front.z, 0.0f) << flat.x << ", " << flat.y;
    } else {
      // The nearer of outline and hole sets the height. With maxSDF 3, a distance of 0.6 gives
      // -1.5 * 0.6 / 3 = -0.3.
      const float d = std::min(OutlineMeshExtensions::sdPolygon(built.contour, flat),
                               OutlineMeshExtensions::sdPolygon(built.holes[0], flat));
      EXPECT_NEAR(front.z, -1.5f * d / 3.0f, 1e-4f);
      maxD = std::max(maxD, d);
    }
  }
  EXPECT_NEAR(Deepest(mesh), -0.5f * maxD, 1e-4f);
  // Nothing lies in the hole.
  for (size_t i = 0; i < mesh.triangles().size(); i += 3) {
    Vector2 middle = kZero2;
    for (int k = 0; k < 3; ++k) middle += ToVector2(mesh.vertices()[mesh.triangles()[i + k]]) / 3.0f;
    EXPECT_FALSE(std::abs(middle.x) < 0.5f && std::abs(middle.y) < 0.5f);
  }
  EXPECT_EQ(built.renderer->transform()->localPosition(), kZero);
  EXPECT_EQ(built.renderer->name(), "SmoothPolygonExtrusion");
}

TEST_F(PuffyMeshes, TakesItsHeightFromTheDeepestPointOrACurve) {
  // With maxSDF 0 the mesh's own greatest distance is the scale, so the deepest vertex reaches the
  // full inflate value whatever the size of the outline.
  const Built reaching = Build(Square(2), {}, {.maximumArea = 0.1f, .inflate = -1.5f, .maxSDF = 0});
  EXPECT_NEAR(Deepest(*reaching.renderer->sharedMesh()), -1.5f, 1e-4f);

  const Built flat = Build(Square(2), {}, {.inflate = 0});
  for (const Vector3& vertex : flat.renderer->sharedMesh()->vertices()) EXPECT_EQ(vertex.z, 0.0f);
  // Each front triangle has a back one, so indices come in sixes.
  EXPECT_EQ(flat.renderer->sharedMesh()->triangles().size() % 6, 0u);

  // A curve that starts above 0 lifts the rim too.
  const Curve raised = Curve::Linear(0, 0.5f, 1, 1);
  const Built rim = Build(Square(2), {}, {.inflate = -1, .maxSDF = 0, .animationCurve = &raised});
  const Mesh& mesh = *rim.renderer->sharedMesh();
  EXPECT_NEAR(mesh.vertices()[0].z == 0 ? 0.0f : std::abs(mesh.vertices()[0].z), 0.5f, 0.5f);
  // Taken over the front half alone, since the mirrored back has positive z. The rim is at
  // distance 0, where the curve gives 0.5, so it stands at -1 * 0.5.
  float shallowest = -kInfinity;
  for (int i = 0; i < mesh.vertexCount() / 2; ++i) shallowest = std::max(shallowest, mesh.vertices()[i].z);
  EXPECT_NEAR(shallowest, -0.5f, 1e-4f);
}

TEST_F(PuffyMeshes, CleansTheOutlineFirst) {
  // 0.005 apart, the earlier point goes; 0.01 apart, both stay; a last point on the first goes too.
  const Built repeats = Build({{0, 0}, {0.005f, 0}, {4, 0}, {4.01f, 0}, {4, 4}, {0, 4}, {0, 0}}, {}, {});
  EXPECT_THAT(repeats.contour,
              ElementsAre(Vector2(0.005f, 0), Vector2(4, 0), Vector2(4.01f, 0), Vector2(4, 4), Vector2(0, 4)));

  // Too few points left: the outline as given.
  const Built tiny = Build({{0, 0}, {0.001f, 0}, {0, 0.001f}}, {}, {});
  EXPECT_EQ(tiny.contour.size(), 3u);

  const Built divided = Build({{0, 0}, {2.5f, 0}, {2.5f, 1.4f}, {0, 1.4f}}, {}, {.subdividePath = 1});
  // The 2.5 sides are cut into two pieces of 1.25, while the 1.4 sides stay whole because halves
  // would be shorter than the setting of 1.
  EXPECT_THAT(divided.contour, ElementsAre(Vector2(0, 0), Vector2(1.25f, 0), Vector2(2.5f, 0), Vector2(2.5f, 1.4f),
                                           Vector2(1.25f, 1.4f), Vector2(0, 1.4f)));

  // A figure eight keeps its larger loop; holes are left as they are.
  const Built eight = Build({{0, 0}, {6, 2}, {6, 0}, {0, 1}}, {Square(0.2f)}, {.useClipper = true});
  // The edges y = x / 3 and y = 1 - x / 6 cross at x = 2. The right loop has area 4 and the left
  // one 1, so every kept point has x of 2 or more.
  float right = 0;
  for (const Vector2& point : eight.contour) right = std::max(right, point.x);
  EXPECT_NEAR(right, 6.0f, 1e-4f);
  for (const Vector2& point : eight.contour) EXPECT_GE(point.x, 2.0f - 1e-3f);
  EXPECT_EQ(eight.holes[0], Square(0.2f));
  // Loops smaller than a unit are told apart too: their areas are not cut to whole units first.
  const Built small = Build({{0, 0}, {0.6f, 0.2f}, {0.6f, 0}, {0, 0.1f}}, {}, {.useClipper = true});
  // The same figure at a tenth of the size crosses at x = 0.2. Its loops measure 0.04 and 0.01,
  // which would both become 0 as whole numbers.
  for (const Vector2& point : small.contour) EXPECT_GE(point.x, 0.2f - 1e-3f);
}

TEST_F(PuffyMeshes, ThePointFormNeverSimplifies) {
  std::vector<Vector2> contour, holes;
  std::vector<std::vector<Vector2>> outHoles;
  // The second point is 0.001 off the line between its neighbours, so a simplification with
  // tolerance 0.5 would drop it; all five must survive.
  const std::vector<Vector3> points{{0, 0, 5}, {1, 0.001f, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
  SmoothPolygonExtrusion::GenerateMesh(points, {}, contour, outHoles, {.simplifyPath = 0.5f});
  EXPECT_EQ(contour.size(), 5u);
}

TEST_F(PuffyMeshes, MeasuresASmoothDistance) {
  // Four points, and (0.99, 0) is 0.01 from the right edge: 0.01 * sqrt(4) = 0.02.
  const std::vector<Vector2> square = Square(1);
  // Near an edge, that edge outweighs the rest: its distance times the square root of the point count.
  EXPECT_NEAR(OutlineMeshExtensions::sdPolygon(square, {0.99f, 0}), 0.02f, 1e-4f);
  EXPECT_GT(OutlineMeshExtensions::sdPolygon(square, {0, 0}), 0.5f);
  // A repeated point is an edge of no length, not a division by zero.
  EXPECT_TRUE(std::isfinite(OutlineMeshExtensions::sdPolygon({{0, 0}, {0, 0}, {1, 0}, {0, 1}}, {0.2f, 0.2f})));
  EXPECT_EQ(OutlineMeshExtensions::sdPolygon({{0, 0}}, {0, 0}), 0.0f);
}

TEST_F(PuffyMeshes, SplitsBorderTrianglesThatTouch) {
  // The neighbour list needs three entries, one per side; an empty one means that no triangle lies
  // across that side.
  const auto candidate = [](std::array<int, 3> labels, std::vector<std::optional<std::array<int, 3>>> neighbours) {
    CandidateTriangle triangle{.labels = labels, .area = 0.5f};
    for (size_t i = 0; i < 3; ++i) triangle.neighbourLabels[i] = neighbours[i];
    return triangle;
  };
  // Label 1 marks a border corner. Border vertices stay at height 0, so a triangle with three of
  // them would lie flat unless it is split.
  const std::array<int, 3> border{1, 1, 1}, inside{0, 1, 0};
  EXPECT_TRUE(SmoothPolygonExtrusion::myTriTest(candidate(border, {inside, border, inside})));
  // Two open sides are enough to ask for a split even without a border neighbour; one open side,
  // as in the next check, is not.
  EXPECT_TRUE(SmoothPolygonExtrusion::myTriTest(candidate(border, {std::nullopt, std::nullopt, inside})));
  EXPECT_FALSE(SmoothPolygonExtrusion::myTriTest(candidate(border, {std::nullopt, inside, inside})));
  EXPECT_FALSE(SmoothPolygonExtrusion::myTriTest(candidate({1, 1, 0}, {border, border, border})));
  // Same labels and neighbours as a triangle that would qualify, so the small area alone has to
  // turn it down.
  CandidateTriangle small = candidate(border, {border, border, border});
  small.area = 0.005f;
  EXPECT_FALSE(SmoothPolygonExtrusion::myTriTest(small));
}

}  // namespace
}  // namespace zeppit
