// The boosters as a player meets them: presented on their first level, fired from their buttons by charge or by video.
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/booster_config.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;

// Tests steer the running game with short text commands, one to a line, and read its state from
// the JSON answers or straight from the game's objects. Launch stops in the waiting phase, so each
// test starts the level with a touch of its own. Positions in commands are fractions of the
// screen.
class BoosterPlay : public Playtest {
 protected:
  /// From the fourth level on the game opens on the map, whose play button leads to the level.
  void Launch(int level) {
    Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}", level));
    if (level >= 4) Do("until phase home\nwait 2\nclick PLAY");
    Do("until phase waiting\nwait 1.5");
  }
  // The tests read the charge count and the in-use flag from this asset while the game plays, so
  // it has to be the same shared instance that the game's buttons change.
  static std::shared_ptr<GenericBoosterConfig> Booster(const char* id) {
    return LoadAsset<GenericBoosterConfig>(std::string("boosters/") + id);
  }
  // The search leaves out enemies whose objects are inactive.
  static std::vector<Ref<Enemy>> Enemies() {
    std::vector<Ref<Enemy>> all;
    for (const Ref<Enemy>& enemy : FindComponents<Enemy>()) all.push_back(enemy);
    return all;
  }
  /// The freeze stops the enemies of the section in play, not those further up.
  static int Paused() {
    return static_cast<int>(std::ranges::count_if(Enemies(), [](const Ref<Enemy>& enemy) { return enemy->pause; }));
  }
};

TEST_F(BoosterPlay, TheFreezeIsPresentedOnItsLevelAndStopsTheEnemiesUntilTheNextBalloonFlies) {
  Launch(3);
  EXPECT_THAT(Field("texts"), Contains("NEW BOOSTER!"));
  // A tap anywhere collects it and starts the level.
  Do("tap 0.5 0.75\nwait 2.5");
  EXPECT_EQ(Field("phase"), "playing");
  EXPECT_TRUE(Booster("FREEZE")->HasShownTuto());
  // Without enemies, the later check that some are paused could not succeed for any reason to do
  // with the booster.
  ASSERT_FALSE(Enemies().empty());
  Do("click FreezeButton\nwait 0.5");
  // A booster starts with three charges, so one use leaves two.
  EXPECT_EQ(Booster("FREEZE")->Count(), 2);
  EXPECT_TRUE(Booster("FREEZE")->InUse);
  EXPECT_GT(Paused(), 0);
  // A second press while it runs does nothing.
  Do("click FreezeButton\nwait 0.2");
  EXPECT_EQ(Booster("FREEZE")->Count(), 2);
  // Holding for 0.4 seconds and letting go sends a balloon off, which ends the freeze: the flag
  // falls and no enemy stays paused.
  Do("hold 0.5 0.75 0.4\nwait 0.5");
  EXPECT_FALSE(Booster("FREEZE")->InUse);
  EXPECT_EQ(Paused(), 0);
}

TEST_F(BoosterPlay, WithNoChargeLeftAVideoFiresItAndSpendsNothing) {
  // The first setting marks the freeze as already presented, so no presentation takes the opening
  // tap. The second leaves it without a charge.
  Do("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterCountFREEZE 0");
  Launch(4);
  Do("tap 0.5 0.75\nwait 2.5");
  ASSERT_THAT(Field("texts"), testing::Not(Contains("NEW BOOSTER!")));
  // Reads off the calls made so far, so that the next answer tells what the press itself caused.
  Do("calls");
  Do("click FreezeButton\nwait 3");
  const nlohmann::json calls = Do("calls")["calls"];
  EXPECT_TRUE(std::ranges::any_of(calls, [](const nlohmann::json& call) {
    // The arguments are searched as text, so it does not matter at which position the string
    // stands.
    return call["name"] == "OpenAd" && call["args"].dump().find("item_mfzs") != std::string::npos;
  })) << calls.dump();
  EXPECT_TRUE(Booster("FREEZE")->InUse);
  // The video fires the booster directly: the count neither rises for the reward nor falls below
  // zero.
  EXPECT_EQ(Booster("FREEZE")->Count(), 0);
}

TEST_F(BoosterPlay, AShrinkHalvesTheBalloonsInPlay) {
  Do("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1");
  Launch(5);
  // The long hold blows up a balloon and releases it, so that there is one in play to shrink.
  Do("tap 0.5 0.75\nwait 1\nhold 0.5 0.8 1.2\nwait 0.1");
  std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(false);
  ASSERT_FALSE(balloons.empty());
  const Ref<Balloon> balloon = balloons.front();
  const float before = balloon->radius();
  Do("click ShrinkButton\nwait 1.5");
  EXPECT_EQ(Booster("SHRINK")->Count(), 2);
  // Halving leaves 0.5 of the radius, and the bound of 0.75 gives room for it. The balloon may
  // have gone during the wait, and using an empty reference would throw, so it is tested first.
  if (balloon) EXPECT_LT(balloon->radius(), before * 0.75f);
}

