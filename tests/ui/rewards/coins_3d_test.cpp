/*
 * Takes coins through their whole life: laid out by level number, picked up by physics bodies,
 * popped from a pool and put back or destroyed. Pickups are counted by an ear on the collect-coin
 * event rather than on the coins, so the tests see what the rest of the game would hear. Most
 * checks let game time run first, because layouts and pools set themselves up in their first frame
 * and bodies need time to reach a coin. The tap pointer's blinking is checked at the end in the
 * same way.
 */
#include "ui/rewards/coins_3d.h"

#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/tutorial/tuto_shape.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_2d.h"
#include "support/runtime_test.h"
#include "ui/rewards/coin_spawners.h"
#include "ui/rewards/ui_confettis.h"

namespace zeppit {
namespace {

/// The shipped coins, laid by the layouts of the coins_3d overlay under the game's upward gravity, with an ear on
/// the collect-coin channel.
class Coins3D : public RuntimeTest {
 protected:
  Coins3D() : RuntimeTest("coins_3d") {
    // This turns only the 2D world upwards; the 3D bodies of the runner's test still fall.
    Physics2D::setGravity({0.0f, 9.81f});  // the game's: balloons rise
    // The ear stays inactive until its event and response are set, so it is complete when it is
    // switched on.
    const Ref<SceneObject> ear = Spawn("active: false");
    const auto listener = ear->AddComponent<LHGameEventListener>();
    listener->gameEvent = LoadResource<LHGameEvent>("events/CollectCoin");
    listener->response.Subscribe(ear, [this] { ++coins; });
    ear->SetActive(true);
  }

  // Finds a layout by its object's name, also while that layout is switched off, which most checks
  // here depend on.
  Ref<Coin3DSpawnable> Layout(const Ref<SceneObject>& root, const char* name) {
    return root->transform()->Find(name)->GetComponent<Coin3DSpawnable>();
  }

