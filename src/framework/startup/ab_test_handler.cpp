/*
 * Puts the shared settings assets in place, then applies the player's cohort when asked.
 * WhenCreated clears isInit, and ABTestHandler sets it together with instance once it starts; SO
 * waits for both before it calls UpdateCohort. That call passes the cohort to the tests, updates
 * the handler's asset, sets up the level manager and raises OnABTestInitialized, in that order.
 */
#include "framework/startup/ab_test_handler.h"

#include "framework/events/channels.h"
#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/flags/lh_ab_tests.h"
#include "framework/game/level_manager.h"
#include "framework/values/preference_arrays.h"

namespace zeppit {

REGISTER_TYPE(ABTestHandler);

void ABTestHandlerInterface::Describe(Type<ABTestHandlerInterface>& type) {
  type.Field("_levelManager", &ABTestHandlerInterface::_levelManager)
      .Field("_ABTestHandlerSO", &ABTestHandlerInterface::ABTestHandlerSO_)
      .Field("_LHABTests", &ABTestHandlerInterface::LHABTests_)
      .Field("_GlobalVariables", &ABTestHandlerInterface::GlobalVariables_)
      .Field("OnABTestInitialized", &ABTestHandlerInterface::OnABTestInitialized)
      .Field("RV_START", &ABTestHandlerInterface::RV_START);
}

std::string ABTestHandlerInterface::GetPlayerTestGroup() { return RaveloFrumo::GetPlayerCohort(); }

void ABTestHandlerInterface::WhenCreated() {
  KeepAlive(this);
  LoadResources();
  // Virtual: in ABTestHandler it works on the asset whose resources have just been loaded.
  ResetGlobalVariableABTest();
  isInit = false;
  // An instance that already exists is kept; the assigned asset only fills a gap, here and on the
  // next line.
  if (!LHABTests::instance()) LHABTests::_instance = LHABTests_;
  if (!GlobalVariables::instance()) GlobalVariables::_instance = GlobalVariables_;
}

void ABTestHandlerInterface::LoadResources() { ABTestHandlerSO_->LoadResources(); }

void ABTestHandlerInterface::UpdateCohort() {
  const std::string cohort = GetPlayerTestGroup();
  if (!cohort.empty()) Log::Warning("UpdateCohort - setCustomDimension01({})", cohort);
  // Runs for an empty cohort too; only the log line above is skipped.
  LHABTests::instance()->INIT_AT_START(cohort);
  if (PreferenceArrays::GetBool("Canvas Creative Test App")) LHABTests::instance()->CheckABTestInCanvasTestApp();
}

void ABTestHandlerInterface::InitLevelManager() {
  if (!LevelManagerInterface::instance()) LevelManagerInterface::_instance = _levelManager;
}

void ABTestHandlerInterface::OnUpdateCohortCompleted() {
  // Virtual, so ABTestHandler also hands over the level list here, before listeners hear of the
  // event.
  InitLevelManager();
  OnABTestInitialized->Raise();
}

Routine ABTestHandler::BeforeFirstFrame() {
  instance = this;
  isInit = true;
  co_return;
}

void ABTestHandler::UpdateCohort() {
  ABTestHandlerInterface::UpdateCohort();
  ABTestHandlerSO_->DOUpdateCohort();
  OnUpdateCohortCompleted();
}

void ABTestHandler::InitLevelManager() {
  // The base installs the instance if there is none, and the call below goes through it.
  ABTestHandlerInterface::InitLevelManager();
  const std::string& listName = ABTestHandlerSO_->LEVEL_LIST_NAME();
  LevelManagerInterface::instance()->INIT_LEVEL_MANAGER(listName.empty() ? "LEVEL_LIST_01_NEW_1.1.0" : listName);
}

void ABTestHandler::ResetGlobalVariableABTest() { ABTestHandlerSO_->DOResetGlobalVariableABTest(); }

}  // namespace zeppit
