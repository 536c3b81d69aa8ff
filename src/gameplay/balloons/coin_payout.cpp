#include "gameplay/balloons/coin_payout.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/canvas_move.h"
#include "platform/animation/tween.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {

void EarnCoins(int amount) {
  if (amount <= 0) return;
  if (const Ref<RewardManager> rewards = RewardManager::instance()) {
    rewards->CancelCurrentAnim();
    for (int i = 0; i < amount; ++i) rewards->OnCollectCoin();
  }
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (!wallet) return;
  CallAfter(wallet, 1.0f, [wallet, amount] { wallet->Add(amount); }).Unscaled();
}

void PayCoinsFrom(Vector3 worldPosition, int amount, float iconScale, Callback<> onLanded) {
  EarnCoins(amount);
  const Ref<CanvasMove> counter = Flags::NUMBEROFMOVE() ? CanvasMove::instance() : nullptr;
  if (amount <= 0 || !counter) {
    onLanded();
    return;
  }
  counter->FlyCoinsFrom(worldPosition, std::min(amount, RewardManager::kMostIcons), iconScale, onLanded);
}

}  // namespace zeppit
