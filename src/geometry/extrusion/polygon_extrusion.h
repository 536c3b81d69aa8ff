#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/base/records.h"
#include "geometry/curves/bezier_curve.h"
#include "platform/math/keyframes.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {
class Collider2D;
class MeshCollider;
class MeshRenderer;
class PhysicsMaterial;
class PolygonCollider2D;
}  // namespace platform

namespace zeppit {

class PolygonExtrusionClone;

/// Turns a closed outline curve with hole curves into scenery: a flat cap, a solid swept straight or along a curve,
/// or a puffy cushion, with colliders of the chosen kind.
///
/// ```yaml
/// - PolygonExtrusion: {outsideBezierCurve: ./Outline, holeBezierCurves: [./Hole], extrudeMesh: true,
///                      extrusionDepth: 1, colliderType: COLLIDER_2d, layer: {layerIndex: 14}, createMeshAtStart: true}
/// ```
class PolygonExtrusion : public Component {
 public:
  enum class ExtrusionType { NORMAL, SMOOTH };
  enum class COLLIDER_TYPE { COLLIDER_2d, COLLIDER_3d };

  static void Describe(Type<PolygonExtrusion>& type);

  /// Builds from the curves and settings, in place of the last build.
  void CreateMesh();
  /// The flat cap of `polygon`'s `outside` and `holes`, rotated from their plane and back; none when they lie on a
  /// line or do not triangulate.
  static std::shared_ptr<Mesh> CreateMesh(PolygonExtrusion& polygon, bool doubleSided);
  static std::shared_ptr<Mesh> CreateTriangle(PolygonExtrusion& polygon);
  void EraseMesh();
  void DestroyGO();

  void AddClone(PolygonExtrusionClone* clone);
  void RemoveClone(PolygonExtrusionClone* clone);
  void SetCallback(std::function<void(PolygonExtrusion&)> callback) { callBack = std::move(callback); }
  /// Sets `polygonArea` and `polygonCentroid`; x and y count.
  void CalculateAreaAndCentroid(const std::vector<Vector3>& vertices);
  void CalculateAreaAndCentroid(const std::vector<Vector2>& vertices);
  static bool CheckLastPointAligned(const std::vector<Vector3>&) { return false; }

  void CalcPlaneNormal();
  /// The normal of the first three points, turned to face `hint`.
  void CalcPlaneNormal(Vector3 hint);
  void CalcRotation();
  /// The texture coordinate of the outline or hole point nearest `pos`.
  Vector2 ClosestUV(Vector3 pos) const;

  /// A solid from an outline simplified for the collider alone.
  std::shared_ptr<Mesh> CreateMeshCollider();
  /// A small convex prism for each triangle of the outline, together a concave solid.
  std::vector<std::shared_ptr<Mesh>> CreateConcaveMeshColliders(std::vector<Vector3>& outsidePoints,
                                                                const std::vector<std::vector<Vector3>>& holesPoints,
                                                                float extrusionDepth, Transform* parent);

  bool IsCollider2D() const { return addMeshCollider && colliderType == COLLIDER_TYPE::COLLIDER_2d; }
  bool IsCollider3D() const { return addMeshCollider && colliderType == COLLIDER_TYPE::COLLIDER_3d; }
  bool keepConcaveColidderOK() const { return IsCollider3D(); }
  bool simplifyMeshCollider() const { return extrudeMesh && addMeshCollider; }
  bool simplifyMeshColliderCurve() const { return extrudeMesh && simplifyCollider && addMeshCollider; }
  bool smoothExtrusion() const { return extrusionType == ExtrusionType::SMOOTH; }
  bool smoothExtrusionSmoothCurve() const { return smoothExtrusion() && useSmoothCurveOnTop; }

  Ref<BezierCurve> outsideBezierCurve;
  std::vector<Ref<BezierCurve>> holeBezierCurves;
  std::string meshName = "extrusion";
  /// World units; divided by the object's world scale.
  float simplifyCurve = 0.0f;
  float newSimplifyCurve = 0.0f;
  float meshSmoothingAngle = 60.0f;
  std::shared_ptr<Material> polygonMaterial;
  bool extrudeMesh = false;
  Ref<SceneObject> extrusionGO;
  ExtrusionType extrusionType = ExtrusionType::NORMAL;
  float subdividePath = 0.0f;
  float minTriangleAngle = 25.0f;
  float maxTriangleArea = 10.0f;
  float maxDistanceSDF = 20.0f;
  bool useClippingToSimplify = false;
  bool useSmoothCurveOnTop = false;
  Curve smoothCurve;
  float extrusionDepth = 0.0f;
  float shiftExtrusion = 0.0f;
  Ref<BezierCurve> extrusionCurve;
  bool addMeshCollider = true;
  COLLIDER_TYPE colliderType = COLLIDER_TYPE::COLLIDER_3d;
  bool convexCollider = true;
  bool keepConcaveCollider = false;
  bool simplifyCollider = false;
  float simplifyColliderCurve = 0.5f;
  float newSimplifyColliderCurve = 0.0f;
  SingleLayer layer;
  bool doubleSided = false;
  std::shared_ptr<PhysicsMaterial> physicMaterial;
  std::shared_ptr<PhysicsMaterial> physicMaterial2D;
  bool addRigidBody = false;
  bool kinematicRigidbody = false;
  bool hideRenderer = false;
  bool createMeshAtStart = false;

  std::vector<Vector3> outside;
  std::vector<std::vector<Vector3>> holes;
  Vector3 planeNormal = kZero;
  Quaternion rotation = kIdentity;
  std::vector<Vector2> outsideUVs;
  std::vector<std::vector<Vector2>> holesUVs;
  Ref<MeshRenderer> newMeshFilter;
  Ref<MeshCollider> newMeshCollider;
  std::vector<Ref<MeshCollider>> newMeshColliders;
  Ref<PolygonCollider2D> newPolygonCollider;
  std::vector<Ref<PolygonExtrusionClone>> polygonExtrusionClones;
  std::function<void(PolygonExtrusion&)> callBack;
  /// The built meshes belong to someone else: erasing leaves them alone.
  bool meshSaved = false;
  float polygonArea = 0.0f;
  Vector2 polygonCentroid = kZero2;

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override;

  float ByWorldScale(float tolerance, const Transform& of) const;
  /// Reads the outline and the holes from the curves, in the outline's own space.
  bool ReadCurves(float tolerance);
  std::vector<Matrix4> SweepPlacements();
  void SetUpPhysics();
  void RefreshClones();
  void DestroyBuiltMeshes();
};

/// Shows copies of what another object's extrusion built, sharing its meshes, materials and collider mesh.
class PolygonExtrusionClone : public Component {
 public:
  static void Describe(Type<PolygonExtrusionClone>& type);

  void BuildClones(MeshRenderer* source);
  void BuildClones(const std::vector<MeshRenderer*>& sources);
  void EraseClones();

  Ref<PolygonExtrusion> polygonExtrusionHoleSource;
  std::vector<Ref<BezierCurve>> _bezierCurve;
  std::vector<Ref<SceneObject>> goClones;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
};

/// A flat mesh's texture coordinates spread over its longer side, keeping proportions.
void MapPlanarUv(Mesh& mesh);

}  // namespace zeppit
