/*
 * Checks balloons from spawning to popping, with the pools, splats, tubes and chests they meet.
 * The fixture builds a pool manager, and tests take balloons from its shared instance, set their
 * state by hand and run frames so that physics and animations can act. Flags and global variables
 * are loaded assets, so a test sets the flag it depends on itself. Many checks come in pairs
 * around a wait: what must hold at once, and what must hold when the animation has ended.
 */
#include "gameplay/balloons/balloon.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_spawner.h"
#include "gameplay/balloons/fixed_pool.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/balloons/splat.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/rope_tube.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/effects/particle_system.h"
#include "support/runtime_test.h"
#include "ui/rewards/coin_ui.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

using SplatPool = fixed::ObjectPool<Splat>;
// Gives the template instance a plain name by which the scene text of the last test can ask for
// it.
REGISTER_TYPE_AS("SplatPool", SplatPool);

// Leaves paintSplash out, which the DespawnAll test relies on to see an unset prefab passed over.
constexpr const char* kPoolManager = R"(
components:
  - LHPoolManager:
      balloon: balloons/Balloon
      balloonPachinko: balloons/BalloonPachinko
      splats: [balloons/Splat, balloons/SplatFlipped]
      freezeFX: balloons/FreezeFX
      ShrinkFX: balloons/ShrinkFX
      hitParticle: balloons/PopFX
      confettiPrefab: effects/Confetti)";

class Balloons : public RuntimeTest {
 protected:
  Balloons() {
    flags = LoadResource<Flags>("settings/Flags");
    globals = LoadResource<GlobalVariables>("global_variables/GlobalVariables");
    // Gravity points upwards here: a balloon with a positive gravity scale rises, and one with a
    // scale of 0 stays where it is put.
    Physics2D::setGravity({0.0f, 9.81f});
    Spawn(kPoolManager);
    // Gives the pools time to warm up before a test asks for a balloon.
    RunFrames(20);
  }

  // Puts a pooled balloon into the state of one that the player has let go. A fresh one comes with
  // a gravity scale of 0, so it would hang still without the change made here. Value and scale are
  // set independently, which lets a test pair a size with a value that the size would not give.
  static Ref<Balloon> Released(Vector2 at, float scale, int value) {
    const Ref<Balloon> balloon = LHPoolManager::instance->SpawnBalloon(nullptr, Vector3(at, 0.0f), kOne * scale);
    balloon->rigidbody2D->setGravityScale(1.0f);
    balloon->UpdateVolume(value);
    balloon->startRadius = 0.5f;
    balloon->endRadius = scale;
    balloon->_endValue = value;
    return balloon;
  }
  const std::vector<Color>& Palette() const { return globals->mergeColorList[0]->value; }

  Ref<Flags> flags;
  Ref<GlobalVariables> globals;
};

TEST(BalloonValue, ASizeGivesItsValueAndAValueItsSize) {
  // The value is half of pi times the scale squared, cut to a whole number and at least 1: a scale
  // of 2 gives 6.28 and so 6, and 6.9 gives 74.78 and so 74. A scale of 0.5 would give 0.39 and is
  // raised to 1.
  const std::pair<float, int> cases[] = {{0.5f, 1}, {1.0f, 1}, {2.0f, 6}, {4.0f, 25}, {6.0f, 56}, {6.9f, 74}};
  for (const auto& [scale, value] : cases) {
    EXPECT_EQ(BalloonManager::GetBalloonValue(scale), value) << scale;
    // Going back from value to size cannot go below the size of the value 1, the root of 2 / pi or
    // about 0.8. A scale of 0.5 therefore comes back as 0.8, while the larger ones return
    // unchanged.
    EXPECT_NEAR(BalloonManager::GetBalloonScale(BalloonManager::GetFloatBalloonValue(scale)),
                std::max(scale, std::sqrt(2.0f / 3.1415927f)), 1e-4f)
        << scale;
  }
  // The centroid is the mean of the corners: (0 + 2 + 1) / 3 in x, and 3 / 3 in y and z.
  EXPECT_EQ(BalloonManager::CalculateCentroid({{0, 0, 0}, {2, 0, 0}, {1, 3, 3}}), Vector3(1, 1, 1));
}

