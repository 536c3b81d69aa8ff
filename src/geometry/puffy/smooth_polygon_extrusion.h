#pragma once

#include <vector>

#include "geometry/puffy/outline_mesh.h"
#include "platform/render/material.h"

namespace platform {
class MeshRenderer;
}

namespace zeppit {

/// Makes a puffy two-sided cushion from a closed outline with holes, on a new object.
///
/// ```yaml
/// - SmoothPolygonExtrusion: {_Contour: [[-2, 0], [2, 0], [0, 3]], inflate: -1, material: materials/Cushion}
/// ```
class SmoothPolygonExtrusion : public Component {
 public:
  struct Settings {
    Transform* parentForMesh = nullptr;
    /// Tolerance of the line simplification; 0 or less is none.
    float simplifyPath = 0.0f;
    /// Longest edge after subdividing; 0 or less is none.
    float subdividePath = 0.0f;
    float minimumAngle = 25.0f;
    float maximumArea = 1.0f;
    /// Its sign picks the side of the front: negative rises towards −z, the camera.
    float inflate = -1.5f;
    /// The distance from the border that takes the full height; 0 is the greatest one met.
    float maxSDF = 3.0f;
    std::shared_ptr<Material> material;
    /// Untangles and cleans the outline first.
    bool useClipper = false;
    float uvScale = 0.0f;
    const Curve* animationCurve = nullptr;
  };

  static void Describe(Type<SmoothPolygonExtrusion>& type);

  /// With this component's own settings. `outContour` and `outHoles` get what was triangulated.
  Ref<MeshRenderer> GenerateMesh(std::vector<Vector2> contourPoints, std::vector<std::vector<Vector2>> holesPoints,
                                 std::vector<Vector2>& outContour, std::vector<std::vector<Vector2>>& outHoles);
  static Ref<MeshRenderer> GenerateMesh(std::vector<Vector2> contourPoints,
                                        std::vector<std::vector<Vector2>> holesPoints, std::vector<Vector2>& outContour,
                                        std::vector<std::vector<Vector2>>& outHoles, const Settings& settings);
  /// The same from 3D points, of which x and y count; it never simplifies.
  static Ref<MeshRenderer> GenerateMesh(const std::vector<Vector3>& contourPoints,
                                        const std::vector<std::vector<Vector3>>& holesPoints,
                                        std::vector<Vector2>& outContour, std::vector<std::vector<Vector2>>& outHoles,
                                        Settings settings);
  /// One for each vertex: its x and y times `uvScale`.
  static std::vector<Vector2> GenerateUv(const std::vector<Vector3>& vertices, float uvScale);
  /// Splits a triangle of the refinement when it has all three corners on the border and touches another such
  /// triangle, or lies on the border by two edges; tiny ones are left alone.
  static bool myTriTest(const CandidateTriangle& triangle);

  /// Builds from `_Contour` and `_Holes`.
  void Generate();

  std::shared_ptr<Material> material;
  bool useClipper = false;
  float simplifyPath = 0.0f;
  float subdividePath = 0.0f;
  Ref<Transform> parentForMesh;
  float minimumAngle = 25.0f;
  float maximumArea = 1.0f;
  float inflate = -1.5f;
  float maxSDF = 3.0f;
  float _UVScale = 0.0f;
  std::optional<Curve> _animationCurve;
  std::vector<Vector2> _Contour;
  std::vector<std::vector<Vector2>> _Holes;
  /// Builds as soon as it is enabled, for content.
  bool generateOnEnable = false;

 private:
  void WhenEnabled() override;
  Settings OwnSettings() const;
};

}  // namespace zeppit
