/*
 * Tests the polygon mesher by rebuilding its promises from plain geometry: area, winding, border
 * distance and angles are computed here and compared with the mesh. Tests fill a PolygonInput with
 * contours, loose points or region marks, triangulate it with or without a TriangleQuality, and
 * pass the result to ExpectWellFormed before looking at details. Some then smooth or refine the
 * same mesh and check it again. Random outlines come from a fixed seed, so a failing round can be
 * repeated.
 */
#include "platform/polygon/triangulation.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/math/random.h"

namespace platform {
namespace {

// Runs counter-clockwise as long as low is below and to the left of high.
std::vector<Vector2> Square(Vector2 low, Vector2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

// Sums the cross products of successive corners, closing the ring with the modulo. The absolute
// value makes the direction irrelevant, but the ring must not cross itself, or parts would cancel
// or count twice.
float ShoelaceArea(const std::vector<Vector2>& ring) {
  float area = 0.0f;
  for (size_t i = 0; i < ring.size(); ++i) area += Cross(ring[i], ring[(i + 1) % ring.size()]);
  return std::abs(area) / 2.0f;
}

// Counts edges passing p's height on its right: upward ones add 1, downward ones take 1 away, so
// non-zero means inside. Each edge includes one end's height and not the other's, so a corner
// level with p is not counted twice and horizontal edges are skipped.
int Winding(const std::vector<Vector2>& ring, Vector2 p) {
  int winding = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vector2 &a = ring[i], &b = ring[(i + 1) % ring.size()];
    const float side = Cross(b - a, p - a);
    if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
    if (a.y > p.y && b.y <= p.y && side < 0) --winding;
  }
  return winding;
}

float DistanceToRing(const std::vector<Vector2>& ring, Vector2 p) {
  float least = kInfinity;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vector2& a = ring[i];
    const Vector2 e = ring[(i + 1) % ring.size()] - a;
    // Clamping keeps the nearest point on the edge itself, not on its extension. A repeated point
    // makes an edge of length zero, which would divide by zero without the test.
    const float t = Dot(e, e) > 0 ? std::clamp(Dot(p - a, e) / Dot(e, e), 0.0f, 1.0f) : 0.0f;
    least = std::min(least, Distance(p, a + e * t));
  }
  return least;
}

// The centroid lies strictly inside its triangle, so it tells which side of a border the triangle
// is on even when its corners touch that border.
Vector2 Middle(const Triangulation& mesh, const Triangulation::Triangle& triangle) {
  const auto& v = mesh.vertices();
  return (v[triangle.corners[0]] + v[triangle.corners[1]] + v[triangle.corners[2]]) / 3.0f;
}

float SmallestAngle(const Triangulation& mesh, const Triangulation::Triangle& triangle) {
  const auto& v = mesh.vertices();
  float least = 180.0f;
  for (int i = 0; i < 3; ++i) {
    const Vector2& corner = v[triangle.corners[i]];
    least =
        std::min(least, Angle(v[triangle.corners[(i + 1) % 3]] - corner, v[triangle.corners[(i + 2) % 3]] - corner));
  }
  return least;
}

/// Whatever the input: counter-clockwise triangles, neighbours that share an edge both ways, and labels for all.
void ExpectWellFormed(const Triangulation& mesh, const std::string& label) {
  const auto& v = mesh.vertices();
  ASSERT_EQ(mesh.labels().size(), v.size()) << label;
  for (int t = 0; t < static_cast<int>(mesh.triangles().size()); ++t) {
    const auto& triangle = mesh.triangles()[t];
    const auto [a, b, c] = triangle.corners;
    // Twice the signed area; it is positive only for counter-clockwise corners, so flat triangles
    // fail too.
    ASSERT_GT(Cross(v[b] - v[a], v[c] - v[a]), 0.0f) << label;
    for (int corner = 0; corner < 3; ++corner) {
      // Neighbour i lies across the edge opposite corner i, so the two triangles share the other
      // two corners. A negative index means that nothing lies across, as on the border.
      const int other = triangle.neighbours[corner];
      if (other < 0) continue;
      const auto& across = mesh.triangles()[other];
      // An ASSERT leaves only this helper; the calling test goes on.
      ASSERT_TRUE(std::ranges::count(across.neighbours, t) == 1) << label;
      for (int shared : {triangle.corners[(corner + 1) % 3], triangle.corners[(corner + 2) % 3]}) {
        ASSERT_TRUE(std::ranges::count(across.corners, shared) == 1) << label;
      }
    }
  }
}

TEST(Triangulation, CoversAnOutlineAndLeavesItsHolesEmpty) {
  PolygonInput input;
  input.AddContour(Square({0, 0}, {4, 4}));
  input.AddContour(Square({1, 1}, {2, 3}), true);
  const TriangleQuality limits{.minimumAngle = 25, .maximumArea = 0.2f};
  // The same checks run without refinement, for null, and with it. The cast gives both list
  // entries one pointer type.
  for (const TriangleQuality* quality : {static_cast<const TriangleQuality*>(nullptr), &limits}) {
    const Triangulation mesh = Triangulation::Triangulate(input, quality);
    ExpectWellFormed(mesh, "square with a hole");
    // The square's 16 less the 1 by 2 hole.
    EXPECT_NEAR(mesh.Area(), 14.0f, 1e-3f);
    for (const auto& triangle : mesh.triangles()) {
      const Vector2 middle = Middle(mesh, triangle);
      EXPECT_FALSE(middle.x > 1 && middle.x < 2 && middle.y > 1 && middle.y < 3);
    }
    // The border's vertices are labelled, those the refinement puts on it too.
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
      const Vector2 p = mesh.vertices()[i];
      const bool onBorder = std::abs(p.x) < 1e-4f || std::abs(p.y) < 1e-4f || std::abs(p.x - 4) < 1e-4f ||
                            std::abs(p.y - 4) < 1e-4f ||
                            ((std::abs(p.x - 1) < 1e-4f || std::abs(p.x - 2) < 1e-4f) && p.y >= 1 && p.y <= 3) ||
                            ((std::abs(p.y - 1) < 1e-4f || std::abs(p.y - 3) < 1e-4f) && p.x >= 1 && p.x <= 2);
      EXPECT_EQ(mesh.labels()[i], onBorder ? 1 : 0) << p.x << ", " << p.y;
    }
    if (!quality) {
      // Without refinement there are just the four corners of the outline and four of the hole.
      EXPECT_EQ(mesh.vertices().size(), 8u);
      continue;
    }
    // Covering 14 with triangles of at most 0.2 takes at least 70 of them.
    EXPECT_GT(mesh.vertices().size(), 50u);
    for (const auto& triangle : mesh.triangles()) {
      const auto& v = mesh.vertices();
      const auto [a, b, c] = triangle.corners;
      EXPECT_LE(Cross(v[b] - v[a], v[c] - v[a]) / 2.0f, 0.2f + 1e-4f);
      EXPECT_GE(SmallestAngle(mesh, triangle), 25.0f - 0.01f);
    }
  }
}

