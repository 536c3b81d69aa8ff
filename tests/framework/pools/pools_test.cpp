/*
 * Exercises object pools through small templates added to the content at run time. PoolProbe
 * appends a plus when it is spawned and a minus when it is despawned to one shared string, which
 * shows the order in which a pool worked. Warmed registers a template, loads its original and
 * starts the pool's warm-up; tests then take and return instances and compare the number available
 * with the number made. Timed effects, a coin and particles cover instances that end by
 * themselves.
 */
#include "framework/pools/pooled_effects.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

std::string hooksRun;

class PoolProbe : public PooledBehaviour {
  void OnSpawned() override { hooksRun += '+'; }
  void OnDespawned() override { hooksRun += '-'; }
};
REGISTER_TYPE(PoolProbe);

class Pools : public RuntimeTest {
 protected:
  Pools() : RuntimeTest("framework_kit") {}
  Ref<PooledBehaviour> Warmed(const std::string& name, const std::string& components) {
    Content::AddFile("templates/" + name + ".yaml", "components: [" + components + "]");
    const Ref<PooledBehaviour> original = LoadResource<PooledBehaviour>(name);
    original->InitPool(nullptr);
    return original;
  }
  // Counts the idle instances only; those handed out are not in this list.
  static size_t Available(const PooledBehaviour* original) {
    return original->poolInstanceForPrefab->availableObjects.size();
  }
  static constexpr const char* kSpread =
      "{PoolProbe: {prepoolTotal: 5, numOfInstanceWithNoWait: 1, frameBetweenSpawn: 2}}";
};

TEST_F(Pools, WarmsOnceAndHandsOutTheLastReturnedFirst) {
  const Ref<PooledBehaviour> original = Warmed("Spark", "{PoolProbe: {prepoolTotal: 3}}");
  original->InitPool(SceneObject::Create("Elsewhere")->transform());
  // The warm-up spawns all its instances before it returns any, and the second InitPool adds
  // nothing.
  EXPECT_EQ(hooksRun, "+++---");
  EXPECT_EQ(original->poolInstanceForPrefab->name(), "Spark Pool");
  EXPECT_TRUE(IsKeptAlive(original->poolInstanceForPrefab));

  const Ref<PoolProbe> first = original->GetPooledInstance<PoolProbe>(Vector3(1, 2, 3));
  const Ref<PoolProbe> second = original->GetPooledInstance<PoolProbe>(FindObject("Elsewhere")->transform(), false);
  EXPECT_EQ(first->position(), Vector3(1, 2, 3));
  second->ReturnToPool();
  first->ReturnToPool();
  // The repeated return has to be ignored. Listed twice, the instance would make the count 4 and
  // could be handed to two users.
  first->ReturnToPool();
  // It was handed out under Elsewhere, so returning it also moves it back under the pool.
  EXPECT_EQ(second->transform()->parent(), original->poolInstanceForPrefab->transform());
  EXPECT_EQ(Available(original), 3u);
  // It went back last, so it comes out first.
  EXPECT_EQ(original->GetPooledInstance<PoolProbe>(), first);
  EXPECT_THROW(original->GetPooledInstance<LHParticleSystem>(), std::bad_cast);
  // One made straight into the pool runs no hook of its own.
  hooksRun.clear();
  original->poolInstanceForPrefab->DOInstantiate();
  EXPECT_EQ(hooksRun, "");
  // The new instance still counts towards the pool's total, on top of the three from the warm-up.
  EXPECT_EQ(original->poolInstanceForPrefab->allObjectCount, 4);
  EXPECT_EQ(original->GetPooledInstance<PoolProbe>()->transform()->parent(),
            original->poolInstanceForPrefab->transform());
}

TEST_F(Pools, ASpreadWarmUpWaitsBetweenTheLaterInstances) {
  Warmed("Spark", kSpread);
  // Three instances exist before the first frame, the fourth and fifth follow two frames apart,
  // and all five are despawned two frames after the last.
  for (const char* expected : {"+++", "++++", "+++++", "+++++-----"}) {
    EXPECT_EQ(hooksRun, expected);
    RunFrames(2);
  }
}

