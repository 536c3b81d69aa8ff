/*
 * Offers a plain function that triangulates into index and vertex lists, a shatter effect that
 * turns some of a mesh's triangles into loose physical pieces, and two components that try out
 * triangulation on sample shapes. TriangulationTest shows a cross made by the plain function. In
 * TriangulationNewTest, GenerateRandomPoints fills _Contour, Triangulate turns it into
 * _TriangulatedMesh, and LateInFrame draws that as lines; TestShape uses none of these and builds
 * a flat mesh from RefineRegions.
 */
#include "geometry/puffy/triangulation_tools.h"

#include "framework/utilities/lh_random.h"
#include "geometry/curves/gizmos.h"
#include "geometry/puffy/outline_mesh.h"
#include "platform/math/random.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/renderer.h"

namespace zeppit {

// Replaces both output lists and returns true in every case. vertexY ends up as the z of each
// vertex, and corners are taken as 2, 1, 0 so that the triangles face −z. Vertices come in order
// of first use and are shared: two triangles with a common edge give 4 vertices and 6 indices.
bool Triangulation::triangulate(const std::vector<Vector2>& points, const std::vector<std::vector<Vector2>>& holes,
                                float vertexY, std::vector<int>& outIndices, std::vector<Vector3>& outVertices) {
  PolygonInput input;
  input.AddContour(points);
  for (const auto& hole : holes) input.AddContour(hole, true);
  const platform::Triangulation mesh = platform::Triangulation::Triangulate(input);
  outIndices.clear();
  outVertices.clear();
  for (const auto& triangle : mesh.triangles()) {
    for (int corner : {triangle.corners[2], triangle.corners[1], triangle.corners[0]}) {
      // Triangles that share a vertex read the very same floats here, so the exact comparison
      // below finds it again.
      const Vector2 at = mesh.vertices()[corner];
      // Linear, which is fine for the shapes of a test.
      const auto same = std::ranges::find_if(outVertices, [&](const Vector3& v) { return v.x == at.x && v.y == at.y; });
      if (same != outVertices.end()) {
        outIndices.push_back(static_cast<int>(same - outVertices.begin()));
      } else {
        outIndices.push_back(static_cast<int>(outVertices.size()));
        outVertices.emplace_back(at.x, at.y, vertexY);
      }
    }
  }
  return true;
}

REGISTER_TYPE(MeshTriangulatorIO);

void MeshTriangulatorIO::Describe(Type<MeshTriangulatorIO>& type) {
  // A null target becomes a null transform, on which Triangulate does nothing.
  type.Operation("Triangulate", +[](Ref<SceneObject> target) { Triangulate(target ? target->transform() : nullptr); });
}

// Hides the object, then makes a separate mesh object for each triangle that passes the random
// draw. The checks come first, so an object without a mesh stays as it was.
void MeshTriangulatorIO::Triangulate(Transform* objTransform) {
  if (!objTransform) return;
  const Ref<MeshRenderer> source = objTransform->GetComponent<MeshRenderer>();
  if (!source || !source->sharedMesh()) return;
  const Mesh& mesh = *source->mesh();
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  objTransform->object()->SetActive(false);
  for (int s = 0; s < mesh.submeshCount(); ++s) {
    const std::vector<int>& triangles = mesh.triangles(s);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      std::vector<Vector3> corners, cornerNormals;
      std::vector<Vector2> cornerUv;
      for (size_t k = 0; k < 3; ++k) {
        const int index = triangles[t + k];
        corners.push_back(positions[index]);
        // Normals and UVs may be fewer than the positions. A piece gets them only when all three
        // of its corners have one.
        if (index < static_cast<int>(normals.size())) cornerNormals.push_back(normals[index]);
        if (index < static_cast<int>(uv.size())) cornerUv.push_back(uv[index]);
      }
      // Thins out the pieces: a draw of 29 or less keeps the triangle, a higher one drops it.
      if (LHRandom::GetRandom100("MeshTriangulator") > 29) continue;
      // Both faces, so that a tumbling piece never vanishes edge on.
      auto piece = std::make_shared<Mesh>(std::move(corners), std::vector{0, 1, 2, 2, 1, 0});
      if (cornerNormals.size() == 3) piece->setNormals(std::move(cornerNormals));
      if (cornerUv.size() == 3) piece->setUv(std::move(cornerUv));
      piece->RecalculateBounds();

      const Ref<SceneObject> made = SceneObject::Create(fmt::format("Tiangle{}", s + static_cast<int>(t / 3)));
      // The corners are still in the source's local space, so the piece takes over its placement.
      // It is not made a child of the source, which is now inactive.
      made->transform()->SetPositionAndRotation(objTransform->position(), objTransform->rotation());
      made->transform()->setLocalScale(objTransform->localScale());
      MeshRenderer& shown = *made->AddComponent<MeshRenderer>();
      shown.setSharedMesh(piece);
      // A mesh can have more submeshes than the renderer has materials.
      if (s < static_cast<int>(source->sharedMaterials().size())) {
        shown.setSharedMaterial(source->sharedMaterials()[s]);
      }
      BoxCollider& box = *made->AddComponent<BoxCollider>();
      box.center = piece->bounds().center;
      // A triangle that lies flat along an axis has bounds of no thickness there: a size of (1, 2,
      // 0) becomes (1, 2, 0.01), so the box keeps some volume.
      box.size = glm::max(piece->bounds().size, Vector3(0.01f));
      Body3D& body = *made->AddComponent<Body3D>();
      body.useGravity = true;
      const Vector3 from = objTransform->position();
      // The centre is straight below or above the source at world height 0: for a source at (3, 5,
      // 2) it is (3, 0, 2). Each piece draws its own force, so they fly apart unevenly.
      body.AddExplosionForce(LHRandom::RandomRange(50.0f, explosionForce), {from.x, 0.0f, from.z}, 50.0f);
      made->setLayer(0);
      Destroy(made.get(), destroySeconds);
    }
  }
}