TEST(Triangulation, SplitsWhatItsTestAsksAndStopsAtItsBounds) {
  PolygonInput input;
  input.AddContour(Square({0, 0}, {2, 2}));
  int asked = 0;
  const TriangleQuality splitAll{.test = [&](const CandidateTriangle& candidate) {
    ++asked;
    // The callback alone drives the splitting here, as no angle or area limit is set. An area of 4
    // needs at least 80 triangles to satisfy it.
    return candidate.area > 0.05f;
  }};
  const Triangulation mesh = Triangulation::Triangulate(input, &splitAll);
  EXPECT_GT(asked, 0);
  ExpectWellFormed(mesh, "tested");
  EXPECT_NEAR(mesh.Area(), 4.0f, 1e-3f);
  for (const auto& triangle : mesh.triangles()) {
    const auto& v = mesh.vertices();
    const auto [a, b, c] = triangle.corners;
    EXPECT_LE(Cross(v[b] - v[a], v[c] - v[a]) / 2.0f, 0.05f + 1e-4f);
  }

  // An angle no refinement can reach still gives the whole mesh.
  const TriangleQuality impossible{.minimumAngle = 40};
  const Triangulation capped = Triangulation::Triangulate(input, &impossible);
  ExpectWellFormed(capped, "forty degrees");
  EXPECT_NEAR(capped.Area(), 4.0f, 1e-3f);

  // A test that always splits still ends, at the least area.
  const TriangleQuality always{.test = [](const CandidateTriangle&) { return true; }};
  const Triangulation fine = Triangulation::Triangulate(input, &always);
  EXPECT_NEAR(fine.Area(), 4.0f, 1e-3f);
}

