/*
 * Plays coin flights through a small spawned scene and checks what is paid, what is shown and when
 * the callback comes. The Flights fixture holds a wallet, a RewardManager on a canvas, and the
 * start and target of the flight. Fly() hands the manager the earned coins and launches the icons;
 * a test then lets frames pass and compares the stored balance, the shown balance, the icons under
 * the target and `landed`. CoinsOff covers the same manager with coins switched off in the
 * settings.
 */
#include "ui/rewards/reward_manager.h"
#include "framework/wallet/currency_manager.h"
#include "platform/canvas/canvas.h"
#include "support/runtime_test.h"
#include "ui/rewards/coin_ui.h"
#include "ui/rewards/coin_ui_parent.h"

namespace zeppit {
namespace {

class Flights : public RuntimeTest {
 protected:
  Flights() {
    // The members below are initialised before this body runs, so the scene already stands when
    // the balance is set.
    wallet->setCurrentCoins(100);
    RunFrames(2);
  }

  /// Flies `earned` coins, or `fake` icons that pay nothing, and counts the callbacks.
  void Fly(int earned, bool credit, int fake = 50) {
    // SpawnUICoins takes no amount of earned coins, so the manager must know it before the flight
    // sets off.
    manager->setCoinsEarned(earned);
    RewardManager::SpawnUICoins(start, target, target, {nullptr, [this] { ++landed; }}, true, credit, fake, 1);
  }
  // An icon counts as flying while it is a child of the target, so zero means that they have all
  // left it.
  int FlyingIcons() const {
    int flying = 0;
    // Those waiting in the pool are kept elsewhere.
    for (const Ref<CoinUI>& icon : FindComponents<CoinUI>()) flying += icon->transform()->parent() == target ? 1 : 0;
    return flying;
  }

