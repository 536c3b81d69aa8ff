/*
 * Checks the geometry of meshes: the volume of shapes described in YAML, normals and tangents
 * computed from triangles, and the coarser forms kept for drawing at small sizes. Shapes are
 * spawned on a renderer and read back through sharedMesh(), while the normal and tangent tests
 * build tiny meshes by hand so that the right answer is known exactly.
 */
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using MeshTest = RuntimeTest;

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Mesh& mesh) {
  const std::vector<int> corners = mesh.triangles();
  // The shift doesn't alter the volume of a closed surface. It does reveal a missing face whose
  // plane goes through the origin, since such a face would add zero whether it is there or not.
  const auto at = [&](size_t i) { return mesh.vertices()[corners[i]] + Vector3(1, 2, 3); };
  float sum = 0;
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
  // triple product. A face that looks inwards has the opposite sign and spoils the sum.
  for (size_t i = 0; i < corners.size(); i += 3) sum += Dot(at(i), Cross(at(i + 1), at(i + 2))) / 6;
  return sum;
}

TEST_F(MeshTest, AuthoredShapesAreClosedAndFaceOutwards) {
  // Volumes come from the exact solids: a box of 2 with a bevel of 1 is a ball, 4.19, and the
  // capsule is that ball plus a cylinder of length 1, 4.19 + 3.14 = 7.33. In the last case the
  // mirror gives two boxes and the ring three.
  const std::pair<const char*, float> kCases[] = {
      {"box: {size: [1, 2, 3]}", 6},
      {"box: {size: 2, bevel: 1, segments: 64}", 4.19f},
      {"sphere: {radius: 1}", 4.19f},
      {"capsule: {radius: 1, height: 3}", 7.33f},
      {"cylinder: {radius: 1, height: 2}", 6.28f},
      {"cone: {radius: 1, height: 3}", 3.14f},
      {"torus: {radius: 1, tube: 0.5, stretch: 1, segments: 64}", 6.51f},
      {"torus: {radius: 1, tube: 0.5, stretch: 1, arc: 180, segments: 64}", 4.04f},
      {"slab: {depth: 1, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 3},
      {"star: {count: 4, radius: 2, innerRadius: 1, depth: 1}", 5.66f},
      {"parts: [{box: {position: [2, 0], mirror: true}}, {box: {position: [0, 5], around: 3, submesh: 1}}]", 5}};
  for (const auto& [shape, volume] : kCases) {
    const auto shown = Spawn(fmt::format("components: [{{MeshRenderer: {{mesh: {{Mesh: {{{}}}}}}}}}]", shape));
    // Flat facets cut a little off round shapes, hence the margin of 4 percent.
    EXPECT_NEAR(Volume(*shown->GetComponent<MeshRenderer>()->sharedMesh()), volume, volume * 0.04f) << shape;
  }
  EXPECT_THROW(Spawn("components: [{MeshRenderer: {mesh: {Mesh: {slab: {points: [[0, 0]]}}}}}]"), ContentError);
}

TEST_F(MeshTest, NormalsBlendOnlyUnderTheSmoothingAngle) {
  // Two triangles meet at a right angle along the y axis without sharing vertices, so blending has
  // to find corners by position. 60 is below the 90 degrees between them and keeps the edge hard;
  // 100 is above.
  Mesh roof({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {0, 1, 2, 3, 4, 5});
  roof.RecalculateNormals(60);
  EXPECT_TRUE(Near(roof.normals()[0], kBack));
  roof.RecalculateNormals(100);
  EXPECT_TRUE(Near(roof.normals()[0], Normalized(kBack + kLeft)));
  // This corner belongs to one triangle alone, so there is nothing to blend with.
  EXPECT_TRUE(Near(roof.normals()[2], kBack));
}

TEST_F(MeshTest, TangentsFollowTheTextureAlsoInAMirroredCopy) {
  Mesh quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3});
  quad.setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad.RecalculateTangents();
  Mesh both;
  both.Append(quad);
  both.Append(quad, Compose({3, 0, 0}, kIdentity, {-1, 1, 1}));
  for (int i = 0; i < both.vertexCount(); ++i) {
    const Vector4 tangent = both.tangents()[i];
    // The sign in w must flip with the mirror: the tangent turns from right to left while the
    // normal stays, so the cross product is reversed and w has to change from -1 to 1 for V to
    // point up again.
    const Vector3 alongV = Cross(both.normals()[i], Vector3(tangent)) * tangent.w;
    EXPECT_TRUE(Near(Vector3(tangent), i < 4 ? kRight : kLeft)) << i;
    EXPECT_TRUE(Near(alongV, kUp)) << i;
  }
}

TEST_F(MeshTest, AnEditedCopyLosesItsCoarserFormsAndLeavesTheOriginal) {
  const auto renderer = Spawn("components: [{MeshRenderer: {mesh: sphere}}]")->GetComponent<MeshRenderer>();
  const std::shared_ptr<Mesh> sphere = renderer->sharedMesh();
  // mesh() gives the renderer its own copy to edit. Coarser forms of the old sphere would no
  // longer match the three new vertices, so the copy must answer with itself.
  renderer->mesh()->setVertices({kZero, kOne, kUp});
  EXPECT_EQ(renderer->sharedMesh()->FormFor(5).vertexCount(), 3);
  EXPECT_LT(sphere->FormFor(5).vertexCount() * 4, sphere->vertexCount());
}

}  // namespace
}  // namespace platform
