/*
 * Checks the coin wallet and the labels that follow it, first with hand-built objects and then in
 * a played level. The wallet raises events on a change, while a counter picks up its number in the
 * frames that follow, from the wallet or from the coinsEarned hook. That is why frames are run
 * between a change and a look at a label.
 */
#include "framework/game/hooks.h"
#include "framework/wallet/coin_counters.h"
#include "platform/animation/animator.h"
#include "platform/render/label.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Wallet : public RuntimeTest {
 protected:
  Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
};

TEST_F(Wallet, EachChangeIsStoredBeforeItsEvents) {
  std::string heard;
  wallet->OnAdd.Subscribe(nullptr, [&] { heard += "+"; });
  wallet->OnSpend.Subscribe(nullptr, [&] { heard += "-"; });
  // Reading the wallet inside the handler proves that the new amount is stored before the event
  // goes out.
  wallet->OnValueChanged.Subscribe(nullptr, [&] { heard += fmt::format("{} ", wallet->CurrentCoins()); });
  wallet->setCurrentCoins(40);
  wallet->setCurrentCoins(30);
  wallet->setCurrentCoins(30);
  wallet->Remove(50);
  wallet->Add(2'000'000'000);
  wallet->Add(2'000'000'000);
  wallet->setCurrentCoins(-2'000'000'000);
  wallet->Add(5);
  wallet->ResetAllCurrencies();
  // Setting 30 twice is heard as a spend both times. Removing 50 from 30 stops at 0, a second two
  // billion stops at the largest int, and a negative amount becomes 0. The final reset raises no
  // event, so the trace ends with the 5.
  EXPECT_EQ(heard, "+40 -30 -30 -0 +2000000000 +2147483647 -0 +5 ");
  EXPECT_EQ(wallet->CurrentCoins(), 0);
}

TEST_F(Wallet, ASecondWalletDestroysItself) {
  const Ref<SceneObject> second = Spawn("components: [CurrencyManager]");
  RunFrames();
  // The handle turns false once its object is destroyed, which takes the frame run above.
  EXPECT_FALSE(second);
  EXPECT_EQ(CurrencyManager::Instance(), wallet);
}

TEST_F(Wallet, CountersFollowTheirNumbersAndSurviveWhatIsMissing) {
  const auto balance = Spawn("{rect: {}, components: [Text, {CurrencyCounter: {amount: .}}]}")->GetComponent<Label>();
  const auto earned = Spawn(R"(
rect: {}
components:
  - Text
  - EarnedCounter: {amount: ., animation: .}
  - Animator: {states: {Idle: {keys: {scale: {0: 1}}}, Added: {next: Idle, keys: {scale: {0: 1, 0.2: 1.2, 0.4: 1}}}}})")
                          ->GetComponent<Label>();
  const Ref<Animator> bounce = earned->GetComponent<Animator>();
  // These two have no label to write to and must get through the following frames all the same.
  Spawn("components: [EarnedCounter, CurrencyCounter]");
  RunFrames();
  EXPECT_EQ(earned->text(), "0");
  wallet->Add(12345);
  hooks().coinsEarned = [] { return 7; };
  RunFrames();
  EXPECT_EQ(balance->text(), "12345");
  EXPECT_EQ(earned->text(), "7");
  EXPECT_EQ(bounce->state(), "Added");
  // A fall is written without the bounce.
  RunSeconds(1);
  hooks().coinsEarned = [] { return 3; };
  RunFrames();
  EXPECT_EQ(earned->text(), "3");
  EXPECT_EQ(bounce->state(), "Idle");
  hooks().coinsEarned = [] { return std::nullopt; };
  RunFrames();
  // Without an answer from the hook the last text stays; it is not reset to 0.
  EXPECT_EQ(earned->text(), "3");
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

class EarnedCoins : public Playtest {
 protected:
  EarnedCoins() : Playtest("earned_coins") {}
};

TEST_F(EarnedCoins, ALevelsPillCountsTheCoinsThatTheLevelEarns) {
  Do("until phase waiting 20");
  const Ref<EarnedCounter> counter = FindComponent<EarnedCounter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->amount->text(), "0");
  EXPECT_TRUE(counter->GetComponent<Animator>()->enabled());  // no device is old
  Do("click Play\nwin\nwait 0.5");
  // A missing answer becomes 0 and fails the next check instead of throwing here.
  const int earned = hooks().coinsEarned().value_or(0);
  EXPECT_GT(earned, 0);
  EXPECT_EQ(counter->amount->text(), std::to_string(earned));
}

}  // namespace
}  // namespace zeppit