TEST_F(Balloons, TheLabelFollowsSmallReversalsButNotJitterAgainstTheTrend) {
  BalloonManager& controller = *Spawn("components: [BalloonManager]")->GetComponent<BalloonManager>();
  // Each step: the value the size gives, and the value shown.
  const std::pair<int, int> steps[] = {{5, 5}, {6, 6}, {1, 6}, {3, 3}, {5, 3}, {6, 3}, {7, 7}, {3, 7}, {4, 4}};
  for (const auto& [value, shown] : steps) EXPECT_EQ(controller.SteadiedValue(value), shown) << value;
}

TEST_F(Balloons, TheLabelShowsTheValueLargerOnSmallerBalloons) {
  const std::pair<float, float> cases[] = {{0.5f, 2.5f}, {7.0f, 1.0f}, {3.75f, 1.75f}};
  for (const auto& [scale, labelScale] : cases) {
    const Ref<Balloon> balloon = Released({0, 0}, scale, 12);
    EXPECT_EQ(balloon->text->text(), "12");
    // The label's scale runs in a straight line from 2.5 at a balloon scale of 0.5 to 1 at 7:
    // halfway, at 3.75, it is 1.75.
    EXPECT_NEAR(balloon->textParent->localScale().x, labelScale, 1e-5f) << scale;
    balloon->ReturnToPool();
  }
}

TEST_F(Balloons, AContactReportedAgainMovesToTheEndWithItsNewPoint) {
  const Ref<Balloon> balloon = Released({0, -3}, 1, 1);
  const Ref<Balloon> first = Released({3, -3}, 1, 1);
  const Ref<Balloon> second = Released({-3, -3}, 1, 1);
  const ContactPoint2D at[] = {{{1, 1}, {0, 1}}, {{2, 2}, {0, 1}}, {{3, 3}, {0, 1}}};
  balloon->AddCollision2D({first->circleCollider2D, balloon->circleCollider2D, {&at[0], 1}});
  balloon->AddCollision2D({second->circleCollider2D, balloon->circleCollider2D, {&at[1], 1}});
  // The first collider reports again with another point. Its old entry has to go from both lists
  // before the new one is added, or the lists would hold three entries and a stale point.
  balloon->AddCollision2D({first->circleCollider2D, balloon->circleCollider2D, {&at[2], 1}});
  ASSERT_EQ(balloon->colliders2D.size(), 2u);
  EXPECT_EQ(balloon->colliders2D[1], first->circleCollider2D);
  EXPECT_EQ(balloon->collisions2D, (std::vector<Vector2>{{2, 2}, {3, 3}}));
  // Removal goes by the collider, as no contact points are passed, and takes the point at the same
  // place in the other list along.
  balloon->RemoveCollision2D({second->circleCollider2D, balloon->circleCollider2D, {}});
  EXPECT_EQ(balloon->collisions2D, (std::vector<Vector2>{{3, 3}}));
}

TEST_F(Balloons, TheColourFollowsTheSizeAndBlendsAtTheBorders) {
  flags->GRADIENT_COLORS_->value = true;
  const Ref<Balloon> balloon = Released({0, 0}, 2.0f, 6);
  balloon->UpdateBallColor(2.0f);
  // While the size changes, the colour goes to a shared see-through material at half alpha; the
  // final colour asked for below is opaque.
  EXPECT_EQ(globals->transparentBalloonMat->color(), WithAlpha(Palette()[1], 0.5f));
  balloon->UpdateBallColor(2.45f);
  EXPECT_TRUE(Near(globals->transparentBalloonMat->color(), WithAlpha(Lerp(Palette()[1], Palette()[2], 0.25f), 0.5f)));
  // The blend towards the next colour does not change the number: it stays 1 a quarter of the way
  // to colour 2.
  EXPECT_EQ(balloon->colorID, 1);
  // A size beyond the palette ends at its last colour instead of reading past the end.
  EXPECT_EQ(balloon->GetFinalBallColor(100.0f), WithAlpha(Palette().back(), 1.0f));
  EXPECT_EQ(balloon->colorID, static_cast<int>(Palette().size()) - 1);
}