REGISTER_TYPE(TriangulationTest);
REGISTER_TYPE(TriangulationNewTest);

Routine TriangulationTest::BeforeFirstFrame() {
  // Five squares of side 10 make the cross, 500 in area, and the hole takes 36 from the middle
  // one.
  const std::vector<Vector2> cross{{10, 0},  {20, 0},  {20, 10}, {30, 10}, {30, 20}, {20, 20},
                                   {20, 30}, {10, 30}, {10, 20}, {0, 20},  {0, 10},  {10, 10}};
  const std::vector<std::vector<Vector2>> hole{{{12, 12}, {18, 12}, {18, 18}, {12, 18}}};
  std::vector<int> indices;
  std::vector<Vector3> vertices;
  Triangulation::triangulate(cross, hole, 0.0f, indices, vertices);
  std::vector<Vector2> uv;
  // Has to run before the vertices are moved into the mesh.
  for (const Vector3& vertex : vertices) uv.push_back(ToVector2(vertex));
  auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
  mesh->setUv(std::move(uv));
  mesh->RecalculateNormals();
  const Ref<SceneObject> made = SceneObject::Create("Cross", transform());
  MeshRenderer& shown = *made->AddComponent<MeshRenderer>();
  shown.setSharedMesh(mesh);
  shown.setSharedMaterial(CreateAsset<Material>());
  made->AddComponent<MeshCollider>()->sharedMesh = mesh;
  co_return;
}

void TriangulationNewTest::Describe(Type<TriangulationNewTest>& type) {
  type.Field("_VertexCount", &TriangulationNewTest::_VertexCount)
      .Field("_Contour", &TriangulationNewTest::_Contour)
      .Field("_UVScale", &TriangulationNewTest::_UVScale);
  type.Operation("GenerateRandomPoints", &TriangulationNewTest::GenerateRandomPoints)
      .Operation("Triangulate", &TriangulationNewTest::Triangulate)
      .Operation("TestShape", &TriangulationNewTest::TestShape);
}

// Leaves _TriangulatedMesh alone, so the lines drawn are those of the old points until Triangulate
// runs again.
void TriangulationNewTest::GenerateRandomPoints() {
  _Contour.clear();
  for (int i = 0; i < _VertexCount; ++i) _Contour.emplace_back(RandomRange(0.0f, 10.0f), RandomRange(0.0f, 10.0f));
}

void TriangulationNewTest::Triangulate() {
  PolygonInput polygon;
  // Added as loose points, not as a contour, so their order in _Contour lays down no edges.
  for (const Vector2& point : _Contour) OutlineMeshExtensions::Add(polygon, point);
  _TriangulatedMesh = platform::Triangulation::Triangulate(polygon);
}

