/*
 * Exercises the obstacles of a section: doors, loop-bound walls, buttons with their gate, shaking
 * piles and the blocker between sections. They are spawned from inline YAML and driven through the
 * calls they answer to in play, such as OnLevelCompleted, ActivateLevel, DoLateUpdate and
 * OnButtonPress, and the timed parts are then run out. What recurs is the change of body type: a
 * kinematic body is held in place, and a dynamic one has been let go.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/level_manager.h"
#include "gameplay/sections/box.h"
#include "gameplay/sections/button_3d.h"
#include "gameplay/sections/disable_after_transition.h"
#include "gameplay/sections/door.h"
#include "gameplay/sections/level.h"
#include "platform/physics/joint_2d.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Obstacles : public RuntimeTest {
 protected:
  Obstacles() : flags(LoadResource<Flags>("settings/Flags")) {}
  Ref<Flags> flags;
};

TEST_F(Obstacles, ADoorLetsGoDropsAndShrinksAwayOnAWin) {
  // Both passes must end the same way; only the sign of the gravity scale differs, so that the
  // door falls whichever way gravity points.
  for (const bool inverted : {false, true}) {
    flags->INVERSION_->value = inverted;
    const Ref<SceneObject> door = Spawn(R"(
components:
  - Body2D: {type: Kinematic, gravityScale: 0}
  - BoxCollider2D: {size: [2, 0.4]}
  - HingeJoint2D
  - Door: {rigidbody: ., joint: .})");
    RunFrames();
    // The second argument tells a win from a loss, and a loss must leave the door held.
    door->GetComponent<Door>()->OnLevelCompleted(3, false, 0);
    EXPECT_TRUE(door->GetComponent<Body2D>()->isKinematic());
    door->GetComponent<Door>()->OnLevelCompleted(3, true, 0);
    EXPECT_TRUE(door->GetComponent<Body2D>()->isDynamic());
    EXPECT_EQ(door->GetComponent<Body2D>()->gravityScale(), inverted ? 1.0f : -1.0f);
    EXPECT_FALSE(door->GetComponent<HingeJoint2D>()->enabled());
    RunSeconds(2.5);
    // 0.875 is 1 - 0.5³, which fits a cubic ease-in over five seconds seen at half time: it
    // shrinks slowly first and fast at the end.
    EXPECT_NEAR(door->transform()->localScale().x, 0.875f, 0.01f);
    RunSeconds(2.6);
    // A Ref tests false once its object is destroyed, so this checks removal and not just hiding.
    EXPECT_FALSE(door) << inverted;
  }
}

TEST_F(Obstacles, DoorsAndWallsWaitForTheirLoopCount) {
  const Ref<LevelManager> levels = LoadResource<LevelManager>("level_lists/LevelManager");
  levels->INIT_LEVEL_MANAGER("LEVEL_LIST_BOSS");
  // The lists are replaced by four regular levels and nothing else, which keeps the loop count
  // below the minimum of 1 that the door and the first wall ask for.
  levels->_tutoLevelsPath.clear();
  levels->_bonusLevelsPath.clear();
  levels->_levelsPath.assign(4, "r");
  const Ref<SceneObject> section = Spawn(R"(
components: [Level]
children:
  - {name: Door, components: [{Door: {minimumLevelLoops: 1}}]}
  - {name: Wall, components: [{Wall: {minimumLevelLoops: 1}}]}
  - {name: Always, components: [Wall]})");
  // The removal is looked for after frames have run, once the obstacles have been started.
  RunFrames(2);
  EXPECT_FALSE(section->transform()->Find("Door"));
  EXPECT_FALSE(section->transform()->Find("Wall"));
  EXPECT_TRUE(section->transform()->Find("Always"));
}

// The button's plunger rests at 0.5, clicks below the switch height of -0.3 and can go no lower
// than -0.5. Its press travels over the events/Button3D channel to the listener on the gate, which
// needs both ids, 1 and 2, before it opens.
constexpr const char* kButtonAndDoor = R"(
components: [Level]
children:
  - name: Button
    components:
      - Button3D:
          {minPos: ./Low, maxPos: ./High, switchPos: ./Switch, button3D: ./Plunger, buttonRB: ./Plunger, buttonGFX: ./Cap,
           ButtonID: 1, button3DEvent: events/Button3D, renderer: ./Cap, buttonMaterial: {Material: {_Color: sun}},
           buttonSwitchMaterial: {Material: {_Color: [0, 1, 0, 1]}}}
    children:
      - {name: Low, position: [0, -0.5]}
      - {name: High, position: [0, 0.5]}
      - {name: Switch, position: [0, -0.3]}
      - {name: Plunger, position: [0, 0.5], components: [{Body2D: {gravityScale: 0}}]}
      - {name: Cap, components: [{MeshRenderer: {mesh: cube}}]}
  - name: Gate
    components:
      - Button3DDoor: {leftDoor: ./Left, leftOpenPos: ./LeftOpen, doorID: [1, 2], speed: 0.5}
      - LHGameEventListenerIntBool: {event: events/Button3D, response: [{call: Button3DDoor.OnButtonPress}]}
    children:
      - {name: Left}
      - {name: LeftOpen, position: [-2, 0]}
)";

TEST_F(Obstacles, AButtonClicksOnceAndAGateOpensOnceAllItsButtonsAreIn) {
  // Activating a section also starts its bar locks.
  const Ref<SceneObject> root = Spawn(kButtonAndDoor);
  const Ref<Level> section = root->GetComponent<Level>();
  const auto button = root->transform()->Find("Button")->GetComponent<Button3D>();
  const auto gate = root->transform()->Find("Gate")->GetComponent<Button3DDoor>();
  const Ref<Transform> plunger = root->transform()->Find("Button/Plunger");
  EXPECT_TRUE(plunger->GetComponent<Body2D>()->isKinematic());

  // While another section is played, presses count for nothing.
  gate->OnButtonPress(2, true);
  // Activation lets the plunger go: it was kinematic until now and becomes dynamic, so that it can
  // be pushed down.
  section->ActivateLevel();
  EXPECT_TRUE(plunger->GetComponent<Body2D>()->isDynamic());
  // At -0.2 the plunger is still above the switch at -0.3, so the button must stay active.
  plunger->setLocalPosition({0, -0.2f, 0});
  button->DoLateUpdate(true);
  EXPECT_TRUE(button->active);
  plunger->setLocalPosition({0, -0.9f, 0});
  button->DoLateUpdate(true);
  EXPECT_FALSE(button->active);
  EXPECT_TRUE(plunger->GetComponent<Body2D>()->isKinematic());
  // The plunger was pushed to -0.9 but is put back at its lower limit and frozen there.
  EXPECT_EQ(plunger->localPosition(), Vector3(0, -0.5f, 0));
  EXPECT_EQ(root->transform()->Find("Button/Cap")->GetComponent<Renderer>()->sharedMaterial()->color(),
            Color(0, 1, 0, 1));
  // Button 1 is in by now. Had the early press of 2 been counted, the gate would be open already.
  EXPECT_FALSE(gate->opened);

  // No button with id 2 exists in this section, so its press is made by hand.
  gate->OnButtonPress(2, false);
  EXPECT_TRUE(gate->opened);
  // The leaf has to travel 2 units and arrives within 0.6 s, so the speed of 0.5 acts as a
  // duration; at half a unit per second it would need 4 s.
  RunSeconds(0.6);
  EXPECT_LT(Distance(root->transform()->Find("Gate/Left")->position(), {-2, 0, 0}), 1e-4f);

  // Down for good: later pushes change nothing.
  plunger->setLocalPosition({0, -0.9f, 0});
  button->DoLateUpdate(true);
  EXPECT_EQ(plunger->localPosition(), Vector3(0, -0.9f, 0));
}

// Six boxes stand in a row, one unit apart, so the order in which the shake reaches them can be
// counted.
TEST_F(Obstacles, AShakeSpreadsThroughAPileTwoBoxesAtATime) {
  const Ref<SceneObject> pile = Spawn(R"(
components: [Pile]
children:
  - {name: B0, components: [{Body2D: {gravityScale: 0}}, Box]}
  - {name: B1, position: [1, 0], components: [{Body2D: {gravityScale: 0}}, Box]}
  - {name: B2, position: [2, 0], components: [{Body2D: {gravityScale: 0}}, Box]}
  - {name: B3, position: [3, 0], components: [{Body2D: {gravityScale: 0}}, Box]}
  - {name: B4, position: [4, 0], components: [{Body2D: {gravityScale: 0}}, Box]}
  - {name: B5, position: [5, 0], components: [{Body2D: {gravityScale: 0}}, Box]})");
  std::vector<Ref<Box>> boxes = pile->transform()->GetAllInChildren<Box>();
  const auto shaken = [&] {
    return std::ranges::count_if(boxes, [](const Ref<Box>& box) { return box->shakeEnabled; });
  };
  // Boxes of a pile are held in place until a shake lets them go.
  EXPECT_TRUE(boxes[3]->rigidbody2D->isKinematic());
  // As a growing balloon touching the first would.
  boxes[0]->Shake(true);
  pile->GetComponent<Pile>()->Activate(boxes[0].get());
  pile->GetComponent<Pile>()->Activate(boxes[0].get());
  EXPECT_EQ(shaken(), 1);
  // Each tenth of a second adds two boxes: 1 + 2 = 3, then 5, then the one that is left makes 6.
  // The second Activate must not start another spread, or the counts would run ahead. The first
  // step has a margin of 0.01 s so that the checks fall between two waves.
  const std::pair<double, int> steps[] = {{0.11, 3}, {0.1, 5}, {0.1, 6}};
  for (const auto& [seconds, count] : steps) {
    RunSeconds(seconds);
    EXPECT_EQ(shaken(), count);
  }
  // Becoming dynamic comes some time after the shake, so the last boxes need this extra wait.
  RunSeconds(0.5);
  EXPECT_TRUE(std::ranges::all_of(boxes, [](const Ref<Box>& box) { return box->rigidbody2D->isDynamic(); }));
}

TEST_F(Obstacles, AWinShakesLooseEveryBoxOfAPile) {
  // The boxes stand 3 units apart, and the win must free the second one directly, with no spread
  // from a neighbour.
  const Ref<SceneObject> pile = Spawn(R"(
components: [Pile]
children:
  - {name: B0, components: [{Body2D: {gravityScale: 0}}, {Box: {destroyTimer: 1}}]}
  - {name: B1, position: [3, 0], components: [{Body2D: {gravityScale: 0}}, {Box: {destroyTimer: 1}}]})");
  pile->GetComponent<Pile>()->OnLevelCompleted(1, false, 0);
  EXPECT_TRUE(pile->transform()->child(0)->GetComponent<Body2D>()->isKinematic());
  pile->GetComponent<Pile>()->OnLevelCompleted(1, true, 0);
  EXPECT_TRUE(pile->transform()->child(1)->GetComponent<Body2D>()->isDynamic());
  // Loose, each shrinks away within a second and over five.
  RunSeconds(6.2);
  // The longest wait is 1 + 5 = 6 s, so after 6.2 s both boxes have left the pile.
  EXPECT_EQ(pile->transform()->childCount(), 0);
}

TEST_F(Obstacles, AClearedSectionsBlockerStepsAside) {
  const Ref<SceneObject> blocker = Spawn(R"(
components: [DisableAfterTransition]
children:
  - {name: A, components: [{BoxCollider2D: {size: [1, 1]}}]}
  - {name: B, components: [{CircleCollider2D: {radius: 1}}]})");
  RunFrames();
  blocker->GetComponent<DisableAfterTransition>()->Disable();
  // Includes inactive objects, so a collider that was merely hidden with its object but left
  // enabled would still be caught.
  for (const Ref<Collider2D>& collider : blocker->transform()->GetAllInChildren<Collider2D>(Inactive::Include)) {
    EXPECT_FALSE(collider->enabled());
  }
  RunSeconds(0.5);
  // The colliders go off at once, but the shrinking takes time: after half a second the blocker is
  // a little over half its size and still active.
  EXPECT_NEAR(blocker->transform()->localScale().x, 0.55f, 0.02f);
  EXPECT_TRUE(blocker->activeSelf());
  // 1.1 s in total are enough for the shrink to finish. The blocker is then deactivated, not
  // destroyed, so it can still be queried.
  RunSeconds(0.6);
  EXPECT_FALSE(blocker->activeSelf());
}

}  // namespace
}  // namespace zeppit
