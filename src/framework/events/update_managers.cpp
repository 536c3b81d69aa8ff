/*
 * Raises the event channels once per loop step, so that listeners need no step method of their
 * own. The frame and fixed-step managers raise a plain channel first, then one carrying the
 * started flag; the late one raises only the latter.
 */
#include "framework/events/update_managers.h"

namespace zeppit {

REGISTER_TYPE(UpdateManager);
REGISTER_TYPE(FixedUpdateManager);
REGISTER_TYPE(LateUpdateManager);

void UpdateManager::Describe(Type<UpdateManager>& type) {
  // Registers gameIsStarted, which StepManager holds and EachFrame dereferences.
  type.Base<StepManager>();
  type.Field("OnUpdate", &UpdateManager::OnUpdate).Field("OnUpdateBool", &UpdateManager::OnUpdateBool);
}

void UpdateManager::EachFrame() {
  OnUpdate->Raise();
  // The flag is read only after the plain raise has returned.
  OnUpdateBool->Raise(gameIsStarted->value);
}

void FixedUpdateManager::Describe(Type<FixedUpdateManager>& type) {
  type.Base<StepManager>();
  type.Field("OnFixedUpdate", &FixedUpdateManager::OnFixedUpdate)
      .Field("OnFixedUpdateBool", &FixedUpdateManager::OnFixedUpdateBool);
}

void FixedUpdateManager::EachFixedStep() {
  OnFixedUpdate->Raise();
  OnFixedUpdateBool->Raise(gameIsStarted->value);
}

void LateUpdateManager::Describe(Type<LateUpdateManager>& type) {
  type.Base<StepManager>();
  type.Field("OnLateUpdateManager", &LateUpdateManager::OnLateUpdateManager);
}

void LateUpdateManager::LateInFrame() { OnLateUpdateManager->Raise(gameIsStarted->value); }

}  // namespace zeppit