// Points run counter-clockwise from the +x side, about h apart along the arc, and the first is not
// repeated at the end. A radius of 1 with h = 0.1 gives floor(62.83) = 62 points. h must be above
// 0; one longer than the whole circumference gives no points.
std::vector<Vector2> TriangulationNewTest::Circle(float r, Vector2 center, float h) {
  const int n = static_cast<int>(std::floor(r * 2.0f * kPi / h));
  std::vector<Vector2> points;
  for (int i = 0; i < n; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    points.push_back(center + r * Vector2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

void TriangulationNewTest::CreateRingPolygon(PolygonInput& polygon, float r, float h) {
  // At least 4, so that the rings stay apart: the middle one lies halfway between the outer one
  // and the hole of radius 2. An r of 1 gives radii 4, 3 and 2, an r of 10 gives 10, 6 and 2.
  const float outer = std::max(r, 4.0f);
  polygon.AddContour(Circle(outer, kZero2, h), false, 3);
  polygon.AddContour(Circle((outer + 2.0f) / 2.0f, kZero2, h), false, 2);
  // The innermost ring is a hole: the middle stays empty.
  polygon.AddContour(Circle(2.0f, kZero2, h), true, 1);
}

platform::Triangulation TriangulationNewTest::RefineRegions() {
  PolygonInput polygon;
  polygon.AddContour(Circle(1.0f, kZero2, 0.1f), true, 1);
  polygon.AddContour(Circle(2.0f, kZero2, 0.1f), false, 2);
  polygon.AddContour(Circle(3.0f, kZero2, 0.3f), false, 3);
  // Each region is named by a point inside it: 1.5 lies between the circles of radius 1 and 2, 2.5
  // between those of 2 and 3.
  polygon.AddRegion({1.5f, 0.0f}, 1);
  polygon.AddRegion({2.5f, 0.0f}, 2);
  TriangleQuality quality{.minimumAngle = 40.0f};
  platform::Triangulation mesh = platform::Triangulation::Triangulate(polygon, &quality);
  mesh.Smooth(10);
  mesh.Refine(quality);
  // The inner ring gets triangles at most 1.75 times the smallest of all.
  float smallest = kInfinity;
  for (const auto& triangle : mesh.triangles()) {
    const auto& v = mesh.vertices();
    const auto [a, b, c] = triangle.corners;
    // Corners run counter-clockwise, so the cross product is positive and half of it is the area.
    // It is measured after the first refinement, whose triangles set the scale for the limit.
    smallest = std::min(smallest, Cross(v[b] - v[a], v[c] - v[a]) / 2.0f);
  }
  // If the smallest area is 0.004, the limit for region 1 is 0.007. Region 2 is given none here.
  mesh.SetRegionArea(1, 1.75f * smallest);
  quality.variableArea = true;
  mesh.Refine(quality);
  mesh.Smooth(10);
  return mesh;
}

void TriangulationNewTest::LateInFrame() {
  if (Gizmos::shown() && _TriangulatedMesh) {
    OutlineMeshExtensions::DrawGizmos(*_TriangulatedMesh, transform()->localToWorld(), kYellow);
  }
}

std::vector<Vector2> TriangulationNewTest::GenerateUv(const std::vector<Vector3>& vertices) const {
  std::vector<Vector2> uv;
  for (const Vector3& vertex : vertices) uv.emplace_back(vertex.x * _UVScale, vertex.y * _UVScale);
  return uv;
}

void TriangulationNewTest::TestShape() {
  // No quality options are passed, as RefineRegions has already refined the triangulation. Each
  // call adds another child object and leaves earlier ones in place.
  auto mesh = std::make_shared<Mesh>(OutlineMeshExtensions::GenerateFlatMesh(RefineRegions()));
  mesh->setUv(GenerateUv(mesh->vertices()));
  const Ref<SceneObject> made = SceneObject::Create("Generated mesh", transform());
  MeshRenderer& shown = *made->AddComponent<MeshRenderer>();
  shown.setSharedMesh(mesh);
  if (const Ref<MeshRenderer> own = GetComponent<MeshRenderer>()) shown.setSharedMaterial(own->sharedMaterial());
}

}  // namespace zeppit
