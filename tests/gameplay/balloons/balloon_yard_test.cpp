// A balloon in a bare section, by touches: held, inflated, let go, up against the ceiling.
// To watch it: zeppit-playtest --content tests/content/balloon_yard --scene 92 (the test's own types are not there).
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/pools/pooled_effects.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/hud/canvas_move.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/effects/particle_system.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

/// Starts play at once, with the world's gravity pointing up as in the game.
class YardStarter : public Component {
 public:
  static void Describe(Type<YardStarter>& type) {
    type.Field("settings", &YardStarter::settings).Field("started", &YardStarter::started);
  }
  Ref<GlobalVariables> settings;
  Ref<GlobalBool> started;

 private:
  // Gravity of +9.81 on y is what makes a released balloon climb. Play begins only after one
  // frame, and started turns true between DOStart and OnStart, so each test waits before its first
  // touch.
  Routine BeforeFirstFrame() override {
    Physics2D::setGravity({0.0f, 9.81f});
    co_await NextFrame();
    BalloonManager::instance->DOStart();
    started->value = true;
    BalloonManager::instance->OnStart();
  }
};
REGISTER_TYPE(YardStarter);

/// Stands in for the section's lock: each balloon that reaches it takes its value off once.
class YardLock : public Component, public ContactListener2D {
 public:
  static void Describe(Type<YardLock>& type) { type.Field("value", &YardLock::value).Field("label", &YardLock::label); }
  int value = 0;
  Ref<WorldText> label;

 private:
  // The balloon is looked up through the parents of the collider that was hit. One that is still
  // inflating is turned away before it is recorded, so a contact after its release can still pay.
  void OnContactBegin(const Contact2D& contact) override {
    const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>();
    if (!balloon || balloon->isInflating || paid.contains(balloon.get())) return;
    paid.insert(balloon.get());
    // The floor keeps the lock from going negative: a balloon worth 5 on a lock at 3 leaves 0.
    value = std::max(0, value - balloon->balloonValue);
    label->setText(std::to_string(value));
  }
  // Balloons that have already paid, kept for as long as the lock lives. The pointers serve only
  // as identities and are never followed.
  std::set<const Balloon*> paid;
};
REGISTER_TYPE(YardLock);

class BalloonYardSmoke : public Playtest {
 protected:
  BalloonYardSmoke() : Playtest("balloon_yard", 92) {}

  std::vector<Ref<Balloon>> InPlay() { return BalloonManager::instance->GetBalloons(true); }
  int LockValue() { return FindObject("Ceiling")->GetComponent<YardLock>()->value; }
};

TEST_F(BalloonYardSmoke, AHeldFingerInflatesABalloonThatRisesWhenLetGo) {
  Do("wait 1\ndown 0.5 0.7\nwait 0.5");
  ASSERT_EQ(InPlay().size(), 1u);
  const Ref<Balloon> balloon = InPlay()[0];
  const float early = balloon->radius();
  EXPECT_TRUE(balloon->isInflating);
  // The radius starts near 0.5 and grows by 2 a second, so half a second gives about 1.5. The
  // tolerance of 0.1 allows for 0.05 s of timing error.
  EXPECT_NEAR(early, 0.5f + 2.0f * 0.5f, 0.1f);
  // Half see-through while it grows.
  EXPECT_LT(balloon->mainRenderer()->sharedMaterial()->color().a, 1.0f);
  Do("wait 0.5");
  // Another half second of holding adds 2.0 * 0.5 = 1.0.
  EXPECT_NEAR(balloon->radius(), early + 1.0f, 0.1f);
  EXPECT_EQ(balloon->balloonValue, BalloonManager::GetBalloonValue(balloon->radius()));
  EXPECT_EQ(balloon->text->text(), std::to_string(balloon->balloonValue));
  const float startY = balloon->position().y;

  Do("up\nwait 3");
  EXPECT_FALSE(balloon->isInflating);
  EXPECT_EQ(balloon->mainRenderer()->sharedMaterial()->color().a, 1.0f);
  EXPECT_GT(balloon->position().y, startY + 3.0f);
  // The lock starts at 18 in the scene. Taking the value off exactly once shows that nothing was
  // paid during inflation and that repeated contacts did not count again.
  EXPECT_EQ(LockValue(), 18 - balloon->balloonValue);
}

TEST_F(BalloonYardSmoke, ATouchOnAWallOrABalloonSpawnsNothingUntilTheFingerLandsAgain) {
  Do("wait 1\nhold 0.03 0.5 0.5");
  EXPECT_TRUE(InPlay().empty());
  // A fresh touch in the open does spawn. Held for 0.8 s it grows to a radius of about 2.1, then
  // has 3 s to reach the ceiling, where the next touch has to find it.
  Do("down 0.5 0.85\nwait 0.8\nup\nwait 3");
  ASSERT_EQ(InPlay().size(), 1u);
  EXPECT_GT(InPlay()[0]->position().y, 5.0f);
  // A finger that lands on the balloon resting under the ceiling and slides off it still spawns nothing.
  Do("down 0.5 0.16\nwait 0.05\nmove 0.5 0.6\nwait 0.5\nup");
  EXPECT_EQ(InPlay().size(), 1u);
}

