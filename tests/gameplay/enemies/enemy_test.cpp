/*
 * Checks how an enemy holds its speed, bounces, bursts when trapped, freezes and decides whether
 * to appear. The fixture loads the settings and sets the shared speed before a section is spawned.
 * Started then builds a walled section and runs frames, so the enemy is already moving when a test
 * gets it. Tests that need exact numbers call the step or the contact handler directly, while the
 * others let simulated time pass. Flags that matter to an enemy are set before it is spawned.
 */
#include "gameplay/enemies/enemy.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/wall.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

// The enemy does not step itself: FixedUpdateManager is given events/FixedUpdate, and the listener
// on the enemy passes that event to DoFixedUpdate. With no gravity, its speed comes from its own
// code and from collisions. The stuck wait of 1 second sets the timings used in the trap test.
constexpr const char* kSection = R"(
components: [Level]
children:
  - {name: Steps, components: [{FixedUpdateManager: {OnFixedUpdate: events/PlainFixedUpdate, OnFixedUpdateBool: events/FixedUpdate, gameIsStarted: values/GameHasStarted}}]}
  - name: Enemy
    layer: Enemy
    components:
      - Body2D: {gravityScale: 0, freezeRotation: true}
      - CircleCollider2D: {radius: 0.3, material: physics/Bouncy}
      - Enemy: {body: ./Body, stuckWaitBeforeDying: {GlobalFloat: {value: 1}}}
      - LHGameEventListenerBool: {event: events/FixedUpdate, response: [{call: Enemy.DoFixedUpdate}]}
    children:
      - {name: Body, scale: [0.5, 0.5, 0.25], components: [{MeshRenderer: {mesh: sphere}}]}
)";

class Enemies : public RuntimeTest {
 protected:
  Enemies() : flags(LoadResource<Flags>("settings/Flags")) {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->setCurrentLevel(4);
    LoadResource<GlobalVariables>("global_variables/GlobalVariables");
    flags->NUMBEROFMOVE_->value = false;
    // The speed is static and outlives a test, so the fixture sets it anew each time. The expected
    // speeds below rest on this 5.
    GlobalVariables::enemy_speed_current = 5;
  }

  /// A section with one enemy, and walls round the box of that half-width and half-height.
  Ref<Enemy> Started(float halfWidth = 3, float halfHeight = 6) {
    section = Spawn(kSection);
    const auto wall = [&](Vector2 at, Vector2 size) {
      // Each wall is a child of the section, so destroying the section removes the box as well.
      const Ref<SceneObject> made = Spawn(
          fmt::format("layer: Wall\nposition: [{}, {}]\ncomponents: [{{BoxCollider2D: {{size: [{}, {}]}}}}, Wall]",
                      at.x, at.y, size.x, size.y),
          section->transform());
      return made->GetComponent<Wall>();
    };
    // The walls are 1 thick and centred half a unit outside the box, so their inner faces lie
    // exactly on its edge: for a half-width of 3 the centre is at -3.5 and the face at -3. The
    // extra 2 in length closes the corners.
    wall({-halfWidth - 0.5f, 0}, {1, 2 * halfHeight + 2});
    wall({halfWidth + 0.5f, 0}, {1, 2 * halfHeight + 2});
    wall({0, -halfHeight - 0.5f}, {2 * halfWidth + 2, 1});
    wall({0, halfHeight + 0.5f}, {2 * halfWidth + 2, 1});
    RunFrames();
    return section->transform()->Find("Enemy")->GetComponent<Enemy>();
  }

  Ref<Flags> flags;
  Ref<SceneObject> section;
};

TEST_F(Enemies, TheyKeepTheSharedSpeedWhateverKnocksThem) {
  const Ref<Enemy> enemy = Started();
  EXPECT_TRUE(enemy->active);
  EXPECT_NEAR(Length(enemy->rigidbody2d->velocity()), 5.0f, 1e-4f);
  // Each fixed step makes up a quarter of the gap to the wanted speed; too fast is cut at once.
  const std::tuple<float, float, float> cases[] = {{8, 1, 5}, {2, 1, 2.75f}, {5, 0.5f, 4.375f}, {0, 1, 0}};
  // From 2 the gap to 5 is 3, and a quarter of it gives 2.75. At ratio 0.5 the wanted speed is
  // 2.5, so 5 eases down to 4.375; only a speed above the full shared 5 is cut at once, as 8 is. A
  // body at rest has no heading to speed up along, so it stays at 0.
  for (const auto& [speed, ratio, after] : cases) {
    enemy->UpdateSpeedRatio(ratio, 0);
    enemy->rigidbody2d->setVelocity({0, speed});
    enemy->DoFixedUpdate(true);
    EXPECT_NEAR(enemy->rigidbody2d->velocity().y, after, 1e-4f) << speed << " " << ratio;
  }
}

