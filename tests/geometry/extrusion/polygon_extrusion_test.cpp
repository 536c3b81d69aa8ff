/*
 * Checks how flat outlines with holes become meshes, swept solids, colliders and bodies. Outlines
 * reach the component in three ways: as points set on its fields, as curves that it samples when
 * its own CreateMesh runs, or as arguments to the long CreateMesh, which returns the built object.
 * After a build from curves, the tests read the results from the component's newMeshFilter,
 * newMeshCollider, newPolygonCollider and newMeshColliders. Most expected figures follow from the
 * outline's area, its depth and its number of corners.
 */
#include "geometry/extrusion/polygon_extrusion.h"

#include "geometry/curves/curve_test.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

class Extrusion : public CurveTest {
 protected:
  // Fills the outline fields directly, with no curves, for the builds that take the component
  // itself. Each call spawns another object, so several shapes can live in one test.
  PolygonExtrusion& Polygon(std::vector<Vector3> outside, std::vector<std::vector<Vector3>> holes = {}) {
    PolygonExtrusion& polygon =
        *Spawn("{name: Shape, components: [PolygonExtrusion]}")->GetComponent<PolygonExtrusion>();
    polygon.outside = std::move(outside);
    polygon.holes = std::move(holes);
    // Counted from the field, because the argument has been moved from by now. There is one
    // texture coordinate for each outline point.
    polygon.outsideUVs.assign(polygon.outside.size(), kZero2);
    return polygon;
  }
  /// A 4 by 2 outline with a square hole, built from curves.
  PolygonExtrusion& Shape(const std::string& fields) {
    // The outline covers 4 * 2 = 8 and the hole 0.5 * 0.5 = 0.25, which leaves a cap of 7.75. The
    // volume checks rest on these numbers.
    const Ref<SceneObject> root = Spawn(
        "{name: Shape, children: [{name: Outline, components: [{BezierCurve: {outline: [[0, 0], [4, 0], [4, 2], [0, "
        "2]], "
        "segmentsSizes: '5'}}]}, {name: Hole, components: [{BezierCurve: {outline: [[1, 0.5], [1.5, 0.5], [1.5, 1], "
        "[1, 1]], segmentsSizes: '5'}}]}]}");
    PolygonExtrusion& shape = *root->AddComponent<PolygonExtrusion>();
    shape.outsideBezierCurve = root->transform()->Find("Outline")->GetComponent<BezierCurve>();
    shape.holeBezierCurves = {root->transform()->Find("Hole")->GetComponent<BezierCurve>()};
    // The string is only searched for the words 2d, smooth and pieces, so they can be combined,
    // and an empty one keeps the component's own settings.
    if (!fields.empty()) {
      if (fields.find("2d") != std::string::npos) shape.colliderType = PolygonExtrusion::COLLIDER_TYPE::COLLIDER_2d;
      if (fields.find("smooth") != std::string::npos) shape.extrusionType = PolygonExtrusion::ExtrusionType::SMOOTH;
      if (fields.find("pieces") != std::string::npos) shape.convexCollider = false, shape.keepConcaveCollider = true;
    }
    shape.extrudeMesh = true;
    shape.extrusionDepth = 1.0f;
    // Differs from layer 0, so a test can tell whether the layer was passed on to the built
    // object.
    shape.layer.Set(14);
    return shape;
  }
  // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the
  // parts outside the solid cancel, so the origin may lie anywhere. The sum is positive when the
  // triangles face outward and negative when they face inward; an open mesh gives no meaningful
  // volume.
  static double SignedVolume(const Mesh& solid) {
    double volume = 0.0;
    const std::vector<int> triangles = solid.triangles();
    for (size_t i = 0; i < triangles.size(); i += 3) {
      // For corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) the product is 1, and a sixth of it is that
      // tetrahedron's volume.
      volume += Dot(solid.vertices()[triangles[i]],
                    Cross(solid.vertices()[triangles[i + 1]], solid.vertices()[triangles[i + 2]])) /
                6.0;
    }
    return volume;
  }
};