  // Raises of the collect-coin event from any coin in the scene. A coin that raised it twice would
  // count twice.
  int coins = 0;
};

TEST_F(Coins3D, TheLevelNumberChoosesOneLayoutAndLevelOneKeepsItsOwn) {
  const Ref<SceneObject> root = Spawn("template: coins/Layouts");
  const auto manager = root->GetComponent<Coin3DSpawnablManager>();
  RunFrames();
  for (const char* name : {"Row", "Column", "Pair"}) EXPECT_FALSE(Layout(root, name)->object()->activeSelf()) << name;

  manager->DOSPAWN(1);
  EXPECT_TRUE(Layout(root, "First")->object()->activeSelf());
  EXPECT_EQ(Layout(root, "First")->spawnedList.size(), 1u);
  for (const char* name : {"Row", "Column", "Pair"}) EXPECT_FALSE(Layout(root, name)->object()->activeSelf()) << name;

  // Level 7 of three layouts takes the second, and the first level's layout goes away.
  manager->DOSPAWN(7);
  EXPECT_FALSE(Layout(root, "First")->object()->activeSelf());
  EXPECT_FALSE(Layout(root, "Row")->object()->activeSelf());
  EXPECT_FALSE(Layout(root, "Pair")->object()->activeSelf());
  // 7 divided by 3 leaves 1, which counted from zero is the second of Row, Column and Pair.
  const Ref<Coin3DSpawnable> column = Layout(root, "Column");
  ASSERT_TRUE(column->object()->activeSelf());
  // An assertion that stops the test, since the loop below indexes the list.
  ASSERT_EQ(column->spawnedList.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Ref<Coin3D> coin = column->spawnedList[i];
    EXPECT_TRUE(coin->object()->activeInHierarchy());
    // The coins stand one unit apart, beginning one above the layout's origin: y is 1, then 2.
    EXPECT_EQ(coin->transform()->localPosition(), Vector3(0, static_cast<float>(i + 1), 0));
    EXPECT_EQ(coin->transform()->localScale(), Vector3(5));
  }
}

TEST_F(Coins3D, BalloonsRisingThroughAPairOfCoinsTakeEachCoinOnce) {
  const auto spot = Spawn("template: coins/Double")->GetComponent<Coin3DSelfSpawn>();
  RunFrames();
  // The spot lays its coins under itself as it starts.
  ASSERT_EQ(spot->transform()->childCount(), 2);
  const Ref<Coin3D> upper = spot->transform()->children()[0]->GetComponent<Coin3D>();
  const Ref<Coin3D> lower = spot->transform()->children()[1]->GetComponent<Coin3D>();
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(upper->transform()->localScale(), Vector3(5));
  EXPECT_NEAR(upper->transform()->position().y - lower->transform()->position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(upper->transform()->position().x, 2.0f, 1e-4f);

  // Something that is not a balloon goes through them and takes nothing.
  Spawn("{position: [2, 1], components: [Body2D], children: [{components: [{CircleCollider2D: {radius: 0.3}}]}]}");
  // From rest under 9.81 a body rises about 11 units in 1.5 s, well past both coins.
  RunSeconds(1.5);
  EXPECT_EQ(coins, 0);
  EXPECT_TRUE(upper->object()->activeSelf());

  // Two balloons one just behind the other: the first takes both coins, the second finds them gone.
  for (float y : {1.0f, 0.7f}) {
    // The layer is given to the child that holds the collider; the parent with the body names
    // none.
    Spawn(
        fmt::format("{{position: [2, {}], components: [Body2D], children: [{{layer: Balloon, components: "
                    "[{{CircleCollider2D: {{radius: 0.3}}}}]}}]}}",
                    y));
  }
  RunSeconds(1.5);
  // Two balloons cross two coins, so a coin that could be taken again would bring the count to
  // more than 2.
  EXPECT_EQ(coins, 2);
  EXPECT_FALSE(upper->object()->activeSelf());
  EXPECT_FALSE(lower->object()->activeSelf());
}

TEST_F(Coins3D, APoppedCoinRisesFallsAndGoesBackAndAConfettiBurstRemovesItselfOnceLanded) {
  Spawn("components: [{LHPoolManager: {coin3D_GFX: rewards/CoinPop, confettiPrefab: effects/ConfettiBurst}}]");
  RunFrames();
  // The pool is reached through a static pointer, which is checked here because everything below
  // goes through it.
  ASSERT_TRUE(LHPoolManager::instance);
  const Ref<PooledBehaviour> taken = LHPoolManager::instance->SpawnCoin3D({1, 2, 0}, Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(taken);
  const auto pop = taken->GetComponent<Coin3D_GFX>();
  ASSERT_TRUE(pop);
  Transform* look = taken->transform()->Find("Look");
  pop->Animate(0.1f);
  // No frame has run since Animate, so the call itself hides the look until the rise begins.
  EXPECT_EQ(look->localScale(), Vector3(0));
  // It shows as it starts to rise, tops out at 4 and shrinks on its way back down.
  RunSeconds(0.3);
  EXPECT_EQ(look->localScale(), Vector3(1));
  EXPECT_GT(look->localPosition().y, 1.0f);
  RunSeconds(0.25);
  // 0.55 s after Animate the coin is near its top of 4 and already shrinking.
  EXPECT_GT(look->localPosition().y, 3.5f);
  EXPECT_LT(look->localScale().x, 0.9f);
  RunSeconds(0.5);
  // The coin is switched off, not destroyed, because the pool will hand it out again. Its look
  // therefore has to be back at the origin and at full size for the next use.
  EXPECT_FALSE(taken->object()->activeSelf());
  EXPECT_EQ(look->localPosition(), kZero);
  EXPECT_EQ(look->localScale(), Vector3(1));

  const Ref<Transform> burst = LHPoolManager::instance->GetConfettis(nullptr, {0, 1, 0}, Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->GetComponent<Confettis>());
  EXPECT_EQ(burst->localScale(), Vector3(0.75f));
  RunSeconds(2);
  EXPECT_TRUE(burst);
  // The burst is still there after 2 s and gone after 16. Unlike the popped coin it is destroyed,
  // which is why the Ref tests false.
  RunSeconds(14);
  EXPECT_FALSE(burst);
}

TEST_F(Coins3D, ACoinWithABodyMeasuresItselfAndGoesForGoodWhenPicked) {
  const Ref<SceneObject> crate = Spawn("template: coins/Crate");
  // A second crate is needed because each of the two ways of picking ends with its crate
  // destroyed.
  const Ref<SceneObject> forced = Spawn("template: coins/Crate");
  RunFrames();
  const auto coin = crate->GetComponent<Coin3DPrefabWTF>();
  EXPECT_TRUE(coin->canOverlapp);
  EXPECT_FALSE(coin->isCollected);
  coin->DOBounds();
  EXPECT_NEAR(coin->bounds.x, 0.8f, 1e-4f);
  EXPECT_NEAR(coin->bounds.y, 0.8f, 1e-4f);
  // A null collision is enough: the pickup must not depend on what touched the coin.
  coin->DOCollisionEnterLogic(nullptr);
  EXPECT_TRUE(coin->isCollected);
  forced->GetComponent<Coin3DPrefabWTF>()->ForceOnPicked();
  // The crates go with this frame, so isCollected had to be read before it.
  RunFrames();
  EXPECT_FALSE(crate);
  EXPECT_FALSE(forced);
}

TEST_F(Coins3D, ARunnersCoinSpinsAndOnlyThePlayersLayerTakesIt) {
  const Ref<SceneObject> coin = Spawn("template: coins/Runner");
  Transform* face = coin->transform()->Find("Face");
  RunSeconds(0.125);
  // The spin may turn either way, so only the size of the angle counts.
  EXPECT_GT(std::abs(face->localEulerAngles().y), 10.0f);

  // Falling through it on another layer leaves it.
  Spawn("{layer: Collectible, position: [0, 1.5], components: [Body3D, {SphereCollider: {radius: 0.3}}]}");
  RunSeconds(1);
  EXPECT_EQ(coins, 0);
  EXPECT_TRUE(coin->activeSelf());
  // Two bodies fall one behind the other: the first takes the coin and the second finds it
  // switched off, so the count stays at 1.
  Spawn("{layer: 7, position: [0, 1.5], components: [Body3D, {SphereCollider: {radius: 0.3}}]}");
  Spawn("{layer: 7, position: [0, 2], components: [Body3D, {SphereCollider: {radius: 0.3}}]}");
  RunSeconds(1);
  EXPECT_EQ(coins, 1);
  EXPECT_FALSE(coin->activeSelf());
}

TEST_F(Coins3D, TheTapPointerBlinksBetweenItsHandsUntilItIsSwitchedOff) {
  const Ref<SceneObject> canvas = Spawn("rect: {}\ncomponents: [Canvas]\nchildren: [{template: hud/TapPointer}]");
  Transform* pointer = canvas->transform()->Find("TapPointer");
  const Ref<SceneObject> open = pointer->Find("Open")->object();
  const Ref<SceneObject> pressed = pointer->Find("Pressed")->object();
  // Until ShowTuto is called the open hand stays up, however long the pointer waits.
  RunSeconds(0.5);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(pressed->activeSelf());

  const auto container = pointer->GetComponent<TutoContainer>();
  container->ShowTuto();
  RunSeconds(0.2);
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(pressed->activeSelf());
  EXPECT_GT(pointer->localScale().x, 1.0f);
  // One full blink fits into 0.35 s: pressed at 0.2 s, open again by now.
  RunSeconds(0.15);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(pressed->activeSelf());

  container->setEnabled(false);
  // The hand showing at the switch-off is noted rather than assumed, and the wait after it is
  // longer than the full blink above.
  const bool openWhenStopped = open->activeSelf();
  RunSeconds(0.6);
  EXPECT_EQ(open->activeSelf(), openWhenStopped);
}

}  // namespace
}  // namespace zeppit
