/*
 * Adds 1000 coins to the current balance on each press, so 250 becomes 1250, and does nothing
 * while there is no wallet.
 */
#include "gameplay/hud/debug_buttons.h"

#include "framework/wallet/currency_manager.h"

namespace zeppit {

REGISTER_TYPE(ButtonGive1000Coins);

void ButtonGive1000Coins::Describe(Type<ButtonGive1000Coins>& type) {
  type.Base<LHBehaviour>().Operation("OnClickedButtonGive1000Coins",
                                     &ButtonGive1000Coins::OnClickedButtonGive1000Coins);
}

void ButtonGive1000Coins::OnClickedButtonGive1000Coins() {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->setCurrentCoins(wallet->CurrentCoins() + 1000);
  }
}

}  // namespace zeppit