TEST_F(BalloonYardSmoke, ABalloonInflatedAgainstAnotherListsItAndIsPushedAside) {
  // One second of holding gives a radius of about 2.5, and the two seconds after it let the
  // balloon rise and settle before its x is noted.
  Do("wait 1\nhold 0.4 0.5 1\nwait 2");
  ASSERT_EQ(InPlay().size(), 1u);
  const Ref<Balloon> first = InPlay()[0];
  const float firstX = first->position().x;
  // This touch lands to the right of the first balloon and at its height, so the growing balloon
  // pushes it left, towards smaller x.
  Do("down 0.62 0.16\nwait 1.2");
  ASSERT_EQ(InPlay().size(), 2u);
  // Takes whichever entry is not the first balloon, so the test does not depend on the order of
  // the list.
  const Ref<Balloon> second = InPlay()[0] == first ? InPlay()[1] : InPlay()[0];
  // The two lists run in parallel, one collision for each collider, so their sizes must agree
  // whenever they are read.
  ASSERT_EQ(second->colliders2D.size(), second->collisions2D.size());
  EXPECT_THAT(second->colliders2D, testing::Contains(first->circleCollider2D));
  EXPECT_LT(first->position().x, firstX);
  Do("up\nwait 2");
  EXPECT_TRUE(second->colliders2D.empty() || second->colliders2D.size() == second->collisions2D.size());
}

TEST_F(BalloonYardSmoke, ABalloonLetGoBeforeItsFirstStepIsStillWorthOne) {
  // With fixed steps rarer than frames, as on a fast display, a quick tap can come and go between two steps.
  Time::setFixedStep(0.1f);
  Do("wait 1\ndown 0.5 0.7\nwait 0.016\nup\nwait 0.016");
  ASSERT_EQ(InPlay().size(), 1u);
  EXPECT_FALSE(InPlay()[0]->isInflating);
  // Growth of 2 a second would add 0.2 in a single step of 0.1 s, so this tight tolerance shows
  // that no growing step ran.
  EXPECT_NEAR(InPlay()[0]->radius(), 0.49f, 1e-5f);
  EXPECT_EQ(InPlay()[0]->balloonValue, 1);
}

TEST_F(BalloonYardSmoke, APauseDiscardsTheHeldBalloonAndItsReleaseDoesNothing) {
  Do("wait 1\ndown 0.5 0.7\nwait 0.5");
  ASSERT_EQ(InPlay().size(), 1u);
  // The pause comes while the finger is still down, so the release that follows reaches a paused
  // game whose held balloon is already gone.
  BalloonManager::instance->PauseGameplay(true);
  Do("wait 0.1\nup\nwait 0.1");
  EXPECT_TRUE(InPlay().empty());
  BalloonManager::instance->PauseGameplay(false);
  Do("wait 0.5");
  EXPECT_TRUE(InPlay().empty());
  // Only a new touch spawns again; lifting the pause did not bring the old balloon back.
  Do("hold 0.5 0.7 0.3\nwait 0.1");
  EXPECT_EQ(InPlay().size(), 1u);
}

TEST_F(BalloonYardSmoke, WithNoMoveLeftAHeldFingerWaitsAndSpawnsAsSoonAsOneIsGiven) {
  Do("wait 0.5");
  LoadResource<Flags>("settings/Flags")->NUMBEROFMOVE_->value = true;
  const Ref<CanvasMove> counter =
      Instantiate(LoadResource<SceneObject>("hud/MovesCounter"))->GetComponent<CanvasMove>();
  Do("wait 0.5");
  counter->setNumberOfMove(0);
  // The finger goes down with no move left and stays down until the end, so the later spawn cannot
  // come from a new touch.
  Do("down 0.5 0.7\nwait 0.5");
  EXPECT_TRUE(InPlay().empty());
  counter->setNumberOfMove(2);
  counter->isGameOver = false;
  Do("wait 0.05");
  ASSERT_EQ(InPlay().size(), 1u);
  EXPECT_TRUE(InPlay()[0]->isInflating);
  Do("up\nwait 0.5");
  // The balloon costs one of the two moves given.
  EXPECT_EQ(counter->numberOfMove(), 1);
}

TEST_F(BalloonYardSmoke, APoppedBalloonBurstsInItsColourAndGoesBackToItsPool) {
  Do("wait 1\nhold 0.5 0.7 1\nwait 1");
  ASSERT_EQ(InPlay().size(), 1u);
  const Ref<Balloon> balloon = InPlay()[0];
  // The colour has to be read before Explode, which deactivates the balloon. Its alpha does not
  // matter, as the burst is compared at full opacity.
  const Color shown = balloon->mainRenderer()->sharedMaterial()->color();
  balloon->Explode();
  EXPECT_TRUE(InPlay().empty());
  // The balloon is switched off, not destroyed, so the reference held here stays usable.
  EXPECT_FALSE(balloon->object()->activeSelf());
  const Ref<LHParticleSystem> burst = FindComponent<LHParticleSystem>();
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->particleSystems[0]->startColor, WithAlpha(shown, 1.0f));
  Do("wait 2");
  EXPECT_FALSE(burst->object()->activeSelf());
}

}  // namespace
}  // namespace zeppit
