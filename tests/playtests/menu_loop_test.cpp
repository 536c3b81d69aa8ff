// The whole loop round a level, twice over in one run, by touches: a win claimed plainly and by video and on, a loss
// revived, lost again, retried and skipped, the back button, the settings and the quit question, with videos that fail
// or are not ready, buttons pressed twice, and the wallet checked at every step.
#include "framework/sound/sound_manager.h"
#include "framework/wallet/currency_manager.h"
#include "playtests/menu_level.h"
#include "ui/regional/exit_game_manager.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

class MenuLoop : public MenuPlaytest {
 protected:
  MenuLoop() {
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
  void Look(std::string_view name) {
    if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
  static int Wallet() { return CurrencyManager::Instance()->CurrentCoins(); }
  void Ads(std::string_view outcome) { Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", outcome)); }
  bool Reachable(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return true;
    }
    return false;
  }
  /// Waits for the button, and for its panel to settle as a player would.
  void Await(std::string_view button) {
    ASSERT_TRUE(driver().WaitUntil([&] { return Reachable(button); }, 6)) << button << " never came";
    Do("wait 0.5");
  }
  std::string TapOn(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return fmt::format("tap {} {}", shown["x"].get<double>(), shown["y"].get<double>());
    }
    ADD_FAILURE() << button << " is not there";
    return "wait 0";
  }
  void Start() {
    Await("Play");
    Do("click Play");
    ASSERT_TRUE(level()->gameHasStarted());
  }
  void WinWith(int coins) {
    Start();
    for (int i = 0; i < coins; ++i) Do("click Coin");
    Do("click Win\nuntil text \"LEVEL COMPLETE\" 3\nwait 2.5");
  }
  void ExpectLevel(int expected) {
    WaitForNextLevel();
    EXPECT_EQ(CurrentLevel::Get(), expected);
  }
};

TEST_F(MenuLoop, SmokeGoesRoundEveryScreenTwiceWithTheWalletExact) {
  Do(R"(sdk '{"publisher": {"records": {"ABTestList": {"SAGA_MAP": false}}}}')");
  Do("until scene 3 20");
  int wallet = 0;
  int current = 1;
  const char* refusals[2][2] = {{"failed", "notReady"}, {"notReady", "failed"}};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round + 1));
    // A win taken plainly: this edition turns the level's coins into stars, so the wallet stays as it was.
    WinWith(4);
    if (round == 0) Look("loop-win");
    Await("Next");
    Do("click Next");
    ExpectLevel(++current);
    EXPECT_EQ(Wallet(), wallet);

    // A win taken by video, which first fails and is not ready, and is then pressed twice over.
    WinWith(3);
    for (const char* refusal : refusals[round]) {
      Ads(refusal);
      Do("click ClaimVideo\nwait 1");
      EXPECT_EQ(Wallet(), wallet) << refusal;
      ASSERT_TRUE(Reachable("ClaimVideo")) << refusal;
    }
    Ads("success");
    const std::string video = TapOn("ClaimVideo");
    Do(fmt::format("{}\n{}", video, video));
    ASSERT_TRUE(driver().WaitUntil([&] { return Wallet() != wallet; }, 10));
    wallet += 5 * 3;
    EXPECT_EQ(Wallet(), wallet);
    ExpectLevel(++current);
    EXPECT_EQ(Wallet(), wallet);

    // A loss revived, a second loss retried, a third skipped by a video pressed twice over.
    Start();
    Do("click Lose");
    Await("Revive");
    if (round == 0) Look("loop-continue");
    Do("click Revive");
    ASSERT_TRUE(driver().WaitUntil([] { return level()->gameHasStarted(); }, 5));
    Do("wait 1\nclick Lose");
    Await("Close");
    Do("click Close");
    Await("Retry");
    if (round == 0) Look("loop-game-over");
    Do("click Retry");
    ExpectLevel(current);
    Start();
    Do("click Lose");
    Await("Close");
    Do("click Close");
    Await("Skip");
    const std::string skip = TapOn("Skip");
    Do(fmt::format("{}\n{}", skip, skip));
    ExpectLevel(++current);
    EXPECT_EQ(Wallet(), wallet);

    // A first loss again, retried and, at the same touch, revived: only the retry counts.
    Start();
    Do("click Lose");
    Await("Close");
    Do("click Close");
    Await("Retry");
    const std::string revive = TapOn("Revive");
    Do("calls\nclick Retry\n" + revive);
    EXPECT_EQ(Do("calls")["calls"].dump().find("revive_video"), std::string::npos);
    ExpectLevel(current);

    // The back button gives the level up and plays it again.
    Start();
    Do("wait 0.3\nclick Back");
    ExpectLevel(current);

    // The settings, opened and closed, and the quit question, cancelled.
    Await("Play");
    const bool sound = SoundManager::isActivate;
    Do("click Settings\nwait 0.5");
    if (round == 0) Look("loop-settings");
    Do("click Switch\nclick OK\nwait 0.3");
    EXPECT_NE(SoundManager::isActivate, sound);
    Do("back\nwait 0.3");
    EXPECT_TRUE(ExitGameManager::isShowExitGame);
    if (round == 0) Look("loop-quit");
    Do("click Cancel\nwait 0.3");
    EXPECT_FALSE(ExitGameManager::isShowExitGame);
    EXPECT_EQ(Wallet(), wallet);
  }
  Start();
  EXPECT_EQ(Field("faults"), 0);
  Do("back\nwait 0.3\nclick Sure");
  EXPECT_TRUE(Field("quit"));
}

}  // namespace
}  // namespace zeppit