TEST_F(Pools, ADespawnDuringTheWarmUpListsNoInstanceTwiceAndStealsNoneInUse) {
  const Ref<PooledBehaviour> original = Warmed("Spark", kSpread);
  // The warm-up is still under way here and goes on during the ten frames below. Its closing
  // despawn must neither list the returned instances again nor take back the one in use.
  original->DespawnAll();
  const Ref<PoolProbe> inUse = original->GetPooledInstance<PoolProbe>();
  RunFrames(10);
  EXPECT_TRUE(inUse->object()->activeSelf());
  EXPECT_EQ(Available(original), original->GetAllObjects().size() - 1);
}

TEST_F(Pools, AWarmUpCutShortByAnotherLeavesNothingLyingAbout) {
  Warmed("Short", kSpread);
  // This warm-up starts while that of Short still has instances to make. Fifty instances at two
  // frames each take about 100 frames, so 120 let it finish.
  const Ref<PooledBehaviour> original = Warmed("Long", "{PoolProbe: {prepoolTotal: 50, frameBetweenSpawn: 2}}");
  RunFrames(120);
  EXPECT_EQ(Available(original), original->GetAllObjects().size());
}

TEST_F(Pools, DespawnAllForgetsTheDestroyedAndAStrayIsDestroyed) {
  const Ref<PooledBehaviour> original = Warmed("Spark", "PoolProbe");
  for (int i = 0; i < 3; ++i) original->GetPooledInstance<PoolProbe>();
  // One of the three is destroyed without the pool being told; DespawnAll has to drop it from the
  // count as well as from the list.
  DestroyNow(original->GetAllObjects()[1]->object());
  original->DespawnAll();
  EXPECT_EQ(original->poolInstanceForPrefab->allObjectCount, 2);
  EXPECT_EQ(Available(original), 2u);

  // A plain copy belongs to no pool, so returning it destroys it, and the reference reads as null
  // a frame later.
  const Ref<PooledBehaviour> stray = Instantiate(original);
  stray->ReturnToPool();
  RunFrames();
  EXPECT_FALSE(stray);
}

TEST_F(Pools, ATimedEffectReturnsInRealTimeUnlessItWentBackEarlier) {
  const Ref<PooledBehaviour> original = Warmed("Flash", "TimedFXPoolObject");
  Time::setScale(0);
  original->GetPooledInstance<TimedFXPoolObject>()->Init(nullptr, kUp, 0.2f)->ReturnToPool();
  // The same instance is handed out again. Had the 0.2 s timer of its first use survived, it would
  // be back in the pool by the check at 0.9 s.
  original->GetPooledInstance<TimedFXPoolObject>()->Init(nullptr, kUp, 1);
  RunSeconds(0.9);
  EXPECT_EQ(Available(original), 0u);
  RunSeconds(0.2);
  EXPECT_EQ(Available(original), 1u);
}

TEST_F(Pools, ACollectedCoinHopsAndShrinksAway) {
  const Ref<SceneObject> coin = Spawn("{template: kit/CollectedCoin, position: [0, 10]}");
  RunSeconds(0.3);
  // From its start at 10 the coin rises by 6, then settles 5 above the start as it shrinks to
  // nothing.
  EXPECT_NEAR(coin->transform()->localPosition().y, 16, 0.05);
  RunSeconds(0.35);
  EXPECT_NEAR(coin->transform()->localPosition().y, 15, 1e-3);
  EXPECT_EQ(coin->transform()->localScale(), kZero);
}

TEST_F(Pools, DeadParticlesReturnAfterEightFrames) {
  const auto original =
      Warmed("Dust", "{ParticleSystem: {playOnEnable: false}}, {LHParticleSystem: {particleSystem: .}}");
  original->GetPooledInstance<LHParticleSystem>();
  // The system does not play, so it is dead from the start: seven frames leave it out and the
  // eighth returns it.
  RunFrames(7);
  EXPECT_EQ(Available(original), 0u);
  RunFrames();
  EXPECT_EQ(Available(original), 1u);
}

}  // namespace
}  // namespace zeppit