TEST_F(Extrusion, TriangulatesAnOutlineInItsOwnPlane) {
  // A lone triangle still finds its plane, so that it can be swept.
  for (const auto& outline : {std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                              std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}}) {
    PolygonExtrusion& triangle = Polygon(outline);
    // Both sides are asked for, yet a lone triangle comes back with one. The outline that repeats
    // its first point at the end gives the same 3 vertices, so the closing point is dropped.
    const auto mesh = PolygonExtrusion::CreateMesh(triangle, true);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->triangles().size(), 3u);
    EXPECT_TRUE(IsNear(triangle.planeNormal, kForward));
  }

  PolygonExtrusion& square = Polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  EXPECT_EQ(PolygonExtrusion::CreateMesh(square, false)->vertexCount(), 4);
  const auto both = PolygonExtrusion::CreateMesh(square, true);
  EXPECT_EQ(both->vertexCount(), 8);
  const std::vector<int> triangles = both->triangles();
  ASSERT_EQ(triangles.size(), 12u);
  // The second side uses its own vertices, 4 to 7, rather than sharing 0 to 3 with the first.
  // Shared vertices would also have to share one normal.
  for (size_t i = 6; i < 12; ++i) EXPECT_GE(triangles[i], 4);

  // Lying in the xz plane, it comes back where it was.
  PolygonExtrusion& floor = Polygon({{0, 3, 0}, {0, 3, 2}, {2, 3, 2}, {2, 3, 0}});
  const auto flat = PolygonExtrusion::CreateMesh(floor, false);
  ASSERT_TRUE(flat);
  for (const Vector3& vertex : flat->vertices()) EXPECT_NEAR(vertex.y, 3.0f, 1e-5f);
  EXPECT_EQ(flat->vertices().size(), 4u);
  // Its rotation stays for later outlines.
  const Quaternion kept = floor.rotation;
  // This outline lies in the xy plane, so a rotation worked out afresh would differ from the one
  // kept from the floor.
  floor.outside = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  PolygonExtrusion::CreateMesh(floor, false);
  EXPECT_EQ(floor.rotation, kept);

  // Points on one line span no area, so there is no mesh at all rather than an empty one. The same
  // goes for fewer than three points.
  PolygonExtrusion& line = Polygon({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
  EXPECT_FALSE(PolygonExtrusion::CreateMesh(line, false));
  EXPECT_FALSE(PolygonExtrusion::CreateMesh(Polygon({{0, 0, 0}, {1, 1, 0}}), false));
}

TEST_F(Extrusion, LeavesHolesEmpty) {
  PolygonExtrusion& framed =
      Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}});
  const auto mesh = PolygonExtrusion::CreateMesh(framed, false);
  ASSERT_TRUE(mesh);
  float area = 0.0f;
  const std::vector<int> triangles = mesh->triangles();
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vector3 a = mesh->vertices()[triangles[i]], b = mesh->vertices()[triangles[i + 1]],
                  c = mesh->vertices()[triangles[i + 2]];
    // Half the length of the cross product has no sign, so the sum does not depend on the winding
    // of the triangles.
    area += Length(Cross(b - a, c - a)) / 2.0f;
    const Vector3 middle = (a + b + c) / 3.0f;
    // The middle of a triangle that covered part of the hole could fall inside it. Together with
    // the total area this shows that the hole was left out, not just that the sizes add up.
    EXPECT_FALSE(middle.x > 1 && middle.x < 3 && middle.y > 1 && middle.y < 3);
  }
  // The outline's 16 less the hole's 4.
  EXPECT_NEAR(area, 12.0f, 1e-4f);
  // Four corners of the outline and four of the hole: the triangulation adds no points of its own.
  EXPECT_EQ(mesh->vertexCount(), 8);
}

TEST_F(Extrusion, SweepsAShapeIntoASolidWithA2DCollider) {
  PolygonExtrusion& shape = Shape("2d");
  shape.doubleSided = true;
  shape.addRigidBody = true;
  shape.kinematicRigidbody = true;
  shape.CreateMesh();
  // Building a swept solid switches this setting off on the component itself, so it stays off for
  // later builds too.
  EXPECT_FALSE(shape.doubleSided);
  ASSERT_TRUE(shape.newMeshFilter);
  const Mesh& solid = *shape.newMeshFilter->sharedMesh();
  EXPECT_NEAR(solid.bounds().size.z, 1.0f, 1e-4f);
  EXPECT_NEAR(solid.bounds().size.x, 4.0f, 1e-4f);
  // Closed and facing out: the signed volume is the cap's area times the depth.
  EXPECT_NEAR(SignedVolume(solid), 8.0 - 0.25, 1e-3);
  ASSERT_TRUE(shape.newPolygonCollider);
  // The collider's points match the outer outline alone; the hole's points are not among them.
  EXPECT_EQ(shape.newPolygonCollider->points().size(), shape.outside.size());
  EXPECT_EQ(shape.newMeshFilter->object()->layer(), 14);
  EXPECT_TRUE(shape.newMeshFilter->GetComponent<Body2D>()->isKinematic());

  // A second build replaces the first, and a moved shape keeps its hole where it belongs, though its curves were
  // sampled where it stood before.
  shape.transform()->setPosition({2, 0, 0});
  shape.CreateMesh();
  // Lets the removal of the first mesh object take effect before the children are counted.
  RunFrames(1);
  EXPECT_EQ(shape.transform()->childCount(), 3);  // Outline, hole and one mesh object.
  EXPECT_NEAR(SignedVolume(*shape.newMeshFilter->sharedMesh()), 8.0 - 0.25, 1e-3);
}

