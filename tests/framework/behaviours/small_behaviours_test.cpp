/*
 * Spawns small components one at a time from inline YAML or templates and checks how they start,
 * how they end and what they restore when cut short. Time moves only through RunFrames, RunSeconds
 * or a direct call to a fixed update, so an expectation placed right after a call tests its
 * immediate effect. The SmallBehaviours tests use the default content, while ContentBehaviours
 * loads a set with templates of its own. The hand cursor tests share one YAML description and
 * differ in the build they pretend to be.
 */
#include "framework/behaviours/small_behaviours.h"
#include "framework/behaviours/hand_cursor.h"
#include "framework/behaviours/ui_buttons.h"
#include "framework/values/global_values.h"
#include "framework/values/preference_arrays.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using SmallBehaviours = RuntimeTest;

TEST_F(SmallBehaviours, ASquashedButtonEndsWholeAndAnsweringHoweverTheSquashEnds) {
  const Ref<SceneObject> object = Spawn(R"(
name: Squashy
scale: [2, 2, 2]
rect: {size: [100, 100]}
components: [{Image: {}}, {Button: {}}, {ButtonAnimation: {}}])");
  const Ref<Button> button = object->GetComponent<Button>();
  const Ref<ButtonAnimation> squash = object->GetComponent<ButtonAnimation>();
  // Both halves matter: a squash that ends badly can leave the button shrunken or leave it
  // refusing clicks. The authored scale is 2, so a reset to 1 would fail too.
  const auto whole = [&] { return object->transform()->localScale() == Vector3(2) && button->interactable(); };

  button->Click();
  RunSeconds(0.05);
  EXPECT_FALSE(button->interactable());
  EXPECT_LT(object->transform()->localScale().x, 2);
  // Called directly because the button is not interactable in mid-squash.
  squash->OnClicked();  // a second click restarts from where the first one was
  // This is 0.15 seconds after the first click but 0.1 after the restart, and the squash is still
  // running. The next 0.15 brings the restarted one to 0.25, by which time it has ended.
  RunSeconds(0.1);
  EXPECT_TRUE(squash->squashing());
  RunSeconds(0.15);
  EXPECT_TRUE(whole());

  // Cut short: by a sweep of every animation, and by the object going away in mid-squash.
  button->Click();
  RunSeconds(0.05);
  // Killing the tween must still run the restoring step, or the button would stay small and deaf.
  KillAnimations(object);
  RunSeconds(0.3);
  EXPECT_TRUE(whole());
  button->Click();
  RunSeconds(0.05);
  object->SetActive(false);
  // Read with no frame in between: the restoring happens in the deactivation itself.
  EXPECT_TRUE(whole());
  object->SetActive(true);
  // One more full squash shows that the interruption left no state that blocks the next.
  button->Click();
  RunSeconds(0.3);
  EXPECT_TRUE(whole());
}

TEST_F(SmallBehaviours, RotationsTurnOnlyWhenAskedAndPulsesRestoreTheirScale) {
  const Ref<SceneObject> spinner =
      Spawn("{name: Spinner, components: [ConstantRotation: {rotSpeed: 90, axis: [0, 0, 1]}]}");
  const Ref<ConstantRotation> rotation = spinner->GetComponent<ConstantRotation>();
  // Fixed updates are called by hand, so the step count is exact. Until Go is called, they turn
  // nothing.
  for (int step = 0; step < 60; ++step) rotation->OnFixedUpdate();
  EXPECT_EQ(spinner->transform()->localRotation(), Quaternion(1, 0, 0, 0));
  rotation->Go();
  for (int step = 0; step < 60; ++step) rotation->OnFixedUpdate();
  // Sixty steps make one second at 90 degrees a second, hence a quarter turn.
  EXPECT_NEAR(std::abs(glm::angle(spinner->transform()->localRotation())), glm::radians(90.0f), 1e-3);

  const Ref<SceneObject> turner = Spawn("{name: Turner, components: [Rotate: {speed: 2, eulerAngles: [0, 45, 0]}]}");
  RunSeconds(0.5);
  // Speed times angle gives 2 * 45 = 90 degrees a second, so half a second turns 45. The tolerance
  // of 1.5 degrees is a sixtieth of a second at that rate.
  EXPECT_NEAR(glm::degrees(glm::angle(turner->transform()->localRotation())), 45, 1.5);

  const Ref<SceneObject> pulse = Spawn("{name: Pulse, components: [ButtonAnimationScale: {}]}");
  RunSeconds(0.3);
  EXPECT_GT(pulse->transform()->localScale().x, 1.05f);
  pulse->SetActive(false);
  // The scale is back at once on deactivation, so a pulse shown again does not start from a
  // swollen size.
  EXPECT_EQ(pulse->transform()->localScale(), Vector3(1));
}