  // Members are initialised in the order of declaration: `root` must come before `manager`, and
  // `manager` before `target`, which is read from it.
  Ref<RewardManagerSettings> settings = LoadResource<RewardManagerSettings>("rewards/RewardManagerSettings");
  Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  Ref<SceneObject> root = Spawn(R"(
name: Coins
rect: {}
components:
  - Canvas
  - RewardManager: {coinUiParentDEFAULT: ./CoinCounter, useRewardManager: menu/UseRewardManager,
                    coinUIPrefab: rewards/CoinIcon, onUpdateCoinTotal: events/UpdateCoinTotal}
children:
  - {template: rewards/CoinCounter}
  - {name: Start, rect: {anchor: bottom, pos: [0, 300], size: 10}}
)");
  Ref<RewardManager> manager = root->GetComponent<RewardManager>();
  Ref<RectTransform> start = root->transform()->Find("Start")->asRect();
  Ref<RectTransform> target = manager->coinDestination;
  int landed = 0;
};

TEST_F(Flights, StoreTheCoinsAtOnceShowOneALandingAndSettleOnTheExactTotal) {
  struct Case {
    int earned;
    // The highest balance shown before the callback. From 100, 12 coins are shown up to 112, but
    // 80 coins only up to 150, as at most fifty icons fly; the last 30 appear when the flight
    // settles on 180.
    int mostBeforeSettling;
  };
  for (const Case& flight : {Case{12, 112}, Case{80, 150}}) {
    wallet->setCurrentCoins(100);
    landed = 0;
    Fly(flight.earned, true);
    EXPECT_EQ(wallet->CurrentCoins(), 100 + flight.earned) << "stored as the flight sets off";
    int most = 0;
    int previous = wallet->ShownCoins();
    EXPECT_EQ(previous, 100);
    // Runs frame by frame, because the shown balance has to be seen at every step on its way up.
    while (landed == 0) {
      RunFrames();
      EXPECT_GE(wallet->ShownCoins(), previous) << "a balance that goes down";
      previous = wallet->ShownCoins();
      // The callback may have come in the frame just run. The balance is then the exact total, 180
      // for 80 coins, and would hide the 150 reached before it.
      if (landed == 0) most = std::max(most, previous);
      EXPECT_EQ(wallet->CurrentCoins(), 100 + flight.earned);
    }
    EXPECT_EQ(most, flight.mostBeforeSettling) << flight.earned;
    EXPECT_EQ(wallet->ShownCoins(), 100 + flight.earned);
    // Another second shows that the callback does not come twice and that nothing more is paid.
    RunSeconds(1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(wallet->CurrentCoins(), 100 + flight.earned);
  }
}

TEST_F(Flights, CompleteAfterTheIconThatLeavesLastAndNotTheHighestNumbered) {
  // Icons leave in waves of 0.05 s up to 0.7 s and back, so of 20 icons the fifteenth is the last to land.
  struct Case {
    int icons;
    double done;  // seconds after the start: 0.55 + the longest wait + 0.5 + 0.15
  };
  // With 10 icons the longest wait is 9 x 0.05 = 0.45 s, which gives 1.65; with 20 it is 0.7 s,
  // which gives 1.9. The twentieth icon waits 0.45 s again, so a callback tied to it would come at
  // 1.65, too early for the check at 1.84.
  for (const Case& flight : {Case{10, 1.65}, Case{20, 1.9}}) {
    landed = 0;
    Fly(0, false, flight.icons);
    // The two runs enclose the expected moment by 0.06 s on either side: for 1.65, nothing at 1.59
    // and one callback at 1.71.
    RunSeconds(flight.done - 0.06);
    EXPECT_EQ(landed, 0) << flight.icons;
    RunSeconds(0.12);
    EXPECT_EQ(landed, 1) << flight.icons;
    EXPECT_EQ(FlyingIcons(), 0);
  }
  EXPECT_EQ(wallet->CurrentCoins(), 100);
}

TEST_F(Flights, ThatCarryNothingCallBackAtOnceAndPayNothing) {
  // No frame runs in this test, so the callbacks must come from within the call. The default of 50
  // fake icons plays no part here, since the flight is credited and nothing was earned.
  Fly(0, true);
  EXPECT_EQ(landed, 1);
  Fly(7, false, 0);
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_EQ(wallet->CurrentCoins(), 100);
}

TEST_F(Flights, ShowAtMostFiftyIcons) {
  Fly(0, false, 500);
  RunFrames();
  EXPECT_EQ(FlyingIcons(), RewardManager::kMostIcons);
  RunSeconds(3);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(Flights, PickedCoinsCountForTheLevelOrGoStraightIn) {
  struct Case {
    bool atTheEnd;
    bool goldBonus;
    int earned;
    int wallet;
  };
  // Three coins kept for the end of the level count 3, or 6 under the gold bonus, and leave the
  // wallet at 100. Given at once they make it 103, with or without the bonus.
  for (const Case& rule :
       {Case{true, false, 3, 100}, Case{true, true, 6, 100}, Case{false, false, 0, 103}, Case{false, true, 0, 103}}) {
    settings->giveCoinsWhenLevelCompleted = rule.atTheEnd;
    manager->OnTemporaryEventsRefreshed(rule.goldBonus ? TemporaryEventType::GOLD_BONUS : TemporaryEventType::NONE,
                                        true);
    wallet->setCurrentCoins(100);
    manager->setCoinsEarned(0);
    for (int i = 0; i < 3; ++i) RewardManager::DOCollectCoin();
    EXPECT_EQ(manager->coinsEarned(), rule.earned) << rule.atTheEnd << rule.goldBonus;
    EXPECT_EQ(wallet->CurrentCoins(), rule.wallet) << rule.atTheEnd << rule.goldBonus;
  }
}

TEST_F(Flights, ClaimsMultiplyAndReloadsForgetTheLevelsCoins) {
  manager->setCoinsEarned(4);
  manager->OnClickedClaimCoin(5);
  EXPECT_EQ(manager->coinsEarned(), 20);
  // Forcing replaces the 20 coins instead of adding to them.
  RewardManager::ForceCoinsEarned(9);
  EXPECT_EQ(manager->coinsEarned(), 9);
  Fly(9, true);
  RunFrames(40);
  // The reload comes without waiting for the callback, so it has to clear both the count and the
  // icons.
  manager->OnMainSceneWillBeReloaded();
  EXPECT_EQ(manager->coinsEarned(), 0);
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(Flights, LeaveTheCounterUpUnlessTheSettingsHideIt) {
  struct Case {
    bool showDuringGame;
    int wallet;
    bool shownInPlay;
    bool shownAtAWin;
  };
  const Ref<CoinUiParent> counter = FindComponent<CoinUiParent>();
  // With the counter hidden in play, a win brings it up for a balance of 30 but not for an empty
  // wallet. Each case leaves the counter shown, so the next one also proves that the start of a
  // game hides it.
  for (const Case& rule : {Case{true, 0, true, true}, Case{false, 0, false, false}, Case{false, 30, false, true}}) {
    settings->showUiCoinsDuringGame = rule.showDuringGame;
    wallet->setCurrentCoins(rule.wallet);
    counter->OnGameHasStarted(true);
    EXPECT_EQ(counter->canvas->enabled(), rule.shownInPlay) << rule.showDuringGame << " " << rule.wallet;
    EXPECT_EQ(counter->coinsEarned(), 0);
    counter->OnLevelCompleted(1, true, 0);
    EXPECT_EQ(counter->canvas->enabled(), rule.shownAtAWin) << rule.showDuringGame << " " << rule.wallet;
    // A coin that lands brings it up whatever the rule.
    counter->Hide();
    counter->OnUpdateCoinTotal();
    EXPECT_TRUE(counter->canvas->enabled());
  }
}

class CoinsOff : public RuntimeTest {
 protected:
  // The setting is changed before the test spawns its scene, so the manager finds coins off from
  // the start.
  CoinsOff() { LoadResource<RewardManagerSettings>("rewards/RewardManagerSettings")->useCoins = false; }
};

TEST_F(CoinsOff, KeepCountingAndPayWithoutACounter) {
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  const Ref<SceneObject> root = Spawn(R"(
rect: {}
components:
  - Canvas
  - RewardManager: {coinUiParentDEFAULT: ./CoinCounter, useRewardManager: menu/UseRewardManager,
                    coinUIPrefab: rewards/CoinIcon}
children: [{template: rewards/CoinCounter}]
)");
  const Ref<RewardManager> manager = root->GetComponent<RewardManager>();
  RunFrames(2);
  // Inactive objects are searched too: the counter must be gone, not merely hidden.
  EXPECT_FALSE(FindComponent<CoinUiParent>(Inactive::Include));
  RewardManager::DOCollectCoin();
  RewardManager::DOCollectCoin();
  EXPECT_EQ(manager->coinsEarned(), 2);
  int done = 0;
  // With coins off there may be no start or target. The two collected coins are still paid, and
  // the callback comes within the call.
  RewardManager::SpawnUICoins(nullptr, nullptr, nullptr, {nullptr, [&] { ++done; }}, false, true, 50, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(wallet->CurrentCoins(), 2);
}

}  // namespace
}  // namespace zeppit