TEST_F(Extrusion, MapsTextureCoordinatesOverTheLongerSide) {
  PolygonExtrusion& shape = Shape("");
  shape.extrudeMesh = false;
  shape.CreateMesh();
  ASSERT_TRUE(shape.newMeshFilter);
  const Mesh& cap = *shape.newMeshFilter->sharedMesh();
  // Starting from the opposite infinities lets the first coordinate set both bounds.
  Vector2 low(kInfinity), high(-kInfinity);
  for (const Vector2& uv : cap.uv()) low = glm::min(low, uv), high = glm::max(high, uv);
  EXPECT_TRUE(IsNear(ToVector3(low), kZero));
  // Both axes are divided by the longer side, 4, which keeps the proportions: 4 / 4 = 1 across and
  // 2 / 4 = 0.5 up.
  EXPECT_TRUE(IsNear(ToVector3(high), {1, 0.5f, 0}));
  // Flat, it has no collider and keeps its layer.
  EXPECT_FALSE(shape.newMeshFilter->GetComponent<MeshCollider>());
  EXPECT_EQ(shape.newMeshFilter->object()->layer(), 0);
}

TEST_F(Extrusion, ApproximatesAConcaveSolidByConvexPrisms) {
  PolygonExtrusion& shape = Shape("pieces");
  shape.CreateMesh();
  ASSERT_FALSE(shape.newMeshColliders.empty());
  for (const Ref<MeshCollider>& piece : shape.newMeshColliders) {
    EXPECT_TRUE(piece->convex);
    EXPECT_EQ(piece->sharedMesh->vertexCount(), 6);
    // A triangular prism has 2 caps and 3 sides of 2 triangles each: 8 triangles, 24 indices. The
    // 6 corners are shared between them.
    EXPECT_EQ(piece->sharedMesh->triangles().size(), 24u);
  }
  // A triangle of area 0.05 is too small for a piece; one of area 0.1 gets one.
  for (const auto& [width, count] : {std::pair(0.1f, 0u), std::pair(0.2f, 1u)}) {
    std::vector<Vector3> triangle{{0, 0, 0}, {width, 0, 0}, {0, 1, 0}};
    PolygonExtrusion& small = Polygon(triangle);
    small.simplifyColliderCurve = 0.0f;
    EXPECT_EQ(small.CreateConcaveMeshColliders(triangle, {}, 1.0f, nullptr).size(), count) << width;
  }
  // One convex collider over the whole solid otherwise.
  PolygonExtrusion& whole = Shape("");
  whole.simplifyCollider = true;
  whole.CreateMesh();
  ASSERT_TRUE(whole.newMeshCollider);
  EXPECT_TRUE(whole.newMeshCollider->convex);
  // The collider uses the very mesh that is shown, not a copy, although a simplified one was asked
  // for.
  EXPECT_EQ(whole.newMeshCollider->sharedMesh, whole.newMeshFilter->sharedMesh());
}

