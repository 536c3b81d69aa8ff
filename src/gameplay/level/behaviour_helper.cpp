/*
 * Enters a component in the game manager's tick list on enabling and removes it on disabling;
 * without a manager neither happens.
 */
#include "gameplay/level/behaviour_helper.h"

#include "gameplay/level/game_manager.h"

namespace zeppit {

REGISTER_TYPE(BehaviourHelper);

void BehaviourHelper::WhenEnabled() {
  if (GameManager::instance) GameManager::instance->AddItemToHelpers(this);
}

void BehaviourHelper::WhenDisabled() {
  if (GameManager::instance) GameManager::instance->RemoveItemToHelpers(this);
}

}  // namespace zeppit
