#pragma once

#include <string>

#include "platform/runtime.h"

namespace zeppit {

class ABTestHandlerSO;
class GlobalVariables;
class LHABTests;
class LHGameEvent;
class LevelManager;

/// The bootstrap component: applies the player's cohort and installs the level manager. It lives for the run.
class ABTestHandlerInterface : public Component {
 public:
  static void Describe(Type<ABTestHandlerInterface>& type);
  static std::string GetPlayerTestGroup();

  virtual void UpdateCohort();
  virtual void InitLevelManager();
  virtual void OnUpdateCohortCompleted();
  virtual void ResetGlobalVariableABTest() {}
  void LoadResources();

  /// True once the bootstrap component has started.
  static inline bool isInit = false;
  /// Whether a video is offered at the start of a level.
  bool RV_START = false;

 protected:
  void WhenCreated() override;

  Ref<LevelManager> _levelManager;
  Ref<ABTestHandlerSO> ABTestHandlerSO_;
  Ref<LHABTests> LHABTests_;
  Ref<GlobalVariables> GlobalVariables_;
  Ref<LHGameEvent> OnABTestInitialized;
};

class ABTestHandler : public ABTestHandlerInterface {
 public:
  void UpdateCohort() override;
  void InitLevelManager() override;
  void ResetGlobalVariableABTest() override;

  static inline Ref<ABTestHandler> instance;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