TEST_F(Balloons, TwoRestingBalloonsOfOneColourMergeIntoTheNextWithBothValues) {
  flags->MERGE_COLOR_->value = true;
  // Neither balloon is given a colour, so both keep the -1 of a fresh spawn. That makes them count
  // as alike, and the next colour after the merge is 0.
  const Ref<Balloon> big = Released({-0.4f, 0}, 2.0f, 30);
  const Ref<Balloon> small = Released({0.4f, 0}, 2.0f, 12);
  RunSeconds(1.5);
  // Either of the two may be the one that stays, so the test looks for it instead of assuming an
  // order.
  const Ref<Balloon> kept = big->object()->activeSelf() ? big : small;
  const Ref<Balloon> gone = kept == big ? small : big;
  EXPECT_FALSE(gone->object()->activeSelf());
  EXPECT_EQ(kept->balloonValue, 42);
  EXPECT_EQ(kept->text->text(), "42");
  EXPECT_EQ(kept->colorID, 0);
  // radius() gives back the scale. The merged size does not follow from the value: 42 would call
  // for a scale of about 5.2, but two balloons of 2.0 make one of 2.4.
  EXPECT_NEAR(kept->radius(), 2.4f, 1e-3f);
  EXPECT_FALSE(kept->balloonIsScaling);
  EXPECT_FALSE(kept->isMerging);
}

TEST_F(Balloons, ABalloonWhosePartnerIsTakenAwayMidMergeGoesOnAlone) {
  flags->MERGE_COLOR_->value = true;
  // The two partners have different roles, as one has found the other, so losing either is a case
  // of its own.
  for (const bool takeTheOneThatFound : {false, true}) {
    const Ref<Balloon> left = Released({-0.6f, 0}, 2.0f, 6);
    const Ref<Balloon> right = Released({0.6f, 0}, 2.0f, 6);
    // Waits frame by frame, because the partner has to be taken while the merge is still under
    // way; a fixed wait could run past it.
    for (int i = 0; i < 10 && !left->isMerging; ++i) RunFrames();
    ASSERT_TRUE(left->isMerging && right->isMerging);
    // Just the balloon that found the other holds mergingBalloon, which is how the roles are told
    // apart.
    const Ref<Balloon> finder = left->mergingBalloon ? left : right;
    const Ref<Balloon> taken = takeTheOneThatFound ? finder : finder->mergingBalloon;
    const Ref<Balloon> kept = taken == left ? right : left;
    taken->Explode();
    RunFrames(2);
    EXPECT_FALSE(kept->isMerging) << takeTheOneThatFound;
    // A collider left as a trigger would let the balloon pass through everything it should rest
    // against.
    EXPECT_FALSE(kept->circleCollider2D->isTrigger());
    EXPECT_EQ(kept->balloonValue, 6);
    // Clears the place for the second pass, where the balloon left over could otherwise merge with
    // a new one.
    kept->ReturnToPool();
  }
}

TEST_F(Balloons, BalloonsOfDifferentColoursOrStillInflatingNeverMerge) {
  flags->MERGE_COLOR_->value = true;
  const Ref<Balloon> red = Released({-0.4f, 0}, 2.0f, 6);
  const Ref<Balloon> blue = Released({0.4f, 0}, 2.0f, 6);
  // Same places and sizes as in a pair that does merge, so the colour number is what keeps them
  // apart.
  red->colorID = 1;
  blue->colorID = 2;
  const Ref<Balloon> held = Released({0, -4}, 2.0f, 6);
  const Ref<Balloon> rising = Released({0.3f, -4.5f}, 2.0f, 6);
  // This pair shares its colour, so the inflating state is what stops the merge. Without gravity
  // the held balloon stays within reach of the rising one.
  held->isInflating = true;
  held->rigidbody2D->setGravityScale(0.0f);
  RunSeconds(1);
  for (const Ref<Balloon>& balloon : {red, blue, held, rising}) {
    EXPECT_TRUE(balloon->object()->activeSelf());
    EXPECT_EQ(balloon->balloonValue, 6);
  }
}

TEST_F(Balloons, AgainstAChestTheStepsChainUntilTheBalloonIsSpent) {
  const Ref<RopeBase> chest =
      Spawn("components: [{RopeBase: {value: 20, decreaseSpeed: 3, active: true, isMainRope: false}}]")
          ->GetComponent<RopeBase>();
  const Ref<Balloon> balloon = Released({0, -4}, 3.0f, 7);
  balloon->rigidbody2D->setGravityScale(0.0f);
  balloon->balloonIsScaling = true;
  balloon->ScaleDownOnRopeCollision(chest, 3, false);
  // The value drops as soon as the step starts, from 7 to 4, while the size is still the old one
  // and shrinks over the next frames.
  EXPECT_EQ(balloon->balloonValue, 4);
  EXPECT_NEAR(balloon->transform()->localScale().x, 3.0f, 1e-5f);
  RunFrames(4);
  EXPECT_EQ(balloon->balloonValue, 1);
  // The flag stays on between chained steps, and the second one has taken the value from 4 to 1.
  EXPECT_TRUE(balloon->balloonIsScaling);
  RunFrames(8);
  EXPECT_FALSE(balloon->object()->activeSelf());
  // A chained step keeps the size of the first, so the last takes a whole step off the chest.
  EXPECT_EQ(chest->value, 20 - 3 * 3);
}