TEST(Triangulation, TellsATriangleItsNeighboursLabels) {
  PolygonInput input;
  input.AddContour(Square({0, 0}, {4, 4}));
  bool sawNeighbour = false, sawBorder = false;
  const TriangleQuality quality{.maximumArea = 1.0f, .test = [&](const CandidateTriangle& candidate) {
                                  for (const auto& labels : candidate.neighbourLabels) {
                                    // An empty optional marks an edge with no triangle across it.
                                    // Returning false asks for no split, so refinement comes from
                                    // the area limit, which ensures inner edges as well.
                                    sawNeighbour |= labels.has_value();
                                    sawBorder |= !labels.has_value();
                                  }
                                  return false;
                                }};
  Triangulation::Triangulate(input, &quality);
  EXPECT_TRUE(sawNeighbour);
  EXPECT_TRUE(sawBorder);
}

TEST(Triangulation, SmoothingMovesOnlyInsideVerticesAndTurnsNothingOver) {
  PolygonInput input;
  // An L shape: 6 × 1 along the bottom plus 1 × 4 up the side gives the area of 10.
  input.AddContour({{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 5}, {0, 5}});
  const TriangleQuality quality{.minimumAngle = 20, .maximumArea = 0.05f};
  Triangulation mesh = Triangulation::Triangulate(input, &quality);
  const Triangulation before = mesh;
  mesh.Smooth(10);
  ExpectWellFormed(mesh, "smoothed");
  EXPECT_NEAR(mesh.Area(), 10.0f, 1e-3f);
  int moved = 0;
  for (size_t i = 0; i < mesh.vertices().size(); ++i) {
    // Compared exactly, by index: border vertices must not shift by even a rounding error, and
    // smoothing must keep the order of the vertices.
    if (mesh.labels()[i] == 1) EXPECT_EQ(mesh.vertices()[i], before.vertices()[i]);
    moved += mesh.vertices()[i] != before.vertices()[i];
  }
  EXPECT_GT(moved, 0);

  // A refinement afterwards keeps the border and the area.
  mesh.Refine({.maximumArea = 0.02f});
  ExpectWellFormed(mesh, "refined again");
  EXPECT_NEAR(mesh.Area(), 10.0f, 1e-3f);
}

// A polygon inscribed in the circle, counter-clockwise from (radius, 0). Its area is a little
// under the circle's, so tests compare with ShoelaceArea and not with π r².
std::vector<Vector2> Ring(float radius, int count) {
  std::vector<Vector2> ring;
  for (int i = 0; i < count; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    ring.push_back(radius * Vector2(std::cos(angle), std::sin(angle)));
  }
  return ring;
}

