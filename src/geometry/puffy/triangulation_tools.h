#pragma once

#include <vector>

#include "platform/polygon/triangulation.h"
#include "platform/runtime.h"

namespace platform {
class MeshRenderer;
}

namespace zeppit {

/// A flat mesh of an outline with holes at a height, in plain lists.
class Triangulation {
 public:
  /// Always true; the corners come in the order 2, 1, 0, and a point met twice is one vertex.
  static bool triangulate(const std::vector<Vector2>& points, const std::vector<std::vector<Vector2>>& holes,
                          float vertexY, std::vector<int>& outIndices, std::vector<Vector3>& outVertices);
};

/// Breaks an object's mesh into loose triangles that fly apart and vanish. Everything it has belongs to the class; as
/// a component it only lets content shatter an object:
///
/// ```yaml
/// onClick: [{target: /Shatterer, call: MeshTriangulatorIO.Triangulate, args: [/Vase]}]
/// ```
class MeshTriangulatorIO : public Component {
 public:
  static void Describe(Type<MeshTriangulatorIO>& type);
  static void Triangulate(Transform* objTransform);

  static inline float destroySeconds = 5.0f;
  static inline float explosionForce = 1500.0f;
};

/// Makes a cross with a square hole, for trying the triangulation by eye.
class TriangulationTest : public Component {
 public:
  static void Describe(Type<TriangulationTest>&) {}

 private:
  Routine BeforeFirstFrame() override;
};

/// Tries the triangulation on random points, rings and regions of finer triangles.
class TriangulationNewTest : public Component {
 public:
  static void Describe(Type<TriangulationNewTest>& type);

  void GenerateRandomPoints();
  /// The plain triangulation of `_Contour`'s points.
  void Triangulate();
  /// An object with the flat mesh of `RefineRegions`.
  void TestShape();
  /// Three rings about the origin, finer inside the middle one.
  platform::Triangulation RefineRegions();
  std::vector<Vector2> GenerateUv(const std::vector<Vector3>& vertices) const;
  /// Two rings and a hole in the middle.
  static void CreateRingPolygon(PolygonInput& polygon, float r, float h);
  /// About `center`, `r` round, a point every `h` along it.
  static std::vector<Vector2> Circle(float r, Vector2 center, float h);

  int _VertexCount = 20;
  std::vector<Vector2> _Contour;
  std::optional<platform::Triangulation> _TriangulatedMesh;

 private:
  /// The last triangulation's edges, while the guides are on.
  void LateInFrame() override;
  float _UVScale = 1.0f;
};

}  // namespace zeppit
