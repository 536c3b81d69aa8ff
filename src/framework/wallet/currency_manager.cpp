#include "framework/wallet/currency_manager.h"

#include <algorithm>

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
int CurrencyManager::CurrentCoins() const { return std::max(0, Preferences::GetInt(MONEY_PREF)); }

void CurrencyManager::setCurrentCoins(int coins) {
  const std::int64_t change = std::int64_t{coins} - CurrentCoins();
  change > 0 ? Add(Saturated(change)) : Remove(Saturated(-change));
}

void CurrencyManager::Add(int amount) {
  Preferences::SetInt(MONEY_PREF, Saturated(std::int64_t{CurrentCoins()} + amount));
  OnAdd.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::Remove(int amount) {
  const int balance = CurrentCoins();
  Preferences::SetInt(MONEY_PREF, Saturated(std::int64_t{balance} - std::min(amount, balance)));
  OnSpend.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::ResetAllCurrencies() { Preferences::DeleteKey(MONEY_PREF); }

}  // namespace zeppit