TEST_F(Enemies, TheyNeverLeaveASquareWallTooCloseToItsNormal) {
  const Ref<Enemy> enemy = Started();
  const Ref<SceneObject> square = Spawn("layer: Wall\ncomponents: [{BoxCollider2D: {size: [1, 1]}}, Wall]");
  const Ref<SceneObject> round =
      Spawn("layer: Wall\ncomponents: [{CircleCollider2D: {radius: 1}}, {Wall: {wallType: ROUND}}]");
  // From the wall's normal, straight up: the heading after the bounce, and the least and most of the way out.
  const std::tuple<SceneObject*, float, float, float> cases[] = {{square.get(), 10, 15, 25},
                                                                 {square.get(), -10, -25, -15},
                                                                 {square.get(), 0, 15, 15},
                                                                 {square.get(), 40, 40, 40},
                                                                 {round.get(), 10, 10, 10}};
  for (const auto& [wall, heading, least, most] : cases) {
    // The turn away from the normal is partly random: a heading of 10 may leave anywhere from 15
    // to 25. Twenty draws test the whole range, and the velocity is set again each time because
    // the bounce rewrites it.
    for (int draw = 0; draw < 20; ++draw) {
      enemy->rigidbody2d->setVelocity(RotatedBy({0, 4}, heading));
      const ContactPoint2D point{{0, 0}, {0, 1}};
      const Contact2D contact{enemy->circleCollider2D.get(), wall->GetComponent<Collider2D>().get(), {&point, 1}};
      // The contact is built by hand and passed straight to the listener, so no physics step can
      // alter the heading first.
      static_cast<ContactListener2D&>(*enemy).OnContactBegin(contact);
      const float out = SignedAngle({0, 1}, enemy->rigidbody2d->velocity());
      EXPECT_GE(out, least - 1e-3f) << heading;
      EXPECT_LE(out, most + 1e-3f) << heading;
      // A bounce changes only the direction. The speed stays at 4, not the shared 5, since no
      // fixed step runs in between.
      EXPECT_NEAR(Length(enemy->rigidbody2d->velocity()), 4.0f, 1e-4f);
    }
  }
}

TEST_F(Enemies, OneTrappedInASmallBoxSwellsAndBurstsUnlessTheFlagIsOff) {
  for (const bool bursts : {true, false}) {
    flags->DESTROYENNEMY_->value = bursts;
    // With a radius of 0.3 in a box of half-size 0.8, the enemy can move only 0.5 either way from
    // the centre.
    const Ref<Enemy> enemy = Started(0.8f, 0.8f);
    const Ref<Transform> body = section->transform()->Find("Enemy/Body");
    RunSeconds(0.7);
    EXPECT_TRUE(enemy->object()->activeSelf());
    // At 0.7 s the one-second wait is not over, so the enemy is still alive, but its body has
    // already swollen past its normal 0.5 if it is going to burst.
    EXPECT_EQ(body->localScale().x > 0.55f, bursts);
    // This brings the total to 2.2 s, well past the wait, so an enemy that is still there will not
    // burst.
    RunSeconds(1.5);
    EXPECT_EQ(enemy->object()->activeSelf(), !bursts);
    EXPECT_EQ(enemy->active, !bursts);
    if (!bursts) EXPECT_EQ(body->localScale(), Vector3(0.5f, 0.5f, 0.25f));
    // Removes this section before the next pass builds another in the same place.
    Destroy(section.get());
  }
}

TEST_F(Enemies, OneRoamingFreelyNeverBursts) {
  flags->DESTROYENNEMY_->value = true;
  const Ref<Enemy> enemy = Started();
  // Six times the stuck wait, so a wrongly running countdown would have ended.
  RunSeconds(6);
  EXPECT_TRUE(enemy->active);
}

TEST_F(Enemies, AThawedEnemySetsOffAnewButARevivedOneCarriesOn) {
  const Ref<Enemy> enemy = Started();
  enemy->rigidbody2d->setVelocity({3, 4});
  enemy->PauseEnemy(true, true);
  EXPECT_FALSE(enemy->active);
  EXPECT_TRUE(enemy->rigidbody2d->isKinematic());
  EXPECT_TRUE(enemy->GetComponent<Wall>());
  // A step would normally push the speed towards 5; a frozen enemy must ignore it.
  enemy->DoFixedUpdate(true);
  EXPECT_EQ(enemy->rigidbody2d->velocity(), kZero2);
  enemy->PauseEnemy(false, false);
  RunFrames();
  EXPECT_TRUE(enemy->active);
  EXPECT_FALSE(enemy->GetComponent<Wall>());
  // Only the speed is checked, because a thawed enemy picks a new heading instead of going back to
  // (3, 4).
  EXPECT_NEAR(Length(enemy->rigidbody2d->velocity()), 5.0f, 1e-3f);

  enemy->rigidbody2d->setVelocity({3, -4});
  const Vector3 stoppedAt = enemy->transform()->position();
  enemy->StopEnemy();
  enemy->RestartEnemy();
  EXPECT_TRUE(enemy->active);
  // A stop and restart gives back the exact velocity and place, unlike a thaw.
  EXPECT_EQ(enemy->rigidbody2d->velocity(), Vector2(3, -4));
  EXPECT_EQ(enemy->transform()->position(), stoppedAt);
}

TEST_F(Enemies, SomeWaitForLaterLoopsOrTheFirstLevelsReveal) {
  const Ref<LevelManager> levels = LoadResource<LevelManager>("level_lists/LevelManager");
  levels->INIT_LEVEL_MANAGER("LEVEL_LIST_BOSS");
  levels->_bonusLevelsPath.clear();
  // With seven levels in the list and the player on level 4, the first loop is not finished, so an
  // enemy that asks for one loop must not appear.
  levels->_levelsPath.assign(7, "r");
  const Ref<Enemy> early = Spawn(kSection)->transform()->Find("Enemy")->GetComponent<Enemy>();
  // Set after the spawn but before any frame runs, so the enemy sees it when it starts.
  early->minimumLevelLoops = 1;
  RunFrames(2);
  // This enemy is destroyed, so its reference turns empty. The one hidden for the first level
  // below is only inactive and can still be read.
  EXPECT_FALSE(early);

  flags->EASIER_ONBOARDING_->value = true;
  CurrentLevel::instance()->setCurrentLevel(1);
  const Ref<Enemy> hidden = Spawn(kSection)->transform()->Find("Enemy")->GetComponent<Enemy>();
  RunFrames();
  EXPECT_FALSE(hidden->object()->activeSelf());
  EXPECT_FALSE(hidden->active);
}

}  // namespace
}  // namespace zeppit
