/*
 * Registers the fields of the shared game settings, resets the state that belongs to one run, and
 * loads end-room templates on request. The Describe methods tie each authored field to a name.
 * INIT then clears the mode switches, the section to replay and the name of the A/B record,
 * leaving authored materials, prefabs and path lists alone. The two getters depend on those path
 * lists, so the lists must be filled before a getter is called.
 */
#include "framework/flags/global_variables.h"

#include "framework/utilities/s_util.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zeppit {

REGISTER_TYPE(GlobalVariables);

void MeshSwap::Describe(Type<MeshSwap>& type) {
  type.Field("originalLayer", &MeshSwap::originalLayer)
      .Field("originalMesh", &MeshSwap::originalMesh)
      .Field("newMesh", &MeshSwap::newMesh)
      .Field("scaleRatio", &MeshSwap::scaleRatio)
      .Field("newMaterials", &MeshSwap::newMaterials);
}

// The remote records, the mode switches and replaySubSectionIndex have no entry here, as they are
// run-time state rather than authored data. The quoted string is the registered name, so renaming
// a member does not require changing it.
void GlobalVariables::Describe(Type<GlobalVariables>& type) {
  type.Field("levels_End_Chest_path", &GlobalVariables::levels_End_Chest_path)
      .Field("levels_End_Pachinko_path", &GlobalVariables::levels_End_Pachinko_path)
      .Field("survivalLevels", &GlobalVariables::survivalLevels)
      .Field("Canvas_Creative_Test_App", &GlobalVariables::Canvas_Creative_Test_App);
  type.Field("gradients", &GlobalVariables::gradients)
      .Field("mergeColorList", &GlobalVariables::mergeColorList)
      .Field("propertyBlockMaterial", &GlobalVariables::propertyBlockMaterial)
      .Field("propertyBlockMaterialBlackOutline", &GlobalVariables::propertyBlockMaterialBlackOutline)
      .Field("balloonMaterials", &GlobalVariables::balloonMaterials)
      .Field("transparentBalloonMat", &GlobalVariables::transparentBalloonMat)
      .Field("balloonMat", &GlobalVariables::balloonMat)
      .Field("balloonNotTouchRopeMat", &GlobalVariables::balloonNotTouchRopeMat)
      .Field("ground1Mat", &GlobalVariables::ground1Mat)
      .Field("ground2Mat", &GlobalVariables::ground2Mat)
      .Field("wallMat1", &GlobalVariables::wallMat1)
      .Field("wallMat2", &GlobalVariables::wallMat2)
      .Field("enemyMat1", &GlobalVariables::enemyMat1)
      .Field("enemyMat2", &GlobalVariables::enemyMat2)
      .Field("sawBladeMaterial", &GlobalVariables::sawBladeMaterial)
      .Field("pathMaterial", &GlobalVariables::pathMaterial)
      .Field("groundRailMaterial", &GlobalVariables::groundRailMaterial)
      .Field("skyboxMat", &GlobalVariables::skyboxMat);
  type.Field("groundStripesScale", &GlobalVariables::groundStripesScale)
      .Field("useRoundedGround", &GlobalVariables::useRoundedGround)
      .Field("currentGroundPrefabs", &GlobalVariables::currentGroundPrefabs)
      .Field("currentCylinderGroundPrefabs", &GlobalVariables::currentCylinderGroundPrefabs)
      .Field("newGroundPrefabs", &GlobalVariables::newGroundPrefabs)
      .Field("newCylinderGroundPrefabs", &GlobalVariables::newCylinderGroundPrefabs)
      .Field("oneOpponentGroundPrefabs", &GlobalVariables::oneOpponentGroundPrefabs)
      .Field("groundRailsPrefabs", &GlobalVariables::groundRailsPrefabs)
      .Field("groundRailsScale", &GlobalVariables::groundRailsScale)
      .Field("swapMeshes", &GlobalVariables::swapMeshes)
      .Field("meshesToSwap", &GlobalVariables::meshesToSwap);
}

void GlobalVariables::INIT() {
  SOSingleton::INIT();
  // This one is static, so the reset reaches code that reads it without an instance. The other
  // static, enemy_speed_current, keeps its value.
  ENDLESS_MODE_ACTIVE = false;
  // Clears just the name; the other remote records keep what they hold.
  abTestName._name.clear();
  replaySubSectionIndex = 0;
  survivalModeActivation = false;
  velocitySwipe = false;
}

// The index picks a path first and the path is then loaded, with nothing stored here between
// calls. With three paths, i = 4 wraps to the path at index 1.
Ref<SceneObject> GlobalVariables::GetLevelEndChest(int i) const {
  return LoadResource<SceneObject>(SUtil::Get(levels_End_Chest_path, i));
}

// Wraps by its own list's length, so one index can land differently in the two lists: with three
// chest paths and two pachinko paths, i = 2 gives the third chest but the first pachinko.
Ref<SceneObject> GlobalVariables::GetLevelEndPachinko(int i) const {
  return LoadResource<SceneObject>(SUtil::Get(levels_End_Pachinko_path, i));
}

}  // namespace zeppit
