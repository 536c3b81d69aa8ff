/*
 * Registers the base component and asset types with the runtime, and offers LHBehaviour's
 * SetActive as a named operation.
 */
#include "framework/base/lh_behaviour.h"

#include "framework/base/unlockable.h"

namespace zeppit {

REGISTER_TYPE(LHBehaviour);
REGISTER_TYPE(LHUIBehaviour);
REGISTER_TYPE(TemplateBehaviour);
REGISTER_TYPE(Unlockable);
REGISTER_TYPE(UnlockableManagerBase);
REGISTER_TYPE(UnlockableSO);

// A pointer to a virtual method still dispatches on the object, so the operation runs a subclass's
// override.
void LHBehaviour::Describe(Type<LHBehaviour>& type) { type.Operation("SetActive", &LHBehaviour::SetActive); }

void LHBehaviour::SetActive(bool active) { object()->SetActive(active); }

}  // namespace zeppit
