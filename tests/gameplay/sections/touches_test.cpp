// What the pieces of a section do when a balloon runs into them, through the physics.
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/sections/box.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/path_object.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Touches : public RuntimeTest {
 protected:
  Touches() { LoadResource<Flags>("settings/Flags"); }

  /// A balloon below the origin, rising at it.
  Ref<Balloon> Rising(bool inflating, bool steel = false, bool old = false, Transform* parent = nullptr) {
    const Ref<Balloon> balloon = Spawn(R"(
layer: Balloon
position: [0, -2]
components: [{Body2D: {gravityScale: 0, velocity: [0, 6]}}, CircleCollider2D, {Balloon: {rigidbody2D: ., circleCollider2D: .}}])",
                                       parent)
                                     ->GetComponent<Balloon>();
    balloon->isInflating = inflating;
    balloon->IsSteelBalloon = steel;
    balloon->oldBall = old;
    return balloon;
  }
};

TEST_F(Touches, OnlyAGrowingBalloonKnocksABoxLoose) {
  for (const bool inflating : {true, false}) {
    const Ref<SceneObject> box = Spawn(R"(
layer: Box
components: [{Body2D: {gravityScale: 0}}, {BoxCollider2D: {size: [1, 1]}}, {Box: {shakeDuration: 0.2}}])");
    const Ref<Balloon> balloon = Rising(inflating);
    RunSeconds(0.6);
    EXPECT_EQ(box->GetComponent<Box>()->shakeEnabled, inflating);
    EXPECT_EQ(box->GetComponent<Body2D>()->isDynamic(), inflating);
    Destroy(box.get());
    Destroy(balloon->object());
    RunFrames();
  }
}

TEST_F(Touches, ABodyWakesForTheBalloonsOfTheSectionBeingPlayed) {
  // Whether the section is being played, whether the balloon is left over from one below, and what follows.
  const std::tuple<bool, bool, bool> cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& [played, old, wakes] : cases) {
    const Ref<SceneObject> section = Spawn(R"(
components: [Level]
children:
  - name: Crate
    layer: Wall
    components: [{Body2D: {type: Kinematic, gravityScale: 0}}, {BoxCollider2D: {size: [1, 1]}}, RigidbodyActivation])");
    section->GetComponent<Level>()->activated = played;
    const Ref<Balloon> balloon = Rising(false, false, old);
    RunSeconds(0.6);
    EXPECT_EQ(section->transform()->Find("Crate")->GetComponent<Body2D>()->isDynamic(), wakes) << played << old;
    Destroy(section.get());
    Destroy(balloon->object());
    RunFrames();
  }
}

TEST_F(Touches, AWallTellsTheBalloonThatRestsAgainstIt) {
  const Ref<SceneObject> wall = Spawn("layer: Wall\ncomponents: [{BoxCollider2D: {size: [4, 1]}}, Wall]");
  const Ref<Balloon> balloon = Rising(false);
  RunSeconds(0.5);
  ASSERT_EQ(balloon->colliders2D.size(), 1u);
  EXPECT_EQ(balloon->colliders2D[0], wall->GetComponent<Collider2D>());
  balloon->rigidbody2D->setVelocity({0, -6});
  RunSeconds(0.5);
  EXPECT_TRUE(balloon->colliders2D.empty());
}

TEST_F(Touches, EnemiesAndSawsPopOnlyAnInflatingBalloonThatIsNotSteel) {
  const std::string hazards[] = {
      R"(
components: [Level]
children:
  - name: Hazard
    layer: Enemy
    components: [{Body2D: {gravityScale: 0}}, {CircleCollider2D: {material: physics/Bouncy}}, Enemy])",
      R"(
children:
  - name: Hazard
    layer: Enemy
    components: [{Body2D: {gravityScale: 0}}, CircleCollider2D, {Saw: {gfx: .}}])"};
  // Inflating, steel, and whether it pops.
  const std::tuple<bool, bool, bool> cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  // The enemy holds still where it was put, so that the balloon runs into it.
  GlobalVariables::enemy_speed_current = 0;
  for (const std::string& hazard : hazards) {
    for (const auto& [inflating, steel, pops] : cases) {
      const Ref<SceneObject> root = Spawn(hazard);
      RunFrames();
      if (const Ref<PathObject> saw = root->GetInChildren<PathObject>()) saw->StartObject(false);
      const Ref<Balloon> balloon = Rising(inflating, steel);
      RunSeconds(0.6);
      EXPECT_EQ(!balloon || !balloon->object()->activeSelf(), pops) << hazard << inflating << steel;
      Destroy(root.get());
      if (balloon) Destroy(balloon->object());
      RunFrames();
    }
  }
}

}  // namespace
}  // namespace zeppit