TEST_F(Balloons, AgainstABarEachStepWaitsForTheNextFrameToDecide) {
  const Ref<RopeBase> bar =
      Spawn("components: [{RopeBase: {value: 20, decreaseSpeed: 3, active: true, isMainRope: false}}]")
          ->GetComponent<RopeBase>();
  const Ref<Balloon> balloon = Released({0, -4}, 3.0f, 7);
  balloon->rigidbody2D->setGravityScale(0.0f);
  balloon->balloonIsScaling = true;
  // The last argument is what differs from the chest: the balloon takes one step, from 7 to 4, and
  // then stops scaling instead of starting the next.
  balloon->ScaleDownOnRopeCollision(bar, 3, true);
  RunFrames(6);
  EXPECT_EQ(balloon->balloonValue, 4);
  EXPECT_FALSE(balloon->balloonIsScaling);
  // The gravity scale is 0, so the upward speed comes from the step itself and not from rising.
  EXPECT_GT(balloon->rigidbody2D->velocity().y, 0.5f);
  EXPECT_EQ(bar->value, 17);
}

TEST_F(Balloons, APopPaysATenthOfTheValueAndGoesOnOnceItsIconsHaveLandedEvenWithoutAMovesCounter) {
  // Without the moves counter the pop still has to report back, or play would stop here.
  flags->NUMBEROFMOVE_->value = false;
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  const Ref<SceneObject> coins = Spawn(R"(
name: Coins
rect: {}
components:
  - Canvas
  - RewardManager: {coinUiParentDEFAULT: ./CoinCounter, useRewardManager: menu/UseRewardManager,
                    coinUIPrefab: rewards/CoinIcon, onUpdateCoinTotal: events/UpdateCoinTotal, coinPos: ./CoinPos}
children:
  - {template: rewards/CoinCounter}
  - {name: CoinPos, rect: {size: 10}}
)");
  const Ref<RewardManager> rewards = coins->GetComponent<RewardManager>();
  RunFrames(2);
  wallet->setCurrentCoins(100);
  const auto flying = [&] {
    int count = 0;
    // Counts the icons that hang directly under the canvas, which leaves out any icon that belongs
    // to the counter itself.
    for (const Ref<CoinUI>& icon : FindComponents<CoinUI>()) count += icon->transform()->parent() == coins->transform();
    return count;
  };
  struct Case {
    int value;
    int coins;
  };
  // A tenth is cut to a whole number: 9 pays nothing and 25 pays 2. The first case has no icons to
  // wait for, so its callback has to run at once.
  for (const Case& pop : {Case{9, 0}, Case{25, 2}}) {
    const int earned = rewards->coinsEarned();
    bool paid = false;
    const Ref<Balloon> balloon = Released({0, 0}, 3.0f, pop.value);
    balloon->rigidbody2D->setGravityScale(0.0f);
    balloon->DOScaleBalloon(0.5f, {nullptr, [&paid] { paid = true; }});
    // The level's total grows in the same call as the pop, ahead of the icons.
    EXPECT_EQ(rewards->coinsEarned(), earned + pop.coins) << pop.value;
    // Play goes on between sections once the coins are in, not before.
    EXPECT_EQ(paid, pop.coins == 0) << pop.value;
    RunSeconds(0.1);
    EXPECT_EQ(flying(), pop.coins) << pop.value;
    RunSeconds(3);
    EXPECT_TRUE(paid) << pop.value;
    EXPECT_FALSE(balloon->object()->activeSelf());
  }
  // The wallet started at 100 and gained 0 and 2 from the two pops.
  EXPECT_EQ(wallet->CurrentCoins(), 102);
}

