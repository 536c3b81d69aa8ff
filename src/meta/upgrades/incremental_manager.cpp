/*
 * Sets up the shared manager, loads each upgrade's saved level through it, and passes coin
 * requests and coin changes between its callers and the wallet. Without a wallet the balance reads
 * 0 and payments do nothing.
 */
#include "meta/upgrades/incremental_manager.h"

#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "meta/upgrades/incremental_config.h"

namespace zeppit {

REGISTER_TYPE(IncrementalManager);

void IncrementalManager::Describe(Type<IncrementalManager>& type) {
  type.Field("IncrementalConfigs", &IncrementalManager::IncrementalConfigs)
      .Field("CurrentLevel", &IncrementalManager::currentLevel);
  type.Operation("OnMoneyHasChanged", &IncrementalManager::OnMoneyHasChanged)
      .Operation("ClearSave", &IncrementalManager::ClearSave);
}

Ref<IncrementalManager> IncrementalManager::Instance() {
  if (!instance) {
    // A caller may come before the manager has woken, so it is set up here on demand. The result
    // is still null when none is found.
    if (const Ref<IncrementalManager> found = FindComponent<IncrementalManager>()) found->WhenCreated();
  }
  return instance;
}

void IncrementalManager::WhenCreated() {
  // A call from Instance may have done this already, and a second pass would load the levels
  // again.
  if (instance == this) return;
  instance = this;
  KeepAlive(this);
  for (const Ref<IncrementalConfig>& config : IncrementalConfigs) config->Init();
}

Routine IncrementalManager::BeforeFirstFrame() {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->OnValueChanged.Subscribe(this, &IncrementalManager::OnMoneyHasChanged);
  }
  co_return;
}

int IncrementalManager::GetMoney() const {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet ? wallet->CurrentCoins() : 0;
}

void IncrementalManager::UseMoney(int amount) {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->Remove(amount);
}

int IncrementalManager::GetCurrentLevel() const {
  return currentLevel ? currentLevel->currentLevel() : CurrentLevel::Get();
}

void IncrementalManager::ClearSave() {
  for (const Ref<IncrementalConfig>& config : IncrementalConfigs) config->ClearSave();
}

}  // namespace zeppit