TEST_F(BoosterPlay, SteelMakesTheNextBalloonOfSteel) {
  Do("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterTutoSTEEL 1");
  Launch(7);
  Do("tap 0.5 0.75\nwait 2");
  Do("click SteelButton\nwait 0.5");
  EXPECT_EQ(Booster("STEEL")->Count(), 2);
  EXPECT_TRUE(Booster("STEEL")->InUse);
  // The finger stays down, so the balloon is examined while it is still being blown up.
  Do("down 0.5 0.8\nwait 0.8");
  const std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(false);
  ASSERT_FALSE(balloons.empty());
  EXPECT_TRUE(std::ranges::any_of(balloons, [](const Ref<Balloon>& balloon) { return balloon->IsSteelBalloon; }));
  // The picture is taken before the finger lifts. Steel lasts until that balloon is let go, so the
  // flag falls only after the release.
  Do(Shot("steel.png") + "\nup\nwait 1");
  EXPECT_FALSE(Booster("STEEL")->InUse);
}

TEST_F(BoosterPlay, WithNoChargeLeftAVideoMakesTheNextBalloonOfSteel) {
  Do("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterTutoSTEEL 1");
  // With no charge the press has to go through a video, and the count must still be 0 afterwards.
  Do("pref int RaveloBoosterCountSTEEL 0");
  Launch(7);
  Do("tap 0.5 0.75\nwait 2\ncalls\nclick SteelButton\nwait 3");
  const nlohmann::json calls = Do("calls")["calls"];
  EXPECT_TRUE(std::ranges::any_of(calls, [](const nlohmann::json& call) { return call["name"] == "OpenAd"; }))
      << calls.dump();
  EXPECT_EQ(Booster("STEEL")->Count(), 0);
  Do("down 0.5 0.8\nwait 0.8");
  const std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(false);
  // An empty list fails here as well, because any_of is false when there is nothing to look at.
  EXPECT_TRUE(std::ranges::any_of(balloons, [](const Ref<Balloon>& balloon) { return balloon->IsSteelBalloon; }));
  // Lifts the finger that was left down, so the game does not end the test in the middle of a
  // press.
  Do("up\nwait 1");
}

TEST_F(BoosterPlay, WithNoChargeLeftAVideoShrinksTheBalloons) {
  Do("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterCountSHRINK 0");
  Launch(5);
  Do("tap 0.5 0.75\nwait 1\nhold 0.5 0.8 1.2\nwait 0.1");
  const std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(false);
  ASSERT_FALSE(balloons.empty());
  const Ref<Balloon> balloon = balloons.front();
  const float before = balloon->radius();
  // The longer wait covers the video as well as the shrinking that follows it.
  Do("click ShrinkButton\nwait 3");
  EXPECT_EQ(Booster("SHRINK")->Count(), 0);
  if (balloon) EXPECT_LT(balloon->radius(), before * 0.75f);
}

// The level starts as soon as the finger goes down, and the bar of buttons then appears beneath
// it. Lifting the finger must not count as a press on a button that was not there when the touch
// began.
TEST_F(BoosterPlay, TheTouchThatStartsTheLevelFiresNoBoosterThatComesUpUnderIt) {
  Launch(12);
  ASSERT_EQ(Field("phase"), "waiting");
  Do("calls");
  // Where the freeze button is about to appear.
  Do("down 0.49 0.93\nwait 0.3");
  ASSERT_EQ(Field("phase"), "playing");
  // Makes sure that the button is really up before the finger lifts. Otherwise the checks below
  // would pass without testing anything.
  ASSERT_TRUE(std::ranges::any_of(Field("buttons"), [](const nlohmann::json& button) {
    return button["name"] == "FreezeButton";
  })) << "the bar is up under the finger";
  Do("up\nwait 0.5");
  // All three charges are still there, and the journal shows no use of a booster either.
  EXPECT_EQ(Booster("FREEZE")->Count(), 3);
  EXPECT_FALSE(Booster("FREEZE")->InUse);
  EXPECT_EQ(Do("calls")["calls"].dump().find("UseBooster"), std::string::npos);
  // A touch that lands on the button fires it.
  Do("tap 0.49 0.93\nwait 0.5");
  // The same point now spends a charge, 3 - 1 = 2, which proves that the first touch did lie over
  // the button.
  EXPECT_EQ(Booster("FREEZE")->Count(), 2);
}

}  // namespace
}  // namespace zeppit