TEST_F(Extrusion, SetsUpPhysicsByItsSettings) {
  enum class Collider { None, Convex, Concave };
  // The first fields are settings put on the shape, and those from collider on are what the built
  // object must have. simplifiedMesh means that the collider has a mesh other than the one shown.
  struct Case {
    const char* kind;
    bool addMeshCollider, convexCollider, simplifyCollider;
    Collider collider;
    bool simplifiedMesh, body3D, body2D;
  };
  const Case cases[] = {
      // No collider, but the layer and the body all the same, of the collider type's kind.
      {"", false, true, false, Collider::None, false, true, false},
      {"2d", false, true, false, Collider::None, false, false, true},
      // Convex, the whole solid collides even when a simplified outline is asked for.
      {"", true, true, true, Collider::Convex, false, true, false},
      // Concave and simplified: a solid of its own.
      {"", true, false, true, Collider::Concave, true, true, false},
  };
  for (const Case& test : cases) {
    PolygonExtrusion& shape = Shape(test.kind);
    // Set after Shape has applied the words in kind, so the values of the table win.
    shape.addMeshCollider = test.addMeshCollider;
    shape.convexCollider = test.convexCollider;
    shape.simplifyCollider = test.simplifyCollider;
    shape.addRigidBody = true;
    shape.CreateMesh();
    ASSERT_TRUE(shape.newMeshFilter);
    SceneObject& holder = *shape.newMeshFilter->object();
    const std::string label = fmt::format("{} {} {}", test.addMeshCollider, test.convexCollider, test.simplifyCollider);
    EXPECT_EQ(holder.layer(), 14) << label;
    const Ref<MeshCollider> collider = holder.GetComponent<MeshCollider>();
    EXPECT_EQ(static_cast<bool>(collider), test.collider != Collider::None) << label;
    // Cases without a collider have nothing more to compare here, but their bodies are still
    // checked below.
    if (collider) {
      EXPECT_EQ(collider->convex, test.collider == Collider::Convex) << label;
      // Compares which mesh object is used, not its contents: a simplified collider gets one of
      // its own.
      EXPECT_EQ(collider->sharedMesh != shape.newMeshFilter->sharedMesh(), test.simplifiedMesh) << label;
    }
    EXPECT_EQ(static_cast<bool>(holder.GetComponent<Body3D>()), test.body3D) << label;
    EXPECT_EQ(static_cast<bool>(holder.GetComponent<Body2D>()), test.body2D) << label;
  }
}

TEST_F(Extrusion, PuffsASmoothShape) {
  PolygonExtrusion& shape = Shape("smooth");
  shape.shiftExtrusion = 1.0f;
  shape.maxTriangleArea = 0.1f;
  shape.CreateMesh();
  ASSERT_TRUE(shape.newMeshFilter);
  EXPECT_EQ(shape.newMeshFilter->name(), "SmoothPolygonExtrusion");
  // A positive shift moves the puffed shape towards +z here, whereas the swept solid of the clone
  // test goes to +z by a negative one.
  EXPECT_TRUE(IsNear(shape.newMeshFilter->transform()->localPosition(), {0, 0, 1}));
  // With triangles of at most 0.1, an area of 7.75 needs at least 78 of them, far more than the
  // corners alone would give.
  EXPECT_GT(shape.newMeshFilter->sharedMesh()->vertexCount(), 40);
  EXPECT_TRUE(shape.newMeshFilter->GetComponent<MeshCollider>());
}

TEST_F(Extrusion, ClonesShowTheSourceAtTwiceItsOffset) {
  PolygonExtrusion& shape = Shape("");
  Ref<SceneObject> holder = Spawn("{name: Copies}");
  PolygonExtrusionClone& clone = *holder->AddComponent<PolygonExtrusionClone>();
  clone.polygonExtrusionHoleSource = &shape;
  // The link goes both ways: the clone knows its source, and the source lists the clones to
  // refresh when it builds. Adding the same clone twice leaves one entry.
  shape.AddClone(&clone);
  shape.AddClone(&clone);
  EXPECT_EQ(shape.polygonExtrusionClones.size(), 1u);
  shape.shiftExtrusion = -2.0f;  // The plane normal is +z, so the solid moves to z 2.
  shape.CreateMesh();
  // The second build has to replace the first copy, so one copy and one child are left after a
  // frame.
  shape.CreateMesh();
  RunFrames(1);
  ASSERT_EQ(clone.goClones.size(), 1u);
  EXPECT_EQ(clone.goClones[0]->name(), "clone_0");
  // The source stands at z 2, and the copy at twice that.
  EXPECT_TRUE(IsNear(clone.goClones[0]->transform()->localPosition(), {0, 0, 4}));
  // The copy shows the source's mesh itself, so no second mesh is made.
  EXPECT_EQ(clone.goClones[0]->GetComponent<MeshRenderer>()->sharedMesh(), shape.newMeshFilter->sharedMesh());
  EXPECT_EQ(holder->transform()->childCount(), 1);

  // A destroyed clone takes itself off its source's list; otherwise the next build would reach for
  // an object that is gone. From here on the clone reference must not be used.
  DestroyNow(holder.get());
  EXPECT_TRUE(shape.polygonExtrusionClones.empty());

  // Without a source a clone copies nothing.
  PolygonExtrusionClone& orphan =
      *Spawn("{name: Orphan, components: [PolygonExtrusionClone]}")->GetComponent<PolygonExtrusionClone>();
  orphan.BuildClones(shape.newMeshFilter.get());
  EXPECT_TRUE(orphan.goClones.empty());
}

