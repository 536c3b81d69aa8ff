/*
 * Drives the base layer inside a running scene: each test spawns objects or calls a static entry
 * point, steps frames or seconds by hand, then reads the state left behind. The fixture runs on
 * the framework_kit content set, and some tests add templates of their own. Several subjects keep
 * static state, such as the log switch and the pool behind the spawners, so a test that flips a
 * global switch puts it back before it ends.
 */
#include "framework/base/layers.h"
#include "framework/base/lh_log.h"
#include "framework/base/records.h"
#include "framework/base/simulate_delta_time.h"
#include "framework/base/singleton.h"
#include "framework/base/spawnable.h"
#include "framework/base/static_coroutine.h"
#include "framework/pools/pooled_behaviour.h"
#include "platform/device/application.h"
#include "platform/render/effects/particle_system.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class BaseTypes : public RuntimeTest {
 protected:
  BaseTypes() : RuntimeTest("framework_kit") {}
};

class Lighthouse : public Singleton<Lighthouse> {};
REGISTER_TYPE(Lighthouse);
// A template instance has no plain name of its own, so it is registered under the one that the
// spawner test's YAML uses.
REGISTER_TYPE_AS("PebbleSpawner", Spawnable<PooledBehaviour>);

// Writes through a raw pointer after the wait, so the flag must outlive the routine.
Routine SetAfter(int frames, bool* done) {
  co_await Frames(frames);
  *done = true;
}

TEST_F(BaseTypes, ASingletonIsMadeOnceAndNeverAgain) {
  const Ref<Lighthouse> made = Lighthouse::Instance();
  EXPECT_EQ(made->name(), "~Lighthouse");
  EXPECT_TRUE(IsKeptAlive(made));
  EXPECT_EQ(Lighthouse::Instance(), made);
  DestroyNow(made->object());
  // Once destroyed, the singleton answers null instead of making a replacement.
  EXPECT_FALSE(Lighthouse::Instance());
}

TEST_F(BaseTypes, TheRoutineHostDiesWithItsFirstRoutineAndANewOneFollows) {
  bool shorter = false;
  bool longer = false;
  bool next = false;
  StaticCoroutine::DoCoroutine(SetAfter(2, &shorter));
  StaticCoroutine::DoCoroutine(SetAfter(9, &longer));
  // Twelve frames outlast both waits, 2 and 9, so a longer flag that is still false means its
  // routine was dropped with the host, not that it ran out of time.
  RunFrames(12);
  EXPECT_TRUE(shorter);
  EXPECT_FALSE(longer);

  // This host is dead before the second routine comes, but not yet destroyed.
  StaticCoroutine::DoCoroutine({});
  StaticCoroutine::DoCoroutine(SetAfter(3, &next));
  RunFrames(5);
  EXPECT_TRUE(next);
  EXPECT_FALSE(FindComponent<StaticCoroutine>());
}

TEST_F(BaseTypes, SpawnersLayTheirInstancesAndShareAPool) {
  Content::AddFile("templates/Pebble.yaml", "components: [PooledBehaviour]");
  const std::string yaml =
      "{position: [5, 0], components: [{PebbleSpawner: {prefab: Pebble, localPositions: [1, 2]}}]}";
  const auto first = Spawn(yaml)->GetComponent<Spawnable<PooledBehaviour>>();
  const auto second = Spawn(yaml)->GetComponent<Spawnable<PooledBehaviour>>();
  RunFrames();
  ASSERT_EQ(second->spawnedList.size(), 2u);
  // The lone number 2 in localPositions fills all three axes: (5, 0, 0) + (2, 2, 2) = (7, 2, 2).
  EXPECT_EQ(second->spawnedList[1]->position(), Vector3(7, 2, 2));
  // The first spawner alone is told of the reload, yet the second one's instance goes inactive,
  // which shows that they share one pool.
  first->MainSceneWillBeReloaded();
  EXPECT_FALSE(second->spawnedList[1]->object()->activeSelf());
}

TEST_F(BaseTypes, RealTimeParticlesGoOnWhileTheGameStandsStill) {
  Time::setScale(0);
  const Ref<SceneObject> effect = Spawn("template: kit/RealTimeSparks");
  RunSeconds(0.3);
  EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->particles().empty());
  // It counts from when it is switched on, not from the start of the run.
  effect->GetComponent<SimulateDeltaTime>()->setEnabled(true);
  // One frame must not yet bring out sparks; if the 0.3 seconds before the switch were counted,
  // they would appear here.
  RunFrames();
  EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->particles().empty());
  RunSeconds(0.3);
  EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->particles().empty());
}

TEST_F(BaseTypes, AStoredDictionaryPairsItsListsAsFarAsBothGo) {
  using Dictionary = ListSerializedDictionary<std::string, int>;
  // Pairs are a=1, b=2, a=3, and c has no value and is dropped. The repeated key keeps its first
  // place but takes the later value, hence [3,2].
  const auto read = FromJson<Dictionary>(R"({"keyData": ["a", "b", "a", "c"], "valueData": [1, 2, 3]})");
  EXPECT_EQ(ToJson(read.value()), R"({"keyData":["a","b"],"valueData":[3,2]})");
}

TEST_F(BaseTypes, StudioInformationIsSilentUnlessDebugging) {
  LHLog::Log("Shop", "quiet");
  LHLog::LogE("Shop", "loud");
  EXPECT_FALSE(Logged("quiet"));
  EXPECT_TRUE(Logged(" - LHFRUMO/Shop: loud"));
  // A debug build says more, as does the studio's own switch.
  Application::setDebugBuild(true);
  LHLog::Log("Shop", "debug build");
  Application::setDebugBuild(false);
  LHLog::DEBUG = true;
  LHLog::Log("Shop", "switched on");
  // The switch is static and would otherwise stay on for whatever runs next in the process.
  LHLog::DEBUG = false;
  EXPECT_TRUE(Logged(" - LHFRUMO/Shop: debug build") && Logged(" - LHFRUMO/Shop: switched on"));
}

TEST_F(BaseTypes, TheLayerConstantsMatchTheContent) {
  EXPECT_EQ(LayerByName("PlayArea"), LayersInt::GROUND);
  EXPECT_EQ(LayerByName("Balloon"), LayersInt::BALLOON);
  EXPECT_EQ(LayerByName("Wall"), LayersInt::WALL);
  EXPECT_EQ(LayerByName("Chain"), LayersInt::ROPE);
  EXPECT_EQ(LayerByName("Lock"), LayersInt::ROPE_BAR);
}

}  // namespace
}  // namespace zeppit