TEST_F(SmallBehaviours, SwitchesHideObjectsByTheFlagAndTheBuild) {
  const Ref<GlobalBool> flag = LoadResource<GlobalBool>("values/IsOldDevice");
  for (const bool holds : {true, false}) {
    flag->value = holds;
    const Ref<SceneObject> object = Spawn("{name: Switched, components: [DisableIf: {condition: values/IsOldDevice}]}");
    RunFrames(2);
    EXPECT_EQ(object->activeSelf(), !holds) << holds;
    // A condition that was false once is never read again.
    flag->value = true;
    RunFrames(2);
    EXPECT_EQ(object->activeSelf(), !holds) << holds;
  }
  const Ref<SceneObject> unset = Spawn("{name: Unset, components: [DisableIf: {}]}");
  RunFrames(2);
  EXPECT_TRUE(unset->activeSelf()) << "no condition never holds";
  // With nothing to watch, the component switches itself off.
  EXPECT_FALSE(unset->GetComponent<DisableIf>()->enabled());
  // The test runs as an ordinary build here, and the object is already inactive when Spawn
  // returns.
  EXPECT_FALSE(Spawn("{name: Tools, components: [DevelopmentModeOnly: {}]}")->activeSelf());
}

TEST_F(SmallBehaviours, LabelsFaceTheCameraAndFogHangsAheadOfIt) {
  // A camera off to the side and rolled a quarter turn, as the upside-down view and a moving rig leave it.
  const Ref<SceneObject> camera =
      Spawn("{position: [4, 0, -10], rotation: [0, 0, 90], components: [{Camera: {main: true}}]}");
  const Ref<SceneObject> label = Spawn("{name: Label, position: [0, 2, 0], components: [LookAtCamera]}");
  const Ref<SceneObject> fog =
      Spawn("{name: Rig, position: [0, 0, -30], children: [{name: Fog, position: [0, 3, 4], components: [CameraFog]}]}")
          ->transform()
          ->Find("Fog")
          ->object();
  // Frames must run before anything is measured, since the label turns and the fog moves to the
  // camera after the spawn.
  RunFrames(2);
  const Vector3 eyeToLabel = glm::normalize(label->transform()->position() - camera->transform()->position());
  EXPECT_LT(glm::distance(label->transform()->forward(), eyeToLabel), 1e-4f);
  // Upright as the camera holds itself: its up leans from the camera's only as far as facing the eye needs.
  EXPECT_GT(glm::dot(label->transform()->up(), camera->transform()->up()), 0.9f);

  EXPECT_EQ(fog->transform()->parent(), camera->transform());
  // The camera at (4, 0, -10) looks along z, so the fog hangs 5 ahead of it, which is as long as
  // its own offset (0, 3, 4) from the rig.
  EXPECT_LT(glm::distance(fog->transform()->position(), Vector3(4, 0, -5)), 1e-4f);
  // Local rotation is none at all, so the fog takes on the camera's roll.
  EXPECT_EQ(fog->transform()->localRotation(), Quaternion(1, 0, 0, 0));
}

// Runs on the behaviours content set, which holds the templates spawned below.
struct ContentBehaviours : RuntimeTest {
  ContentBehaviours() : RuntimeTest("behaviours") {}
};

TEST_F(ContentBehaviours, MarkersLoseTheirLooksAndIconsFreezeInTheirPose) {
  EXPECT_FALSE(Spawn("template: LayoutMarker")->GetComponent<Renderer>()->enabled());

  const Ref<SceneObject> model = Spawn("template: IconPose");
  // A whole second passes before the pose is read, so it has to be one that lasts.
  RunSeconds(1);
  EXPECT_EQ(model->GetComponent<Animator>()->state(), "Jump_Up");
  EXPECT_NEAR(model->transform()->localPosition().y, 4, 1e-3f);
  EXPECT_NEAR(model->transform()->localPosition().x, 0, 1e-3f);
}