TEST_F(Balloons, AShrinkHalvesARestingBalloonAndLeavesOneThatIsHeldOrInATube) {
  const Ref<Balloon> resting = Released({0, 0}, 3.0f, 11);
  const Ref<Balloon> held = Released({0, -4}, 3.0f, 11);
  const Ref<Balloon> flattening = Released({3, -4}, 3.0f, 11);
  held->isInflating = true;
  flattening->balloonIsFlattening = true;
  // Goes to all three alike; the balloon itself refuses when it is inflating or flattening.
  for (const Ref<Balloon>& balloon : {resting, held, flattening}) balloon->ScaleDown(0.5f);
  EXPECT_TRUE(resting->balloonIsScaling);
  RunSeconds(0.2);
  EXPECT_FALSE(resting->balloonIsScaling);
  EXPECT_NEAR(resting->radius(), 1.5f, 1e-4f);
  // A shrink leaves the value alone, although a scale of 1.5 would by itself give 3.
  EXPECT_EQ(resting->balloonValue, 11);
  for (const Ref<Balloon>& balloon : {held, flattening}) {
    EXPECT_EQ(balloon->radius(), 3.0f);
    EXPECT_FALSE(balloon->balloonIsScaling);
    // An unchanged startRadius shows that the refusal comes before any state is written.
    EXPECT_EQ(balloon->startRadius, 0.5f);
  }
}

TEST_F(Balloons, ABalloonBackFromThePoolCarriesNothingOfItsLastLife) {
  const Ref<Balloon> balloon = Released({0, 0}, 3.0f, 20);
  // Dirties the state on purpose, so that the checks after the next spawn can tell a reset from a
  // default.
  balloon->oldBall = balloon->hasTouchedTheRope = balloon->isMerging = true;
  balloon->colorID = 3;
  balloon->mainRenderer()->propertyBlock.SetColor("_Color", Color{1, 0, 0, 1});
  balloon->ReturnToPool();
  // Material and gravity are already put back on return, before the next spawn.
  EXPECT_EQ(balloon->mainRenderer()->sharedMaterial(), globals->balloonMaterials[0]);
  EXPECT_EQ(balloon->rigidbody2D->gravityScale(), 0.0f);

  const Ref<Balloon> again = LHPoolManager::instance->SpawnBalloon(nullptr, kZero, kOne);
  // The rest proves something only if the pool hands out the very same balloon again.
  ASSERT_EQ(again, balloon);
  EXPECT_FALSE(again->oldBall || again->hasTouchedTheRope || again->isMerging);
  EXPECT_EQ(again->colorID, -1);
  EXPECT_EQ(again->balloonValue, 0);
  // The tint set above lives in the renderer's property block, so putting the material back would
  // not remove it.
  EXPECT_FALSE(again->mainRenderer()->propertyBlock.HasProperty("_Color"));
  EXPECT_EQ(again->circleCollider2D->object()->layer(), 13);
}

TEST_F(Balloons, ASpawnedBalloonStaysUnderItsPoolWhateverParentIsAsked) {
  const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
  const Ref<Balloon> balloon =
      LHPoolManager::instance->SpawnBalloon(elsewhere->transform(), {1, 2, 0}, Vector3(0.5f, 0.5f, 0.5f));
  // The parent that was asked for is ignored: the balloon stays under the pool's own object, and
  // its position is the one passed in.
  EXPECT_EQ(balloon->transform()->parent(), LHPoolManager::instance->balloon->poolInstanceForPrefab->transform());
  EXPECT_EQ(balloon->position(), Vector3(1, 2, 0));
  EXPECT_EQ(balloon->radius(), 0.5f);
  EXPECT_EQ(balloon->rigidbody2D->gravityScale(), 0.0f);
  EXPECT_EQ(balloon->child->localScale(), kOne);
}