TEST(Triangulation, LabelledRingsPartTheMeshIntoRegionsOfTheirOwnFineness) {
  PolygonInput input;
  input.AddContour(Ring(1.0f, 40), true, 1);
  input.AddContour(Ring(2.0f, 60), false, 2);
  input.AddContour(Ring(3.0f, 60), false, 3);
  // The marks sit between the rings, at radius 1.5 and 2.5. Region 1 has its own area limit of
  // 0.01, and region 2 is given none.
  input.AddRegion({1.5f, 0.0f}, 1, 0.01f);
  input.AddRegion({2.5f, 0.0f}, 2);
  const TriangleQuality quality{.minimumAngle = 25, .maximumArea = 0.2f, .variableArea = true};
  Triangulation mesh = Triangulation::Triangulate(input, &quality);

  // Run on the first mesh and again after smoothing and refining; only the inner region's area
  // limit differs.
  const auto check = [&](const Triangulation& made, float innerArea, const std::string& label) {
    ExpectWellFormed(made, label);
    EXPECT_NEAR(made.Area(), ShoelaceArea(Ring(3.0f, 60)) - ShoelaceArea(Ring(1.0f, 40)), 1e-2f) << label;
    const auto& v = made.vertices();
    const std::array rings{Ring(1.0f, 40), Ring(2.0f, 60), Ring(3.0f, 60)};
    const auto on = [&](int ring, Vector2 p) { return DistanceToRing(rings[ring], p) < 1e-4f; };
    for (size_t i = 0; i < v.size(); ++i) {
      // A ring's vertices, added ones too, carry its label; nothing else has one.
      const int expected = on(2, v[i]) ? 3 : (on(1, v[i]) ? 2 : (on(0, v[i]) ? 1 : 0));
      ASSERT_EQ(made.labels()[i], expected) << label << " at " << v[i].x << ", " << v[i].y;
    }
    int inner = 0, outer = 0, coarse = 0;
    for (const auto& triangle : made.triangles()) {
      const bool inside = Winding(rings[1], Middle(made, triangle)) != 0;
      // The middle ring is kept as edges: no triangle reaches across it.
      for (int corner : triangle.corners) {
        // A corner on the middle ring belongs to both sides; otherwise it must lie on the same
        // side as the triangle's centroid.
        ASSERT_TRUE(on(1, v[corner]) || (Winding(rings[1], v[corner]) != 0) == inside) << label;
      }
      const auto [a, b, c] = triangle.corners;
      if (inside) {
        ++inner;
        ASSERT_EQ(triangle.region, 1) << label;
        // Counts faces over the limit by more than 1%. They are tallied and not asserted singly,
        // since up to one in a hundred is allowed below.
        coarse += Cross(v[b] - v[a], v[c] - v[a]) / 2.0f > innerArea * 1.01f;
      } else {
        ++outer;
        ASSERT_EQ(triangle.region, 2) << label;
      }
    }
    // The inner ring is half the area of the outer one, and yet far finer.
    EXPECT_GT(inner, 2 * outer) << label;
    // The mesher leaves the odd face by the border whose split would land off the mesh.
    EXPECT_LE(coarse, inner / 100) << label;
  };
  check(mesh, 0.01f, "regions");

  // A region smoothed and made finer afterwards keeps its rings and labels.
  mesh.Smooth(5);
  // Halves the limit of region 1 only. The refinement that follows must find it in the mesh, as
  // the quality passed is unchanged.
  mesh.SetRegionArea(1, 0.005f);
  mesh.Refine(quality);
  check(mesh, 0.005f, "refined region");

  // Unmarked, nested labelled rings still part the mesh; the regions are then 0.
  PolygonInput unmarked = input;
  // Only the region marks go; the copied contours keep their labels.
  unmarked.regions.clear();
  const Triangulation plain = Triangulation::Triangulate(unmarked, &quality);
  ExpectWellFormed(plain, "unmarked");
  EXPECT_TRUE(std::ranges::all_of(plain.triangles(), [](const auto& triangle) { return triangle.region == 0; }));
}

TEST(Triangulation, AnAngleBeyondReachGivesTheMeshOfTheMostItCanReach) {
  PolygonInput input;
  input.AddContour(Ring(1.0f, 60), true);
  input.AddContour(Ring(3.0f, 90));
  // Chasing such an angle would split on to the cap on added points, and leave more thin triangles, not fewer.
  for (const float goal : {40.0f, 60.0f}) {
    // Only an equilateral triangle has a smallest angle of 60 degrees, so the second goal cannot
    // be met across a mesh bounded by these rings.
    const TriangleQuality quality{.minimumAngle = goal};
    const Triangulation mesh = Triangulation::Triangulate(input, &quality);
    const std::string label = fmt::format("{} degrees", goal);
    ExpectWellFormed(mesh, label);
    EXPECT_NEAR(mesh.Area(), ShoelaceArea(Ring(3.0f, 90)) - ShoelaceArea(Ring(1.0f, 60)), 1e-2f) << label;
    // The rings bring 150 vertices; the bound shows that refinement ended without running away.
    EXPECT_LT(mesh.vertices().size(), 2000u) << label;
    const auto thin = std::ranges::count_if(
        mesh.triangles(), [&](const auto& triangle) { return SmallestAngle(mesh, triangle) < 33.0f - 0.01f; });
    // Only the odd face by the border, whose split would land off the mesh, is left thinner.
    EXPECT_LE(thin, std::ssize(mesh.triangles()) / 100) << label;
  }
}

TEST(Triangulation, LoosePointsFillTheirHull) {
  PolygonInput input;
  for (const Vector2& p : {Vector2(0, 0), Vector2(3, 0), Vector2(3, 2), Vector2(0, 2), Vector2(1, 1), Vector2(1, 1)}) {
    input.AddPoint(p);
  }
  const Triangulation mesh = Triangulation::Triangulate(input);
  ExpectWellFormed(mesh, "loose");
  // Six points go in, but (1, 1) comes twice and must become one vertex. The hull is the 3 by 2
  // rectangle.
  EXPECT_EQ(mesh.vertices().size(), 5u);
  EXPECT_NEAR(mesh.Area(), 6.0f, 1e-4f);
}

