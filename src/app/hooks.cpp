// Ties the framework's calls upward to the layers that answer them.
#include "framework/game/hooks.h"

#include "meta/saga/saga_map.h"

namespace zeppit {
namespace {

bool FillIn([[maybe_unused]] Hooks& table) {
  // Gameplay.

  // Menus.

  // Meta progression.
  table.forcedLevel = [] { return SagaMapManager::ForcedLevel; };

  return true;
}

[[maybe_unused]] const bool kFilledIn = FillIn(hooks());

}  // namespace
}  // namespace zeppit
