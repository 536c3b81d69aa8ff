// The reward box of a won level, by touches: the coins of the level taken once, or five times over for a video, with
// videos that fail or are not ready, and with buttons pressed twice.
#include <fstream>

#include "framework/wallet/currency_manager.h"
#include "playtests/menu_level.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

class Claim : public MenuPlaytest {
 protected:
  /// Takes a screenshot into the folder that ZEPPIT_LOOK names, for whoever wants to see the screen.
  void Look(std::string_view name) {
    if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
  Claim() {
    // A button in the middle of the field that picks up one coin.
    std::ofstream(options.overlay / "scenes/3_game/91_CoinButton.yaml") << R"(
name: CoinButton
rect: {}
components: [{Canvas: {sortingOrder: 1}}]
children:
  - name: Coin
    rect: {anchor: bottom, pos: [0, 110], size: [240, 140]}
    components: [{Image: {color: mint}}, {Button: {onClick: [{target: events/CollectCoin, call: Raise}]}}]
)";
  }

  /// Plays a level that picks up `coins` and is won, and waits for the box to settle.
  void WinWith(int coins) {
    Do("until scene 3 20\nuntil button Play 20\nclick Play");
    Do("wait 1");
    Look("hud-play");
    for (int i = 0; i < coins; ++i) Do("click Coin");
    ASSERT_EQ(RewardManager::instance()->coinsEarned(), coins);
    Do("click Win\nwait 0.2");
    Look("hud-win");
    Do("until text \"LEVEL COMPLETE\" 3\nwait 2.5");
  }
  void TakeTheVideoMultiplierOff() {
    Do(R"(sdk '{"publisher": {"records": {"ABTestList": {"NUMBER_OF_MOVE": false}}}}')");
  }
  static int Wallet() { return CurrencyManager::Instance()->CurrentCoins(); }
  static int Shown() { return CurrencyManager::Instance()->ShownCoins(); }
  /// Presses the video button, and lets the video play to its end.
  void Watch(const std::string& press = "click ClaimVideo") {
    const int before = Wallet();
    Do(press);
    EXPECT_TRUE(driver().WaitUntil([&] { return Wallet() != before; }, 20)) << "the video paid nothing";
  }
  bool Reachable(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return true;
    }
    return false;
  }
  /// Taps where the button is, without waiting.
  std::string TapOn(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return fmt::format("tap {} {}", shown["x"].get<double>(), shown["y"].get<double>());
    }
    ADD_FAILURE() << button << " is not there";
    return "wait 0";
  }
  void LeaveForTheNextLevel(int level) {
    WaitForNextLevel();
    EXPECT_EQ(CurrentLevel::Get(), level);
  }
};

// This edition plays by the moves rule, under which the level's coins become stars for the leaderboard: a plain claim
// goes on, and only a video pays, five times the coins.
TEST_F(Claim, SmokeGoesOnOrPaysFiveTimesTheCoinsForAVideoEachLevel) {
  Do("pref int Ravelo.Currency.Current 100");
  WinWith(12);
  EXPECT_THAT(Field("texts"), testing::Contains("12"));
  EXPECT_THAT(Field("texts"), testing::Contains("60"));
  Look("claim-box");
  Do("click Next");
  LeaveForTheNextLevel(2);
  EXPECT_EQ(Wallet(), 100);

  WinWith(10);
  Watch();
  EXPECT_EQ(Wallet(), 150);
  Look("claim-count");
  LeaveForTheNextLevel(3);
  EXPECT_EQ(Wallet(), 150);
}

TEST_F(Claim, AVideoThatFailsOrIsNotReadyPaysNothingAndLeavesTheWayOn) {
  WinWith(5);
  Do(R"(sdk '{"regional": {"ads": "failed"}}')");
  Do("click ClaimVideo\nwait 2");
  EXPECT_EQ(Wallet(), 0);
  Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  Do("click ClaimVideo\nwait 2");
  EXPECT_EQ(Wallet(), 0);
  Do(R"(sdk '{"regional": {"ads": "success"}}')");
  Watch();
  EXPECT_EQ(Wallet(), 25);
  LeaveForTheNextLevel(2);

  // With no video to be had as the box comes up, it offers none.
  Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  WinWith(3);
  EXPECT_FALSE(Reachable("ClaimVideo"));
  Do("click Next");
  LeaveForTheNextLevel(3);
  EXPECT_EQ(Wallet(), 25);
}

