/*
 * Checks that a spawned runner stays put when it has no section to follow, that its sideways
 * target is clamped, and that the coin button under it pays into the wallet.
 */
#include "gameplay/player/player.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/debug_buttons.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Runner : RuntimeTest {
  Runner() : RuntimeTest("runner") { player = Spawn("template: Runner")->GetComponent<Player>(); }
  Ref<Player> player;
};

TEST_F(Runner, StandsStillWithoutASectionAndKeepsItsTargetWithinItsLimits) {
  player->OnStart();
  RunFrames(1);
  const Vector3 start = player->transform()->position();
  // Without a section there is no path to advance along, so ten updates must leave both distance
  // and position unchanged.
  for (int i = 0; i < 10; ++i) player->OnUpdate(true);
  EXPECT_EQ(player->bezierDistance, 0);
  EXPECT_EQ(player->transform()->position(), start);
  // Both drags are far beyond the range, so the target ends exactly on its limits, 4 and -4.
  player->OnMove({1e6f, 0});
  EXPECT_EQ(player->playerPos.x, 4);
  player->OnMove({-1e7f, 0});
  EXPECT_EQ(player->playerPos.x, -4);
}

TEST_F(Runner, TheTestersButtonAddsAThousandCoinsAtEachPress) {
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  ASSERT_TRUE(wallet);
  const int before = wallet->CurrentCoins();
  int added = 0;
  // Counts notifications as well as coins: two presses must give two events and 2 × 1000 coins.
  wallet->OnAdd.Subscribe(nullptr, [&added] { ++added; });
  const Ref<ButtonGive1000Coins> button = player->transform()->GetInChildren<ButtonGive1000Coins>();
  button->OnClickedButtonGive1000Coins();
  button->OnClickedButtonGive1000Coins();
  EXPECT_EQ(wallet->CurrentCoins(), before + 2000);
  EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace zeppit
