// What `state` tells of the wallet.
#include "framework/wallet/currency_manager.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

/// The balance, or null before the wallet exists.
nlohmann::json Coins(Driver&) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet ? nlohmann::json(wallet->CurrentCoins()) : nlohmann::json(nullptr);
}

REGISTER_STATE_FIELD("coins", Coins);

}  // namespace
}  // namespace zeppit
