#include "meta/store/video_offers.h"
#include "support/playtest.h"
#include "ui/rewards/coin_ui.h"

namespace zeppit {
namespace {

class RewardCanvasCoins : public Playtest {};

int FlyingCoins() {
  int flying = 0;
  for (const Ref<CoinUI>& coin : FindComponents<CoinUI>(Inactive::Include))
    flying += coin->object()->activeInHierarchy() ? 1 : 0;
  return flying;
}

TEST_F(RewardCanvasCoins, CoinsFlyToTheCounterForShowAndTheWalletStaysAsItWas) {
  Do("until phase waiting 20\nwin\nadvance\nclick Home\nwait 1");
  const int wallet = Field("coins").get<int>();
  ASSERT_GT(wallet, 0);
  const Ref<DefaultMenuCoinUIAnimator> animator = DefaultMenuCoinUIAnimator::Instance();
  ASSERT_TRUE(animator);
  EXPECT_EQ(FlyingCoins(), 0);
  animator->PlayDefaultCoinAnim(40);
  Do("wait 0.3");
  EXPECT_GT(FlyingCoins(), 0);
  Do("wait 4");
  EXPECT_EQ(FlyingCoins(), 0);
  EXPECT_EQ(Field("coins").get<int>(), wallet);
}

}  // namespace
}  // namespace zeppit
