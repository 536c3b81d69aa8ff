/*
 * Checks the triangulator, the effect that shatters a mesh, and the two test components built on
 * the triangulation tools. Flat shapes are verified by vertex count and total area, which do not
 * depend on how the triangles are chosen. The shatter test compares live object counts before,
 * during and after the effect to show that its pieces clean up after themselves.
 */
#include "geometry/puffy/triangulation_tools.h"

#include "platform/physics/physics_3d.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using TriangulationTools = RuntimeTest;

TEST_F(TriangulationTools, GivesEachCornerOneVertexAtItsHeight) {
  std::vector<int> indices;
  std::vector<Vector3> vertices;
  EXPECT_TRUE(Triangulation::triangulate({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {}, 1.5f, indices, vertices));
  EXPECT_EQ(vertices.size(), 4u);
  EXPECT_EQ(indices.size(), 6u);
  for (const Vector3& vertex : vertices) EXPECT_EQ(vertex.z, 1.5f);

  const std::vector<Vector2> cross{{10, 0},  {20, 0},  {20, 10}, {30, 10}, {30, 20}, {20, 20},
                                   {20, 30}, {10, 30}, {10, 20}, {0, 20},  {0, 10},  {10, 10}};
  // The arrays still hold the square from above. A result of 16 vertices, 12 for the cross and 4
  // for the hole, shows that they are replaced and not appended to.
  Triangulation::triangulate(cross, {{{12, 12}, {18, 12}, {18, 18}, {12, 18}}}, 0.0f, indices, vertices);
  EXPECT_EQ(vertices.size(), 16u);
  float area = 0.0f;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    area -= Cross(ToVector2(b - a), ToVector2(c - a)) / 2.0f;  // Corners 2, 1, 0: clockwise.
  }
  // The cross is five squares of 10 by 10, less a hole of 6 by 6. A triangle wound the other way
  // would count as negative and lower the sum.
  EXPECT_NEAR(area, 500.0f - 36.0f, 1e-2f);
}

TEST_F(TriangulationTools, ShattersAMeshIntoPiecesThatVanish) {
  std::vector<Vector3> corners;
  std::vector<int> triangles;
  for (int i = 0; i < 101; ++i) {
    const float x = static_cast<float>(i);
    // No triangle shares a vertex with another, so the mesh has 303 vertices for 101 triangles.
    corners.insert(corners.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
    triangles.insert(triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2});
  }
  Ref<SceneObject> source = Spawn("{name: Source, components: [MeshRenderer]}");
  source->GetComponent<MeshRenderer>()->setSharedMesh(std::make_shared<Mesh>(corners, triangles));
  // Counted after the source is spawned. The source is switched off but stays alive, so the
  // difference is the pieces alone.
  const int before = LiveObjectCount();
  MeshTriangulatorIO::Triangulate(source->transform());
  EXPECT_FALSE(source->activeSelf());
  const std::vector<Ref<Body3D>> pieces = FindComponents<Body3D>();
  EXPECT_EQ(static_cast<int>(pieces.size()), 30);  // Draws of 29 or less: 30 of a deck of 101.
  EXPECT_EQ(LiveObjectCount(), before + 30);
  for (const Ref<Body3D>& piece : pieces) {
    EXPECT_TRUE(piece->name().starts_with("Tiangle"));
    EXPECT_EQ(piece->GetComponent<BoxCollider>()->size.z, 0.01f);
  }
  RunSeconds(5.1);
  EXPECT_EQ(LiveObjectCount(), before);
}

TEST_F(TriangulationTools, TheTestComponentsBuildTheirShapes) {
  Ref<SceneObject> tester = Spawn("{name: Tester, components: [TriangulationTest, TriangulationNewTest]}");
  // The cross must appear during this frame, as nothing here asks for it.
  RunFrames(1);
  const Ref<Transform> cross = tester->transform()->Find("Cross");
  ASSERT_TRUE(cross);
  EXPECT_EQ(cross->GetComponent<MeshRenderer>()->sharedMesh()->vertexCount(), 16);

  TriangulationNewTest& newTest = *tester->GetComponent<TriangulationNewTest>();
  newTest.GenerateRandomPoints();
  EXPECT_EQ(newTest._Contour.size(), 20u);
  // Works on the contour made by the call above, so the order matters.
  newTest.Triangulate();
  EXPECT_FALSE(newTest._TriangulatedMesh->triangles().empty());
  newTest.TestShape();
  const Ref<Transform> shape = tester->transform()->Find("Generated mesh");
  ASSERT_TRUE(shape);
  EXPECT_GT(shape->GetComponent<MeshRenderer>()->sharedMesh()->vertexCount(), 100);
}

}  // namespace
}  // namespace zeppit
