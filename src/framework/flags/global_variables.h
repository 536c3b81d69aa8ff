#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/so_singleton.h"
#include "framework/flags/remote_records.h"
#include "framework/game/level_interface.h"
#include "framework/values/global_values.h"

namespace platform {
class Mesh;
}  // namespace platform

namespace zeppit {

/// A mesh and materials that replace those of the benders of one layer.
struct MeshSwap {
  static void Describe(Type<MeshSwap>& type);

  SingleLayer originalLayer;
  std::shared_ptr<Mesh> originalMesh;
  std::shared_ptr<Mesh> newMesh;
  Vector3 scaleRatio = kOne;
  std::vector<std::shared_ptr<Material>> newMaterials;
};

/// The remote records, and the materials and templates that all levels share.
class GlobalVariables : public SOSingleton<GlobalVariables> {
 public:
  static void Describe(Type<GlobalVariables>& type);

  /// Also forgets the game mode and the section to replay.
  void INIT() override;
  /// The template of an end room; `i` wraps round the list. Empty when its path names nothing.
  Ref<SceneObject> GetLevelEndChest(int i) const;
  Ref<SceneObject> GetLevelEndPachinko(int i) const;

  static inline float enemy_speed_current = 5.0f;
  static inline bool ENDLESS_MODE_ACTIVE = false;
  bool survivalModeActivation = false;
  bool velocitySwipe = false;
  /// The section from which a retry starts.
  int replaySubSectionIndex = 0;

  ABTestName abTestName;
  AnalyticsLogs analyticsLogs;
  GameConfig gameConfig;
  RemoteLoopConfig remoteLoopConfig;
  AutoQualitySettings autoQualitySettings;

  std::vector<std::string> levels_End_Chest_path;
  std::vector<std::string> levels_End_Pachinko_path;
  /// Each is a `Level`.
  std::vector<Ref<LevelInterface>> survivalLevels;

  std::vector<Gradient> gradients;
  std::vector<Ref<GlobalListColor>> mergeColorList;
  std::vector<std::shared_ptr<Material>> propertyBlockMaterial;
  std::vector<std::shared_ptr<Material>> propertyBlockMaterialBlackOutline;
  std::vector<std::shared_ptr<Material>> balloonMaterials;
  std::shared_ptr<Material> transparentBalloonMat;
  std::shared_ptr<Material> balloonMat;
  std::shared_ptr<Material> balloonNotTouchRopeMat;
  std::shared_ptr<Material> ground1Mat;
  std::shared_ptr<Material> ground2Mat;
  std::shared_ptr<Material> wallMat1;
  std::shared_ptr<Material> wallMat2;
  std::shared_ptr<Material> enemyMat1;
  std::shared_ptr<Material> enemyMat2;
  std::shared_ptr<Material> sawBladeMaterial;
  std::shared_ptr<Material> pathMaterial;
  std::shared_ptr<Material> groundRailMaterial;
  std::shared_ptr<Material> skyboxMat;

  float groundStripesScale = 1.0f;
  Ref<GlobalBool> useRoundedGround;
  std::vector<Ref<SceneObject>> currentGroundPrefabs;
  std::vector<Ref<SceneObject>> currentCylinderGroundPrefabs;
  std::vector<Ref<SceneObject>> newGroundPrefabs;
  std::vector<Ref<SceneObject>> newCylinderGroundPrefabs;
  std::vector<Ref<SceneObject>> oneOpponentGroundPrefabs;
  std::vector<Ref<SceneObject>> groundRailsPrefabs;
  Vector3 groundRailsScale = kOne;
  bool swapMeshes = false;
  std::vector<MeshSwap> meshesToSwap;

  /// The template of the creative-test overlay, whose root holds a `CreativeTestCanvas`.
  Ref<SceneObject> Canvas_Creative_Test_App;
};

}  // namespace zeppit
