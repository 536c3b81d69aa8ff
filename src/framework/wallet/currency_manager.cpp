#include "framework/wallet/currency_manager.h"

#include <algorithm>
#include <utility>

#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

int Saturated(std::int64_t coins) { return TruncateToInt(static_cast<double>(coins)); }

}  // namespace

REGISTER_TYPE(CurrencyManager);

void CurrencyManager::Describe(Type<CurrencyManager>& type) {
  type.Field("Icon", &CurrencyManager::Icon);
  type.Operation("Add", &CurrencyManager::Add).Operation("Remove", &CurrencyManager::Remove);
}

Ref<CurrencyManager> CurrencyManager::Instance() {
  if (!instance) instance = FindComponent<CurrencyManager>();
  return instance;
}

void CurrencyManager::WhenCreated() {
  if (instance && instance != this) return Destroy(object());
  instance = this;
}

// Only a damaged save holds a debt, and a debt would let nothing be bought again.
int CurrencyManager::CurrentCoins() const { return held_ ? *held_ : std::max(0, Preferences::GetInt(MONEY_PREF)); }

void CurrencyManager::setCurrentCoins(int coins) {
  const std::int64_t change = std::int64_t{coins} - CurrentCoins();
  change > 0 ? Add(Saturated(change)) : Remove(Saturated(-change));
}

void CurrencyManager::Add(int amount) {
  Store(Saturated(std::int64_t{CurrentCoins()} + amount));
  OnAdd.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::Remove(int amount) {
  const int balance = CurrentCoins();
  Store(Saturated(std::int64_t{balance} - std::min(amount, balance)));
  OnSpend.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::ResetAllCurrencies() {
  if (held_) held_ = 0;
  Preferences::DeleteKey(MONEY_PREF);
}

void CurrencyManager::Store(int coins) {
  if (held_) {
    held_ = coins;
  } else {
    Preferences::SetInt(MONEY_PREF, coins);
  }
}

void CurrencyManager::HoldStoring() {
  if (!held_) held_ = CurrentCoins();
}

void CurrencyManager::StoreHeld() {
  if (const std::optional<int> coins = std::exchange(held_, std::nullopt); coins && *coins != CurrentCoins()) {
    Preferences::SetInt(MONEY_PREF, *coins);
  }
}

void CurrencyManager::DropHeld() { held_.reset(); }

}  // namespace zeppit
