// Ties the framework's calls upward to the layers that answer them.
#include "framework/game/hooks.h"
#include "gameplay/balloons/lh_pool_manager.h"

#include "gameplay/balloons/lh_pool_manager.h"

namespace zeppit {
namespace {

bool FillIn(Hooks& table) {
  // Gameplay.
  table.despawnAllPools = [] {
    if (LHPoolManager::instance) LHPoolManager::instance->DespawnAll();
  };
  table.poolParent = []() -> Transform* {
    return LHPoolManager::instance ? LHPoolManager::instance->transform() : nullptr;
  };

  // Menus.

  // Meta progression.

  return true;
}

[[maybe_unused]] const bool kFilledIn = FillIn(hooks());

}  // namespace
}  // namespace zeppit
