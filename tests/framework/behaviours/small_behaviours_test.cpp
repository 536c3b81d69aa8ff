#include "framework/behaviours/small_behaviours.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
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
  const auto whole = [&] { return object->transform()->localScale() == Vector3(2) && button->interactable(); };

  button->Click();
  RunSeconds(0.05);
  EXPECT_FALSE(button->interactable());
  EXPECT_LT(object->transform()->localScale().x, 2);
  squash->OnClicked();  // a second click restarts from where the first one was
  RunSeconds(0.1);
  EXPECT_TRUE(squash->squashing());
  RunSeconds(0.15);
  EXPECT_TRUE(whole());

  // Cut short: by a sweep of every animation, and by the object going away in mid-squash.
  button->Click();
  RunSeconds(0.05);
  KillAnimations(object);
  RunSeconds(0.3);
  EXPECT_TRUE(whole());
  button->Click();
  RunSeconds(0.05);
  object->SetActive(false);
  EXPECT_TRUE(whole());
  object->SetActive(true);
  button->Click();
  RunSeconds(0.3);
  EXPECT_TRUE(whole());
}

TEST_F(SmallBehaviours, RotationsTurnOnlyWhenAskedAndPulsesRestoreTheirScale) {
  const Ref<SceneObject> spinner =
      Spawn("{name: Spinner, components: [ConstantRotation: {rotSpeed: 90, axis: [0, 0, 1]}]}");
  const Ref<ConstantRotation> rotation = spinner->GetComponent<ConstantRotation>();
  for (int step = 0; step < 60; ++step) rotation->OnFixedUpdate();
  EXPECT_EQ(spinner->transform()->localRotation(), Quaternion(1, 0, 0, 0));
  rotation->Go();
  for (int step = 0; step < 60; ++step) rotation->OnFixedUpdate();
  EXPECT_NEAR(std::abs(glm::angle(spinner->transform()->localRotation())), glm::radians(90.0f), 1e-3);

  const Ref<SceneObject> turner = Spawn("{name: Turner, components: [Rotate: {speed: 2, eulerAngles: [0, 45, 0]}]}");
  RunSeconds(0.5);
  EXPECT_NEAR(glm::degrees(glm::angle(turner->transform()->localRotation())), 45, 1.5);

  const Ref<SceneObject> pulse = Spawn("{name: Pulse, components: [ButtonAnimationScale: {}]}");
  RunSeconds(0.3);
  EXPECT_GT(pulse->transform()->localScale().x, 1.05f);
  pulse->SetActive(false);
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
  EXPECT_FALSE(Spawn("{name: Tools, components: [DevelopmentModeOnly: {}]}")->activeSelf());
}

}  // namespace
}  // namespace zeppit
