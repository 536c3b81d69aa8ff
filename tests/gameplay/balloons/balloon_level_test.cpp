// The balloon in the shipped game: a level of the real scenes, played by touches.
#include "framework/wallet/coin_counters.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/render/label.h"
#include "support/playtest.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

class BalloonInLevel : public Playtest {
 protected:
  static int Wallet() { return CurrencyManager::Instance()->CurrentCoins(); }
  static int Shown() { return CurrencyManager::Instance()->ShownCoins(); }
  static int Earned() { return RewardManager::instance()->coinsEarned(); }
};

TEST_F(BalloonInLevel, ABigBalloonPaysATenthOfItsValueAtOnceAndOnTheCounterASecondLater) {
  Do("until phase waiting\nwait 1.5\ntap 0.5 0.75\nwait 1");
  const int wallet = Wallet();
  const int earned = Earned();
  Do("down 0.5 0.8\nwait 1.3");
  const Ref<Balloon> balloon = BalloonManager::instance->_currentBalloon;
  ASSERT_TRUE(balloon);
  const int value = balloon->balloonValue;
  ASSERT_GE(value, 10);
  Do("up\nwait 0.1");
  EXPECT_EQ(Earned(), earned + value / 10);
  // Stored at once, so that a quit keeps them; shown as their icons land.
  EXPECT_EQ(Wallet(), wallet + value / 10);
  EXPECT_EQ(Shown(), wallet);
  Do("wait 1");
  EXPECT_EQ(Shown(), wallet + value / 10);
  EXPECT_EQ(Field("moves"), 10);
}

TEST_F(BalloonInLevel, ASmallBalloonPaysNothing) {
  Do("until phase waiting\nwait 1.5\ntap 0.5 0.75\nwait 1");
  const int wallet = Wallet();
  const int earned = Earned();
  Do("hold 0.5 0.8 0.9\nwait 1.5");
  EXPECT_EQ(Earned(), earned);
  EXPECT_EQ(Wallet(), wallet);
}

TEST_F(BalloonInLevel, CoinsOnTheirWayWhenTheLevelIsCutOffAreShownAtOnce) {
  // Each way out of a level with a balloon's coins still flying: a reload kills their landings and the wallet's timer.
  // Without the map the back button reloads the level.
  Do(R"(sdk '{"publisher":{"records":{"ABTestList":{"SAGA_MAP":false}}}}')");
  struct Case {
    const char* name;
    const char* after;  // the balloon, before the cut
    const char* cut;
  };
  for (const Case& cut :
       {Case{"back at once", "wait 0.05", "click Back"}, Case{"back mid-way", "wait 0.4", "click Back"},
        Case{"a reload for a new look", "wait 0.05", "reload"}}) {
    Do("until phase waiting\nwait 1.5\ntap 0.5 0.75\nwait 1\ndown 0.5 0.8\nwait 1.3\nup");
    Do(cut.after);
    const int wallet = Wallet();
    ASSERT_LT(Shown(), wallet) << cut.name << ": the coins are not on their way";
    if (std::string_view(cut.cut) == "reload") {
      GameManager::instance->ReloadLevelForSkinUpdate();
    } else {
      Do(cut.cut);
    }
    Do("until phase waiting");
    EXPECT_EQ(Wallet(), wallet) << cut.name;
    EXPECT_EQ(Shown(), wallet) << cut.name;
    for (const Ref<CurrencyCounter>& counter : FindComponents<CurrencyCounter>()) {
      if (counter->amount && counter->object()->activeInHierarchy()) {
        EXPECT_EQ(counter->amount->text(), std::to_string(wallet)) << cut.name;
      }
    }
  }
}

}  // namespace
}  // namespace zeppit