TEST_F(Claim, APressTwiceOverCountsOnce) {
  WinWith(7);
  Do(TapOn("Next") + "\n" + TapOn("Next") + "\nwait 0.1");
  EXPECT_NE(ErrorOf("click Next"), "");
  LeaveForTheNextLevel(2);

  WinWith(4);
  const std::string video = TapOn("ClaimVideo");
  Watch(video + "\n" + video);
  EXPECT_NE(ErrorOf("click Next"), "");
  LeaveForTheNextLevel(3);
  EXPECT_EQ(Wallet(), 20);
}

TEST_F(Claim, ALevelWithoutCoinsGoesStraightOn) {
  WinWith(0);
  EXPECT_FALSE(Reachable("ClaimVideo"));
  Do("click Next");
  LeaveForTheNextLevel(2);
  EXPECT_EQ(Wallet(), 0);
}

class ClaimWithoutTheMovesRule : public Claim {
 protected:
  void WinWith(int coins) {
    Do("until scene 3 20");
    Flags::instance()->NUMBEROFMOVE_->value = false;
    Claim::WinWith(coins);
  }
};

TEST_F(ClaimWithoutTheMovesRule, FliesTheCoinsInOnceOrFiveTimesOverForAVideo) {
  Do("pref int Ravelo.Currency.Current 100");
  WinWith(12);
  Do("click Next\nwait 1.2");
  Look("claim-flight");
  // The wallet holds them as they set off; the counter counts them in as they land.
  EXPECT_EQ(Wallet(), 112);
  EXPECT_GT(Shown(), 100);
  EXPECT_LT(Shown(), 112);
  LeaveForTheNextLevel(2);
  EXPECT_EQ(Wallet(), 112);

  // Five times the coins at once, as the button says; the coins that fly in after it are those already paid.
  WinWith(10);
  EXPECT_THAT(Field("texts"), testing::Contains(testing::HasSubstr("50")));
  Watch();
  EXPECT_EQ(Wallet(), 162);
  Do("wait 1.5");
  EXPECT_THAT(Field("texts"), testing::Contains("+50"));
  Look("claim-video-flight");
  LeaveForTheNextLevel(3);
  EXPECT_EQ(Wallet(), 162);

  // And the plain claim still pays once after a video.
  WinWith(7);
  Do("click Next");
  LeaveForTheNextLevel(4);
  EXPECT_EQ(Wallet(), 169);
}

class ClaimWithTheWheel : public Claim {
 protected:
  void WinWith(int coins) {
    Do("until scene 3 20");
    Flags::instance()->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_->value = true;
    Claim::WinWith(coins);
  }
};

TEST_F(ClaimWithTheWheel, SwingsOverItsCoefficientsAndPaysTheOneOfferedAtThePress) {
  WinWith(8);
  EXPECT_TRUE(Reachable("ClaimTimes"));
  EXPECT_TRUE(Reachable("ClaimOnce"));
  EXPECT_FALSE(Reachable("ClaimVideo"));
  EXPECT_THAT(Field("texts"), testing::Contains("+8"));
  // The offer follows the arrow until the press, which stops it; the video pays what was offered then.
  const auto offer = [this] {
    for (const std::string text : Field("texts")) {
      if (text.starts_with("CLAIM")) return text;
    }
    return std::string();
  };
  std::set<std::string> offers;
  for (int i = 0; i < 20; ++i) {
    offers.insert(offer());
    Do("wait 0.07");
  }
  EXPECT_GE(offers.size(), 3u);
  Look("wheel");
  Watch("click ClaimTimes");
  const std::string taken = offer();
  ASSERT_TRUE(taken.starts_with("CLAIM x")) << taken;
  EXPECT_EQ(Wallet(), 8 * std::stoi(taken.substr(7)));
  const int paid = Wallet();
  LeaveForTheNextLevel(2);

  WinWith(3);
  Do("click ClaimOnce");
  LeaveForTheNextLevel(3);
  EXPECT_EQ(Wallet(), paid);
}

}  // namespace
}  // namespace zeppit
