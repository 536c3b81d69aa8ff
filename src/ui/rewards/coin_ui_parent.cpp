/*
 * Decides when the coin counter is seen and passes coin changes on to the wallet. The balance
 * lives in CurrencyManager, while the coins earned in the running level are held here in memory.
 * Add1coin, ForceAddCoin and Land raise onUpdateCoinTotal after their wallet call, so that
 * listeners read the new number. Visibility goes through ForceShow and Hide, and Hide gives way to
 * the settings.
 */
#include "ui/rewards/coin_ui_parent.h"

#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/wallet/currency_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

// Without a settings asset the counter behaves as a fresh one says.
bool UsesCoins() {
  const Ref<RewardManagerSettings> settings = RewardManagerSettings::instance();
  return !settings || settings->useCoins;
}

bool ShowsCoinsDuringGame() {
  const Ref<RewardManagerSettings> settings = RewardManagerSettings::instance();
  return !settings || settings->showUiCoinsDuringGame;
}

}  // namespace

REGISTER_TYPE(CoinUiParent);

void CoinUiParent::Describe(Type<CoinUiParent>& type) {
  type.Field("canvas", &CoinUiParent::canvas)
      .Field("canvasGroup", &CoinUiParent::canvasGroup)
      .Field("onUpdateCoinTotal", &CoinUiParent::onUpdateCoinTotal);
  type.Operation("Show", &CoinUiParent::Show)
      .Operation("ForceShow", &CoinUiParent::ForceShow)
      .Operation("Hide", &CoinUiParent::Hide)
      .Operation("AddCoin", &CoinUiParent::AddCoin)
      .Operation("Add1coin", &CoinUiParent::Add1coin)
      .Operation("OnGameManagerStarted", &CoinUiParent::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &CoinUiParent::OnGameHasStarted)
      .Operation("OnLevelCompleted", &CoinUiParent::OnLevelCompleted)
      .Operation("OnUpdateCoinTotal", &CoinUiParent::OnUpdateCoinTotal);
}

void CoinUiParent::WhenCreated() {
  // The counter is only looked at: touches go through it to the buttons below.
  if (!canvasGroup) return;
  canvasGroup->setInteractable(false);
  canvasGroup->setBlocksTouches(false);
}

Routine CoinUiParent::BeforeFirstFrame() {
  if (!UsesCoins()) Destroy(object());
  co_return;
}

// Without a wallet the balance reads as 0, and setCoinCount then does nothing.
int CoinUiParent::coinCount() const {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet ? wallet->CurrentCoins() : 0;
}

void CoinUiParent::setCoinCount(int coins) {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->setCurrentCoins(coins);
}

// Reads the balance and writes back the sum, without raising onUpdateCoinTotal: a balance of 40
// and a `valueToAdd` of 5 set 45.
void CoinUiParent::AddCoin(int valueToAdd) { setCoinCount(coinCount() + valueToAdd); }

void CoinUiParent::Add1coin() {
  // A shower of landings would else be one long rattle.
  if (HapticHelper::canHapticLONG()) SoundManager::PlayFX(SoundFX::SOUND_COIN);
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->Add(1);
  if (onUpdateCoinTotal) onUpdateCoinTotal->Raise();
}

void CoinUiParent::ForceAddCoin(int total) {
  setCoinCount(total);
  if (onUpdateCoinTotal) onUpdateCoinTotal->Raise();
}

// The balance has held these coins since the flight set off, so this only moves the shown number
// on; adding them here would count them twice.
void CoinUiParent::Land(const std::shared_ptr<int>& arrival, int amount, bool iconLanded) {
  if (iconLanded && HapticHelper::canHapticLONG()) SoundManager::PlayFX(SoundFX::SOUND_COIN);
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->ShowArrived(arrival, amount);
  if (onUpdateCoinTotal) onUpdateCoinTotal->Raise();
}

// Earned coins count too: an empty wallet with 3 coins earned still shows the counter.
void CoinUiParent::Show() {
  if (coinCount() + coinsEarned() <= 0) {
    Hide();
  } else {
    ForceShow();
  }
}

void CoinUiParent::ForceShow() {
  if (canvasGroup) canvasGroup->setAlpha(1);
  if (canvas) canvas->setEnabled(true);
}

// With both settings on, or with no settings asset, this shows the counter instead, so a caller
// cannot rely on its being gone.
void CoinUiParent::Hide() {
  if (UsesCoins() && ShowsCoinsDuringGame()) {
    ForceShow();
    return;
  }
  if (canvasGroup) canvasGroup->setAlpha(0);
  if (canvas) canvas->setEnabled(false);
}

void CoinUiParent::OnGameManagerStarted() {
  if (UsesCoins()) Show();
}

void CoinUiParent::OnGameHasStarted(bool started) {
  if (started) {
    // Cleared before Show adds the coins up, or those of the last level would still count. With
    // `started` false they are kept.
    _cointsEarned = 0;
    if (!ShowsCoinsDuringGame()) {
      Hide();
      return;
    }
  }
  Show();
}

void CoinUiParent::OnLevelCompleted(int level, bool success, int score) {
  if (success && coinCount() + coinsEarned() > 0) {
    Show();
  } else {
    Hide();
  }
}

}  // namespace zeppit
