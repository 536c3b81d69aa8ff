// The bases of things that the player unlocks, and of their managers and data.
#pragma once

#include "platform/runtime.h"

namespace zeppit {

class Unlockable : public Component {};
class UnlockableManagerBase : public Component {};
class UnlockableSO : public Asset {};

}  // namespace zeppit
