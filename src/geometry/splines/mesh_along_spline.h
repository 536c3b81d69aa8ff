#pragma once

#include <string>
#include <vector>

#include "geometry/splines/mesh_bender.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace zeppit::spline {

/// The order in which a filler takes its mesh templates.
enum class PREFAB_MODE { ORDER, YOYO, RANDOM, STARTEND };

/// Fills a spline with pieces cut from mesh templates, each bent by a bender of its own and with a collider of its own.
///
/// ```yaml
/// - Spline: {nodes: …}
/// - MeshAlongSplineV2: {meshPrefab: [rails/Plank], meshBenderPrefab: rails/Bender,
///                       meshColliderPrefab: rails/PieceCollider, stretchMeshes: true, initOnEnable: true}
/// ```
class MeshAlongSplineV2 : public Component {
 public:
  static void Describe(Type<MeshAlongSplineV2>& type);

  /// Builds every piece now; `mb` and `mc` replace the bender and collider templates when given.
  void FastInit(bool updateColliders, MeshBender* mb = nullptr, SplinePieceColliderContainer* mc = nullptr);
  /// Once per enabling: builds and then gives the pieces their colliders.
  void Init();
  /// Index 0 removes every piece; a higher one keeps that many.
  void DestroyObjects(int index);
  /// Takes another filler's spline and settings, and builds.
  void CopyFiller(const MeshAlongSplineV2& filler, bool colliderUpdate);
  /// Snaps the nodes to steps of `posPrecision` and their handles to steps of `dirPrecision`, towards zero.
  void ApplyGrid();
  /// Removes the collider and collider mesh of the piece that `holder` belongs to.
  void DestroySharedMeshAndCollider(SceneObject* holder);
  /// The highest layer of a mask; 31 for none.
  static int ToLayer(int bitmask);

  // Authored.
  float posPrecision = 0.5f;
  float dirPrecision = 0.05f;
  Ref<Spline> spline;
  std::vector<Ref<SceneObject>> meshPrefab;
  PREFAB_MODE prefabMode = PREFAB_MODE::ORDER;
  std::vector<std::shared_ptr<Material>> materialList;
  std::shared_ptr<PhysicsMaterial> physicMaterial;
  /// Added to each piece's length: a gap, or an overlap that also starts the first piece this far in.
  float meshShift = 0.0f;
  Vector3 rotation = kZero;  ///< Euler degrees.
  Vector3 scale = kOne;
  /// −1 for none.
  int layerForColliders = -1;
  std::string tagForCollider = "Untagged";
  std::string tagIfMeshShiftPositive = "Untagged";
  Ref<SceneObject> prefabToAddOverMesh;
  bool stretchMeshes = false;
  bool convexColliders = false;
  bool isTrigger = false;
  bool castShadows = false;
  bool receiveShadows = true;
  bool copyLayerFromPrefab = false;
  bool updateSpline = false;
  Ref<MeshBender> meshBenderPrefab;
  Ref<SplinePieceColliderContainer> meshColliderPrefab;
  std::string objectNamePrefix = "mesh_";
  bool movePrefabFromCenter = false;
  /// Builds as soon as it is enabled, for content that no level section sets up.
  bool initOnEnable = false;

  // Worked out from the templates.
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<float> lengths;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<PhysicsMaterial>> prefabPhysicMaterial;
  std::vector<std::shared_ptr<PhysicsMaterial>> PhysicMaterials;
  std::vector<int> prefabIndex;
  float splineLength = 0.0f;
  float totalLength = 0.0f;
  float stretchRatio = 1.0f;
  float currentLength = 0.0f;
  Vector3 orientation;
  bool yoyoDirect = true;

  // One for each piece.
  std::vector<Ref<MeshBender>> meshBender;
  std::vector<std::shared_ptr<Mesh>> sharedMeshes;
  std::vector<Ref<SplinePieceColliderContainer>> meshCollider;
  std::vector<Ref<SceneObject>> prefabsOverMesh;
  std::vector<Ref<MeshRenderer>> renderers;

  Ref<Transform> transformParent;
  Ref<SceneObject> parentSpline;
  bool isInit = false;
  bool isFastInit = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

  void UpdateMeshPrefab();
  int NextTemplate(int current, int count);
  void CheckSplineLengthChange();
  std::optional<CurveSample> GetCurveSample(int index) const;
  float StartOf(int index) const;
  void UpdateMeshes();
  void BuildPiece(int index, const CurveSample& sample);
  Routine UpdateColliders();
  void StartColliders();

  RoutineHandle colliderRoutine_;
};

}  // namespace zeppit::spline