TEST_F(Extrusion, BuildsFromGivenPoints) {
  PolygonExtrusion& builder = Polygon({});
  const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const std::vector<std::vector<Vector3>> hole{{{0.5f, 0.5f, 0}, {1, 0.5f, 0}, {1, 1, 0}, {0.5f, 1, 0}}};
  // Both are filled by the call, and the lambda captures them by reference, so after each build
  // they hold what that build worked out.
  std::vector<Vector3> contour;
  std::vector<std::vector<Vector3>> holes;
  // The arguments go by position. The depth of 0.5 and the layer 14 are checked on the solid
  // below, and only the points, the choice of pieces and the simplified collider vary between
  // calls.
  const auto build = [&](const std::vector<Vector3>& points, bool keepConcave, bool simplifyCollider = false) {
    return builder.CreateMesh(points, hole, contour, holes, nullptr, "given", 0.0f, 60.0f, nullptr, true, 0.5f, true,
                              false, keepConcave, simplifyCollider, 0.5f, 14, false, true);
  };
  const Ref<SceneObject> solid = build(square, false);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->name(), "given");
  EXPECT_EQ(contour, square);
  // The area is that of the outer outline, 2 * 2; the hole's 0.25 is not taken off.
  EXPECT_EQ(builder.polygonArea, 4.0f);
  // The normal is kBack for this counterclockwise square, while the build from the component's
  // fields gave kForward for a counterclockwise triangle.
  EXPECT_TRUE(IsNear(builder.planeNormal, kBack));
  EXPECT_NEAR(solid->GetComponent<MeshRenderer>()->sharedMesh()->bounds().size.z, 0.5f, 1e-4f);
  const Ref<MeshCollider> collider = solid->GetComponent<MeshCollider>();
  ASSERT_TRUE(collider);
  EXPECT_FALSE(collider->convex);
  EXPECT_EQ(solid->layer(), 14);
  // A simplified collider is made from curves, and this builder has none: the solid collides as it is.
  const Ref<SceneObject> unsimplified = build(square, false, true);
  ASSERT_TRUE(unsimplified);
  EXPECT_EQ(unsimplified->GetComponent<MeshCollider>()->sharedMesh,
            unsimplified->GetComponent<MeshRenderer>()->sharedMesh());

  // Pieces, and never a 2D collider from given points.
  builder.colliderType = PolygonExtrusion::COLLIDER_TYPE::COLLIDER_2d;
  const Ref<SceneObject> pieces = build(square, true);
  ASSERT_TRUE(pieces);
  EXPECT_FALSE(pieces->GetComponent<PolygonCollider2D>());
  EXPECT_FALSE(builder.newMeshColliders.empty());

  builder.extrusionType = PolygonExtrusion::ExtrusionType::SMOOTH;
  const Ref<SceneObject> puffy = build(square, false);
  ASSERT_TRUE(puffy);
  EXPECT_EQ(puffy->name(), "SmoothPolygonExtrusion");
  // The contour handed back lies flat in the plane z 0, even though the shape itself is puffed.
  for (const Vector3& point : contour) EXPECT_EQ(point.z, 0.0f);
  // No points give no object, in the smooth mode as well.
  EXPECT_FALSE(build({}, false));
}

// The sum over the edges changes sign with the winding. Area and centroid must not, so both orders
// of the same square give 4 and (1, 1).
TEST_F(Extrusion, MeasuresAreaAndCentroidEitherWayRound) {
  PolygonExtrusion& polygon = Polygon({});
  for (const auto& square :
       {std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, std::vector<Vector2>{{0, 2}, {2, 2}, {2, 0}, {0, 0}}}) {
    polygon.CalculateAreaAndCentroid(square);
    EXPECT_EQ(polygon.polygonArea, 4.0f);
    EXPECT_EQ(polygon.polygonCentroid, Vector2(1, 1));
  }
  // Two points have no area to divide by, so the centroid has to be a plain point and not the
  // result of a division by zero.
  polygon.CalculateAreaAndCentroid(std::vector<Vector2>{{1, 1}, {2, 2}});
  EXPECT_EQ(polygon.polygonArea, 0.0f);
  EXPECT_EQ(polygon.polygonCentroid, Vector2(1, 1));
}

}  // namespace
}  // namespace zeppit