TEST_F(Balloons, OnlyFortySplatsStayAndTheOldestFadesAway) {
  std::vector<Ref<Splat>> splats;
  // One more than the forty that may stay, so the last spawn pushes the first into its fade.
  for (int i = 0; i < 41; ++i) {
    splats.push_back(LHPoolManager::instance->SpawnSplat(nullptr, {0.1f * i, 1, 0.499f}, kOne, Color{0, 0, 1, 0.5f}));
  }
  // The alpha of 0.5 that was passed in is replaced by 1, and the scale of 1 becomes 0.2.
  EXPECT_EQ(splats[1]->spriteRenderer->color(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(splats[1]->transform()->localScale(), kOne * 0.2f);
  RunSeconds(2.5);
  // Half gone after 2.5 s, so the whole fade takes about 5 s; the wait of 3 s below runs past its
  // end.
  EXPECT_NEAR(splats[0]->spriteRenderer->color().a, 0.5f, 0.05f);
  EXPECT_EQ(splats[1]->spriteRenderer->color().a, 1.0f);
  RunSeconds(3);
  EXPECT_FALSE(splats[0]->object()->activeSelf());
  EXPECT_TRUE(splats[40]->object()->activeSelf());
}

TEST_F(Balloons, SplatsOfOnePlaceAndSecondLookAlike) {
  const Vector3 at{1.5f, 2.0f, 0.499f};
  const Ref<Splat> first = LHPoolManager::instance->SpawnSplat(nullptr, at, kOne, Color{1, 1, 1, 1});
  const Ref<Splat> second = LHPoolManager::instance->SpawnSplat(nullptr, at, kOne, Color{1, 1, 1, 1});
  // Rotation and flip have to follow from the place and the time: a random draw per splat would
  // make the two differ.
  EXPECT_EQ(first->transform()->localRotation(), second->transform()->localRotation());
  EXPECT_EQ(first->spriteRenderer->flipX, second->spriteRenderer->flipX);
}

TEST_F(Balloons, EffectsSitOnWhatTheyAffectAndAWinFadesEverySplat) {
  const Ref<LHPoolManager> manager = LHPoolManager::instance;
  const Ref<Balloon> balloon = Released({1, 2}, 0.5f, 1);
  const Ref<PooledBehaviour> shrink = manager->SpawnShrink(balloon->transform());
  const Ref<PooledBehaviour> freeze = manager->SpawnFreeze(balloon->transform());
  // Unlike balloons, these effects hang under the object they are given and move along with it.
  for (const Ref<PooledBehaviour>& effect : {shrink, freeze}) {
    EXPECT_EQ(effect->transform()->parent(), balloon->transform());
    EXPECT_EQ(effect->position(), balloon->position());
  }
  // Spawned at twenty and one times in the world, and kept at that size on the half-sized balloon.
  EXPECT_NEAR(shrink->transform()->worldScale().x, 20.0f, 1e-4f);
  EXPECT_NEAR(freeze->transform()->worldScale().x, 1.0f, 1e-4f);

  const Color tint{0, 1, 0, 1};
  const Ref<LHParticleSystem> pop = manager->SpawnHitParticle({0, 1, 0}, tint);
  // An effect may consist of several particle systems, and the tint has to reach each one.
  for (const Ref<ParticleSystem>& system : pop->particleSystems) EXPECT_EQ(system->startColor, tint);

  const Ref<SceneObject> party = SceneObject::Create("Party");
  const Ref<Transform> confetti = manager->GetConfettis(party->transform(), {0, 3, 0}, kIdentity);
  EXPECT_EQ(confetti->parent(), party->transform());
  EXPECT_EQ(confetti->localScale(), kOne * 0.75f);
  manager->Despawn(balloon->transform());
  // Despawn leaves a balloon that is in play alone; the DespawnAll at the end is what takes it
  // back.
  EXPECT_TRUE(balloon->object()->activeSelf());

  std::vector<Ref<Splat>> splats;
  for (int i = 0; i < 3; ++i) splats.push_back(manager->SpawnSplat(nullptr, {0.5f * i, 1, 0.499f}, kOne, tint));
  manager->FadeAllSplats();
  // Slightly longer than the 5 s that a splat takes to fade.
  RunSeconds(5.2);
  for (const Ref<Splat>& splat : splats) EXPECT_FALSE(splat->object()->activeSelf());

  // The scenes' own way in takes back what is out, as the manager itself does.
  Spawn("components: [LHPoolManagerEventHandler]")->GetComponent<LHPoolManagerEventHandler>()->DespawnAll();
  EXPECT_FALSE(balloon->object()->activeSelf() || pop->object()->activeSelf() || shrink->object()->activeSelf());
  // The confetti hangs under the party object and still exists after everything pooled has gone
  // back.
  EXPECT_TRUE(confetti);
}

TEST_F(Balloons, DespawnAllReturnsWhatIsOutAndPassesOverPoolsNeverWarmed) {
  const Ref<LHPoolManager> manager = LHPoolManager::instance;
  const Ref<Balloon> balloon = manager->SpawnBalloon(nullptr, kZero, kOne);
  const Ref<Splat> splat = manager->SpawnSplat(nullptr, kZero, kOne, Color{1, 1, 1, 1});
  manager->DespawnAll();
  EXPECT_FALSE(balloon->object()->activeSelf());
  EXPECT_FALSE(splat->object()->activeSelf());
  // No paintSplash is set on this manager, so the call above has also passed over an empty prefab.
  EXPECT_FALSE(manager->paintSplash);
  // A manager asked before its warm-up has begun has nothing out to return.
  const Ref<LHPoolManager> fresh =
      Spawn("components: [{LHPoolManager: {paintSplash: balloons/PaintSplashFX}}]")->GetComponent<LHPoolManager>();
  fresh->DespawnAll();
  // Asking for everything back must not create a pool as a side effect.
  EXPECT_FALSE(fresh->paintSplash->poolInstanceForPrefab);
}

TEST_F(Balloons, ABalloonInATubeBecomesAsManyBallsAsItsSmallValueOrAsFitInIt) {
  const Ref<Balloon> small = Released({0, 0}, 3.0f, 7);
  small->balloonSpawner->SpawnBalloons(small, nullptr);
  // With a small value there is one ball for each point of it: 7 gives 7.
  EXPECT_EQ(small->balloonSpawner->balls.size(), 7u);
  for (const Ref<Balloon>& ball : small->balloonSpawner->balls) {
    EXPECT_TRUE(ball->rigidbody2D->isKinematic());
    EXPECT_EQ(ball->circleCollider2D->object()->layer(), 19);
    EXPECT_EQ(ball->transform()->parent(), small->balloonSpawner->transform());
    // The balls hang under a balloon of scale 3 and still measure 0.5 in the world.
    EXPECT_NEAR(ball->transform()->worldScale().x, 0.5f, 1e-4f);
  }
  // Copied first, because ParentAllBalls empties the list while the balls live on.
  const std::vector<Ref<Balloon>> held = small->balloonSpawner->balls;
  small->balloonSpawner->ParentAllBalls();
  EXPECT_TRUE(small->balloonSpawner->balls.empty());
  EXPECT_TRUE(held[0]->rigidbody2D->isDynamic());
  EXPECT_EQ(held[0]->rigidbody2D->gravityScale(), 0.5f);

  const Ref<Balloon> big = Released({0, 0}, 3.0f, 11);
  big->balloonSpawner->SpawnBalloons(big, nullptr);
  // Past the small values the count no longer follows the value: 11 gives a ball at every point of
  // the list, which is more than 11.
  EXPECT_EQ(big->balloonSpawner->balls.size(), big->balloonSpawner->pointList.size());
  EXPECT_GT(big->balloonSpawner->balls.size(), 11u);
}

TEST_F(Balloons, ATubeSqueezesABalloonIntoBallsThatGoOnceTheyHaveRisenPastIt) {
  const Ref<RopeTube> tube =
      Spawn("position: [0, 2]\ncomponents: [{RopeTube: {active: true, ropeType: TUBE, isMainRope: false}}]")
          ->GetComponent<RopeTube>();
  const Ref<Balloon> balloon = Released({0, 0}, 3.0f, 7);
  balloon->balloonIsFlattening = true;
  balloon->FlattenBalloon(tube);
  EXPECT_TRUE(balloon->rigidbody2D->isKinematic());
  // A copy again, as the spawner lets go of its balls when the balloon is pressed in.
  const std::vector<Ref<Balloon>> balls = balloon->balloonSpawner->balls;
  ASSERT_EQ(balls.size(), 7u);
  // Over three quarters of its size in seconds, it is pressed into the tube and gives up its balls.
  balloon->balloonSpawner->OnUpdate(true);
  // Three quarters of a scale of 3 make 2.25 s, so the balloon is still there at 2.0 s and gone at
  // 2.3 s.
  RunSeconds(2.0);
  EXPECT_TRUE(balloon->object()->activeSelf());
  RunSeconds(0.3);
  EXPECT_FALSE(balloon->object()->activeSelf());
  for (const Ref<Balloon>& ball : balls) {
    EXPECT_TRUE(ball->object()->activeSelf());
    EXPECT_TRUE(ball->rigidbody2D->isDynamic());
    EXPECT_TRUE(ball->child->object()->activeSelf());
    // The balls move up to the balloon's own parent; left under the balloon, they would be
    // switched off together with it.
    EXPECT_EQ(ball->transform()->parent(), balloon->transform()->parent());
  }
}

// A ball still moving keeps the tube's room waiting; one thrown out of the stack of sections, which can never come
// back, does not, and neither does a balloon wedged at rest short of the tube once it has stayed there.
TEST_F(Balloons, ATubeRoomIsWonOnceWhatIsLeftInTheStackHasSettled) {
  Spawn("components: [BalloonManager]");
  const struct {
    Vector2 at;
    float speed;
    bool won;
  } cases[] = {{{0, 0}, 3.0f, false}, {{30, 0}, 3.0f, true}, {{0, 0}, 0.0f, true}};
  for (const auto& [at, speed, won] : cases) {
    SCOPED_TRACE(testing::Message() << at.x << " " << speed);
    const Ref<RopeTube> tube =
        Spawn("position: [0, 2]\ncomponents: [{RopeTube: {active: true, ropeType: TUBE, isMainRope: false}}]")
            ->GetComponent<RopeTube>();
    tube->endingStarted = true;
    const Ref<Balloon> balloon = Released(at, 1.0f, 1);
    // Kinematic, so that gravity does not change the speed that the loop sets before each update.
    balloon->rigidbody2D->setKinematic(true);
    BalloonManager::instance->GetBalloons().push_back(balloon);
    for (int frame = 0; frame < 8 * 60; ++frame) {
      balloon->rigidbody2D->setVelocity({0.0f, speed});
      tube->OnUpdate(true);
      RunFrames(1);
    }
    EXPECT_EQ(tube->isSuccess, won);
    // The manager's list outlives the case, so the balloon has to be taken out before it is
    // destroyed; the next case would otherwise start with a dead entry.
    BalloonManager::instance->GetBalloons().clear();
    Destroy(tube->object());
    Destroy(balloon->object());
    RunFrames(1);
  }
}

TEST_F(Balloons, OnlyTheBallsMoreThanAQuarterAboveTheTubeAreLetGo) {
  const Ref<RopeTube> tube =
      Spawn("position: [0, 0.25]\ncomponents: [{RopeTube: {active: true, ropeType: TUBE, isMainRope: false}}]")
          ->GetComponent<RopeTube>();
  const Ref<Balloon> balloon = Released({0, 0}, 3.0f, 11);
  balloon->rigidbody2D->setKinematic(true);
  balloon->balloonSpawner->SpawnBalloons(balloon, tube);
  const size_t held = balloon->balloonSpawner->balls.size();
  size_t above = 0;
  // The tube stands at 0.25, so a quarter above it is a height of 0.5.
  for (const Ref<Balloon>& ball : balloon->balloonSpawner->balls) above += ball->position().y > 0.5f ? 1 : 0;
  // With no ball above the line, the checks below would pass without showing anything.
  ASSERT_GT(above, 0u);
  balloon->balloonSpawner->OnUpdate(false);
  // Called with false, the update lets go of nothing; the next call passes true and lets go of the
  // balls above the line.
  EXPECT_EQ(balloon->balloonSpawner->balls.size(), held);
  balloon->balloonSpawner->OnUpdate(true);
  EXPECT_EQ(balloon->balloonSpawner->balls.size(), held - above);
  for (const Ref<Balloon>& ball : balloon->balloonSpawner->balls) EXPECT_LE(ball->position().y, 0.5f);
}

TEST_F(Balloons, AFixedPoolHandsOutWhatItMadeAndNoMore) {
  const auto empty =
      Spawn("components: [{SplatPool: {m_template: balloons/Splat, m_size: 0}}]")->GetComponent<SplatPool>();
  // A pool of size 0 gives an empty handle rather than making an object on demand.
  EXPECT_FALSE(empty->Get());
  const auto pool =
      Spawn("components: [{SplatPool: {m_template: balloons/Splat, m_size: 2}}]")->GetComponent<SplatPool>();
  const Ref<Splat> first = pool->Get();
  const Ref<Splat> second = pool->Get();
  ASSERT_TRUE(first && second);
  // Objects are handed out switched off, so the caller has to activate them.
  EXPECT_FALSE(first->object()->activeSelf());
  EXPECT_FALSE(pool->Get());
  first->transform()->SetParent(nullptr);
  first->object()->SetActive(true);
  pool->ReturnObject(first);
  // ReturnObject undoes both changes made above, the parent and the active flag, so a caller may
  // move what it has borrowed.
  EXPECT_EQ(first->transform()->parent(), pool->transform());
  EXPECT_FALSE(first->object()->activeSelf());
  EXPECT_EQ(pool->Get(), first);
  // The returned object left the list of used ones and came back with the last Get, so it is
  // counted once.
  EXPECT_EQ(pool->m_usedList.size(), 2u);
}

}  // namespace
}  // namespace zeppit
