#include "meta/store/video_offers.h"
#include "support/playtest.h"
#include "ui/rewards/coin_ui.h"

namespace zeppit {
namespace {

// The menu's coins for show. The reward canvas holds a set that flies to its counter; nothing in the game asks for
// them, so the overlay adds a second set, played by a home-screen button onto a pile of its own.
class MenuCoins : public Playtest {
 protected:
  MenuCoins() : Playtest("menu_coins") {}
};

int FlyingCoins() {
  int flying = 0;
  for (const Ref<CoinUI>& coin : FindComponents<CoinUI>(Inactive::Include))
    flying += coin->object()->activeInHierarchy() ? 1 : 0;
  return flying;
}

TEST_F(MenuCoins, FlyToTheCounterOrTheirPileForShowAndTheWalletStaysAsItWas) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int Ravelo.Currency.Current 40\nuntil scene 4\nwait 1.5");
  ASSERT_EQ(Field("coins").get<int>(), 40);

  // The reward canvas's set, as a caller in code reaches it.
  const Ref<DefaultMenuCoinUIAnimator> animator = DefaultMenuCoinUIAnimator::Instance();
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator, FindObject("RewardManager")->GetComponent<DefaultMenuCoinUIAnimator>());
  EXPECT_EQ(FlyingCoins(), 0);
  animator->PlayDefaultCoinAnim(40);
  Do("wait 0.3");
  EXPECT_GT(FlyingCoins(), 0);
  Do("wait 4");
  EXPECT_EQ(FlyingCoins(), 0);

  // The overlay's set, as content calls it: one coin for each of the button's five, each landing on the pile.
  const Ref<Transform> pile = FindObject("MenuCoins/Pile")->transform();
  const int before = pile->childCount();
  Do("click FlyCoins\nwait 0.3");
  EXPECT_EQ(pile->childCount(), before + 5);
  Do("wait 3");
  EXPECT_EQ(pile->childCount(), before);
  EXPECT_EQ(FlyingCoins(), 0);

  EXPECT_EQ(Field("coins").get<int>(), 40);
  EXPECT_EQ(Field("prefs")["int"]["Ravelo.Currency.Current"], 40);
}

}  // namespace
}  // namespace zeppit
