#include "gameplay/balloons/coin_payout.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/canvas_move.h"
#include "platform/canvas/canvas.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/ui_collect_reward_container.h"

namespace zeppit {

namespace {

/// Where the icons fly without a moves counter: under the claim box's coins while it shows, else over the coin
/// counter's own canvas. A hidden parent would hold the icons still, and the flight would never land.
RectTransform* IconParentWithoutCounter(RewardManager& rewards) {
  if (const Ref<UICollectRewardContainer>& box = UICollectRewardContainer::instance;
      box && box->targetUICoin && box->targetUICoin->object()->activeInHierarchy()) {
    return box->targetUICoin.get();
  }
  return rewards.transform()->asRect();
}

/// Stored at once, so that neither a new scene nor a quit loses them; the counter shows them a second later, as
/// their icons land.
void CreditSoon(int amount) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (!wallet || amount <= 0) return;
  wallet->AddArriving(amount, 1.0f);
}

int CoinsEarned() {
  const Ref<RewardManager> rewards = RewardManager::instance();
  return rewards ? rewards->coinsEarned() : 0;
}

}  // namespace

void EarnCoins(int amount) {
  if (amount <= 0) return;
  if (const Ref<RewardManager> rewards = RewardManager::instance()) {
    rewards->CancelCurrentAnim();
    for (int i = 0; i < amount; ++i) rewards->OnCollectCoin();
  }
  CreditSoon(amount);
}

void EarnCoinsThrough(LHGameEvent* channel, int coins) {
  if (!channel) return;
  // What the listeners counted, not the coins raised: a doubling event counts each twice, and coins that go straight
  // into the wallet are not counted at all.
  const int before = CoinsEarned();
  for (int coin = 0; coin < coins; ++coin) channel->Raise();
  if (Flags::NUMBEROFMOVE()) CreditSoon(CoinsEarned() - before);
}

void PayCoinsFrom(Vector3 worldPosition, int amount, float iconScale, Callback<> onLanded) {
  EarnCoins(amount);
  if (amount <= 0) {
    onLanded();
    return;
  }
  const int icons = std::min(amount, RewardManager::kMostIcons);
  if (const Ref<CanvasMove> counter = Flags::NUMBEROFMOVE() ? CanvasMove::instance() : nullptr) {
    counter->FlyCoinsFrom(worldPosition, icons, iconScale, onLanded);
    return;
  }
  const Ref<RewardManager> rewards = RewardManager::instance();
  RectTransform* parent = rewards ? IconParentWithoutCounter(*rewards) : nullptr;
  if (!rewards || !rewards->coinPos || !parent) {
    onLanded();
    return;
  }
  const Ref<Canvas> canvas = rewards->GetInParents<Canvas>(Inactive::Include);
  rewards->coinPos->setPosition(rewards->worldToUISpace(canvas.get(), worldPosition));
  RewardManager::SpawnUICoins(rewards->coinPos, rewards->coinDestination, parent, std::move(onLanded), true, false,
                              icons, iconScale);
}

}  // namespace zeppit