TEST_F(ContentBehaviours, AHiddenButtonIsDeafAtOnceAndGoneAfterItsFade) {
  const Ref<SceneObject> object = Spawn("template: FadingOffer");
  const Ref<UIButtonAbstract> button = object->GetComponent<UIButtonAbstract>();
  const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
  button->Hide();
  // Touches are refused before the first frame of the fade, so a second tap cannot land on a
  // button that is leaving.
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksTouches());
  RunSeconds(0.15);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_GT(group->alpha(), 0.2f);
  // Shown again in mid-fade: the fade must not finish behind its back.
  button->Show();
  // Half a second is longer than the fade takes, as the 0.35 below shows, so a fade left running
  // would have switched the object off by now.
  RunSeconds(0.5);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
  button->Hide();
  RunSeconds(0.35);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(ContentBehaviours, TheNightButtonOffersTheOtherLook) {
  const Ref<SceneObject> button = Spawn("template: NightModeButton");
  // Both pictures stay in the hierarchy, and the look is chosen by enabling one Image or the
  // other.
  const auto shows = [&](const char* name) {
    return button->transform()->Find(name)->GetComponent<Image>()->enabled();
  };
  RunFrames(1);
  // By day the moon is shown: the picture stands for the look on offer, not for the one in force.
  EXPECT_TRUE(shows("Moon"));
  EXPECT_FALSE(shows("Sun"));
  PreferenceArrays::SetBool("isNightMode", true);
  // The preference is already written, and the pictures follow within the click, with no frame
  // run.
  button->GetComponent<Button>()->Click();
  EXPECT_FALSE(shows("Moon"));
  EXPECT_TRUE(shows("Sun"));
}

// The hand rests at (0, 0.2, -0.1) from the cursor's root. The press test below expects exactly
// this offset again after release.
constexpr const char* kHandCursor = R"(
name: HandCursor
components: [{HandCursor: {hand: ./Hand, shadow: ./Shadow}}]
children:
  - {name: Hand, position: [0, 0.2, -0.1], components: [{SpriteRenderer: {sprite: art/icons/hand}}]}
  - {name: Shadow, components: [{SpriteRenderer: {sprite: art/icons/hand}}]})";

TEST_F(SmallBehaviours, TheHandCursorIsGoneFromAPlayersGame) {
  const Ref<SceneObject> cursor = Spawn(kHandCursor);
  RunFrames(1);
  EXPECT_FALSE(cursor);
  EXPECT_FALSE(HandCursor::isActive());
}

TEST_F(SmallBehaviours, TheHandCursorFollowsThePointerAndPressesWithTheFinger) {
  // Must come before the spawn: in an ordinary build the cursor is gone after one frame, as the
  // test above shows.
  Application::setDebugBuild(true);
  Spawn(R"(
name: Rig
components: [{MainCameraParent: {mainCamera: ./Camera}}]
children: [{name: Camera, position: [0, 0, -10], components: [{Camera: {main: true}}]}])");
  const Ref<SceneObject> cursor = Spawn(kHandCursor);
  const Ref<HandCursor> hand = cursor->GetComponent<HandCursor>();
  ASSERT_TRUE(HandCursor::isActive());
  // The cursor is active, but its picture stays hidden until the game manager reports its start.
  EXPECT_FALSE(hand->hand->enabled());
  RunFrames(1);
  hand->OnGameManagerStarted();
  hand->OnGameManagerStarted();  // renewed, not doubled
  EXPECT_TRUE(hand->hand->enabled());

  const Vector2 point{100, 200};
  Input::PushFingerDown(point);
  // Gives the press animation time to finish, since the values below are its end state.
  RunSeconds(0.2);
  EXPECT_TRUE(hand->fingerDown);
  const Camera& camera = *Camera::main();
  // The root goes to the touched point, at a distance of 2 in front of the camera.
  EXPECT_LT(glm::distance(cursor->transform()->position(), camera.ScreenToWorldPoint(Vector3(point, 2))), 1e-4f);
  // Pressing brings the hand from its resting offset down onto the root, while the root shrinks to
  // 0.85.
  EXPECT_LT(glm::distance(hand->hand->transform()->localPosition(), kZero), 1e-4f);
  EXPECT_NEAR(cursor->transform()->localScale().x, 0.85f, 1e-4f);

  Input::PushFingerUp(point);
  RunSeconds(0.2);
  EXPECT_FALSE(hand->fingerDown);
  EXPECT_LT(glm::distance(hand->hand->transform()->localPosition(), Vector3(0, 0.2f, -0.1f)), 1e-4f);
  EXPECT_NEAR(cursor->transform()->localScale().x, 1, 1e-4f);

  hand->Hide();
  RunSeconds(0.6);
  EXPECT_FALSE(cursor->activeSelf());
  Input::PushFingerDown(point);
  RunFrames(2);
  // A hidden cursor takes no notice of touches.
  EXPECT_FALSE(hand->fingerDown);
  Destroy(cursor);
  RunFrames(1);
  // The static state must not outlive the object, or later callers would see a cursor that is
  // gone.
  EXPECT_FALSE(HandCursor::isActive());
}

}  // namespace
}  // namespace zeppit
