/*
 * Drives an Animator built from YAML through whole frames and checks its state, pose and event
 * count after each stretch. The fixture spawns a chest whose states, transitions and events the
 * tests share, with a counter that those events call by name. Sixty frames make a second, so the
 * frame counts below are times on a clip. The last test checks IdleMotion in the same way, as a
 * motion laid over an object's own transform.
 */
#include "platform/animation/animator.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

constexpr float kClose = 1e-3f;

// Describe makes Count callable from YAML as EventCounter.Count, which is how the states below
// reach it.
class EventCounter : public Component {
 public:
  static void Describe(Type<EventCounter>& type) { type.Operation("Count", &EventCounter::Count); }
  void Count() { ++count; }
  int count = 0;
};
REGISTER_TYPE(EventCounter);

struct AnimatorTest : RuntimeTest {
  Ref<SceneObject> chest = Spawn(R"(
components:
  - EventCounter
  - Animator:
      states:
        Show: {next: Idle, keys: {scale: {0: 0, 0.5 Linear: 1}}}
        Idle: {}
        Giggle: {loop: true, length: 0.5, events: {0: [{call: EventCounter.Count}]}, keys: {position.y: {0: 0, 0.25: 2, 0.5: 0}}}
        Press: {blend: 0.5, keys: {scale: {0: 0.6}}}
        Vanish: {events: {0.1: [{call: SceneObject.SetActive, args: [false]}], 0.101: [{call: EventCounter.Count}]}}
        Open:
          keys:
            Lid:rotation: {0: 0, 1: 400, ease: Linear}
            Lid:SpriteRenderer.color.a: {0: 1, 1 InQuad: 0}
            Lid:SpriteRenderer.sprite: {0: art/effects/dot, 0.4: art/effects/star}
            Lid:active: {0: true, 0.9: false}
          events: {1: [{call: EventCounter.Count}]}
      transitions:
        - {from: [Idle], to: Open, trigger: Open}
        - {from: [Idle], to: Giggle, when: Loop}
        - {from: [Giggle], to: Idle, unless: Loop, atEnd: true}
children:
  - {name: Lid, components: [{SpriteRenderer: {color: [1, 0, 0, 1]}}]}
)");
  // Members are initialised in the order they are declared, so chest has to stay above these three
  // lookups.
  Ref<Animator> animator = chest->GetComponent<Animator>();
  Ref<SpriteRenderer> lid = chest->GetInChildren<SpriteRenderer>();
  Ref<EventCounter> events = chest->GetComponent<EventCounter>();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionUnlessItIsReset) {
  animator->SetTrigger("Open");
  RunFrames(15);
  EXPECT_EQ(animator->state(), "Show");
  EXPECT_NEAR(chest->transform()->localScale().x, 0.5f, kClose);
  // Show ends at 0.5 s and hands over to Idle, where the waiting trigger is taken up. Open then
  // needs 1 s to reach its last event, well within these 200 frames.
  RunFrames(200);
  EXPECT_EQ(animator->state(), "Open");
  EXPECT_EQ(events->count, 1);
  EXPECT_FALSE(lid->object()->activeSelf());

  // No transition uses a trigger called Show, yet the state of that name starts again. It is back
  // in Idle after 0.5 s and would go on to Open if that trigger were still set.
  animator->SetTrigger("Show");
  animator->SetTrigger("Open");
  animator->ResetTrigger("Open");
  RunFrames(60);
  EXPECT_EQ(animator->state(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsALoopWhoseEventsFireEveryLap) {
  animator->SetBool("Loop", true);
  animator->Play("Idle");
  // Seventy frames are 1.17 s, so laps of 0.5 s begin at 0, 0.5 and 1 and the event at 0 fires
  // three times. Five more frames reach 0.25 s of the third lap, where y is 2. Clearing the bool
  // does not cut that lap short, because the way out is marked atEnd.
  RunFrames(70);
  animator->SetBool("Loop", false);
  RunFrames(5);
  EXPECT_EQ(events->count, 3);
  EXPECT_NEAR(chest->transform()->localPosition().y, 2, kClose);
  RunFrames(30);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(chest->transform()->localPosition().y, 0);
}

TEST_F(AnimatorTest, PlayingAtATimeWithNoSpeedFreezesThatPose) {
  animator->speed = 0;
  animator->Play("Open", 0.5f);
  animator->Advance(1);
  RunFrames(10);
  // Half of 400 is 200, so the turn is taken as written and not shortened to 40. InQuad has
  // covered 0.25 at half time, which leaves an alpha of 0.75, and the star holds from 0.4 on.
  EXPECT_NEAR(lid->transform()->localEulerAngles().z, 200, 0.01f);
  EXPECT_EQ(lid->color(), Color(1, 0, 0, 0.75f));
  EXPECT_EQ(lid->sprite, LoadAsset<Sprite>("art/effects/star"));

  animator->FindClip("Open")->Sample(*chest->transform(), 0.1f);
  EXPECT_EQ(lid->sprite, LoadAsset<Sprite>("art/effects/dot"));
}

TEST_F(AnimatorTest, ABlendStartsFromThePoseBeforeAndAFinishedClipLetsGo) {
  RunFrames(40);
  animator->SetTrigger("Press");
  RunFrames(15);
  // Halfway through the blend of 0.5 s the scale has gone three quarters of the way from 1 to 0.6,
  // so the blend slows towards its end; a linear one would give 0.8.
  EXPECT_NEAR(chest->transform()->localScale().x, 0.7f, kClose);
  RunFrames(30);
  EXPECT_EQ(chest->transform()->localScale(), Vector3(0.6f));
  chest->transform()->setLocalScale(kOne);
  RunFrames(1);
  EXPECT_EQ(chest->transform()->localScale(), kOne);
}

TEST_F(AnimatorTest, AnEventMaySwitchItOffAndItStartsAfresh) {
  animator->Play("Vanish");
  // One step passes both events, at 0.1 and 0.101. The first switches the object off, and the
  // second must then not fire.
  animator->Advance(1);
  EXPECT_EQ(events->count, 0);
  chest->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(animator->state(), "Show");
}

TEST_F(AnimatorTest, ACopyCallsItsOwnComponents) {
  const Ref<Animator> copy = Instantiate(animator);
  copy->Play("Open");
  copy->Advance(2);
  EXPECT_EQ(copy->GetComponent<EventCounter>()->count, 1);
  EXPECT_EQ(events->count, 0);
}

TEST_F(AnimatorTest, BrokenTracksGetASentence) {
  // The expected words are not contained in the misspelt input, so a message that merely repeats
  // the input would not pass.
  const std::pair<std::string, std::string> cases[] = {
      {"scal: {0: 1}", "scale"},           {"SpriteRenderer.colour: {0: ink}", "color"},
      {"pos.z: {0: 1}", "no part"},        {"scale: {1: 1, 0: 2}", "in order"},
      {"scale: {0 OutBak: 1}", "OutBack"}, {"scale: {}", "at least one key"}};
  for (const auto& [track, sentence] : cases) {
    const auto spawn = [&] { Spawn("components: [{Animator: {states: {A: {keys: {" + track + "}}}}}]"); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(testing::HasSubstr(sentence)));
  }
}

using IdleMotionTest = RuntimeTest;

TEST_F(IdleMotionTest, PopsInEachTimeFollowsAMoveAndLeavesNoTrace) {
  const Ref<SceneObject> star =
      Spawn("{scale: 2, components: [{IdleMotion: {popIn: 0.2, bob: [0, 1], sway: 10, period: 1}}]}");
  const Ref<Transform> transform = star->transform();
  for (const float y : {0.0f, 5.0f}) {
    star->SetActive(true);
    RunFrames(1);
    EXPECT_LT(transform->localScale().x, 1);
    transform->setLocalPosition({0, y, 0});
    // With the frame before, this makes 0.25 s: popIn is over, and a quarter of the period puts
    // bob and sway at their peaks of 1 and 10. The position set in mid-motion has become the new
    // base.
    RunFrames(14);
    EXPECT_EQ(transform->localScale(), Vector3(2));
    EXPECT_NEAR(transform->localPosition().y, y + 1, kClose);
    EXPECT_NEAR(transform->localEulerAngles().z, 10, 0.01f);
    // Switching off in the middle of a fresh popIn must give back the resting scale, position and
    // rotation, or the second pass would start from a displaced pose.
    star->SetActive(false);
    star->SetActive(true);
    RunFrames(2);
    star->SetActive(false);
    EXPECT_EQ(transform->localScale(), Vector3(2));
    EXPECT_EQ(transform->localPosition(), Vector3(0, y, 0));
    EXPECT_TRUE(Near(transform->localRotation(), kIdentity));
  }
}

}  // namespace
}  // namespace platform