TEST(Triangulation, NoOutlineCrashesOrHangsTheMesher) {
  Random random(11);
  const TriangleQuality quality{.minimumAngle = 25, .maximumArea = 0.5f};
  for (int round = 0; round < 300; ++round) {
    // A simple star-shaped outline with a hole inside it, whose areas are known.
    const Vector2 centre(random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f));
    const int corners = random.Range(5, 24);
    std::vector<Vector2> star;
    for (int i = 0; i < corners; ++i) {
      // A corner strays at most half a step from its slot, so the angles keep rising and the
      // outline cannot cross itself. With five corners the widest gap is 1.5 × 72 = 108 degrees,
      // which keeps the centre and its small hole inside.
      const float angle = 2.0f * std::numbers::pi_v<float> * (i + random.Range(0.0f, 0.5f)) / corners;
      star.push_back(centre + random.Range(3.0f, 6.0f) * Vector2(std::cos(angle), std::sin(angle)));
    }
    const auto hole = Square(centre - 0.25f, centre + 0.25f);
    PolygonInput simple;
    simple.AddContour(star);
    simple.AddContour(hole, true);
    const Triangulation mesh = Triangulation::Triangulate(simple, &quality);
    ExpectWellFormed(mesh, fmt::format("star {}", round));
    // The hole is 0.5 on a side, hence 0.25.
    EXPECT_NEAR(mesh.Area(), ShoelaceArea(star) - 0.25f, 2e-2f) << round;

    // A scribble that crosses itself, repeats points and folds back, by the non-zero rule.
    std::vector<Vector2> scribble;
    const int count = random.Range(1, 30);
    for (int i = 0; i < count; ++i) {
      // The index checks make sure that there is a point to repeat, or one two places back to
      // return to. Returning there runs the last edge backwards over itself.
      if (i > 0 && random.Value() < 0.1f) {
        scribble.push_back(scribble.back());
      } else if (i > 1 && random.Value() < 0.1f) {
        scribble.push_back(scribble[i - 2]);
      } else {
        scribble.push_back({random.Range(0.0f, 10.0f), random.Range(0.0f, 10.0f)});
      }
    }
    PolygonInput tangled;
    tangled.AddContour(scribble);
    if (round % 3 == 0) tangled.AddContour(Square({4, 4}, {6, 6}), true);
    const Triangulation messy = Triangulation::Triangulate(tangled, &quality);
    ExpectWellFormed(messy, fmt::format("scribble {}", round));

    // The same scribble labelled, with a labelled ring and a marked region inside, refined by region.
    PolygonInput labelled = tangled;
    labelled.contourLabels = {2};
    labelled.AddContour(Ring(random.Range(0.5f, 3.0f), random.Range(3, 20)), false, 3);
    // The mark is placed at random and can fall outside the outline, which the mesher must also
    // survive.
    labelled.AddRegion({random.Range(0.0f, 10.0f), random.Range(0.0f, 10.0f)}, 4, 0.05f);
    TriangleQuality byRegion = quality;
    byRegion.variableArea = true;
    ExpectWellFormed(Triangulation::Triangulate(labelled, &byRegion), fmt::format("labelled scribble {}", round));
    for (const auto& triangle : messy.triangles()) {
      // Tested on the unlabelled mesh, against the scribble alone: each triangle must lie where
      // the winding is non-zero.
      const Vector2 middle = Middle(messy, triangle);
      // Rounding onto the mesher's grid may leave a sliver's middle a hair outside.
      EXPECT_TRUE(Winding(scribble, middle) != 0 || DistanceToRing(scribble, middle) < 1e-3f) << round;
    }
  }
  // Degenerate outlines give nothing, and no fault.
  for (const std::vector<Vector2>& degenerate : {std::vector<Vector2>{},
                                                 {{1, 1}},
                                                 {{0, 0}, {1, 1}},
                                                 {{0, 0}, {1, 1}, {2, 2}},
                                                 {{0, 0}, {0, 0}, {0, 0}},
                                                 {{0, 0}, {kInfinity, 0}, {1, 1}},
                                                 {{0, 0}, {1e-7f, 0}, {0, 1e-7f}}}) {
    PolygonInput input;
    input.AddContour(degenerate);
    EXPECT_TRUE(Triangulation::Triangulate(input, &quality).triangles().empty());
  }
}

}  // namespace
}  // namespace platform
