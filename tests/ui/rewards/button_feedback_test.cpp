/*
 * Runs the press squash and the idle pulse of buttons, and the clean-up of particle effects, by
 * letting game time pass and then reading scales, interactability and which objects are left. The
 * buttons stand at scales 2 and 3 rather than 1, so an animation that returns to 1 instead of the
 * button's own scale fails.
 */
#include "ui/rewards/button_feedback.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/render/effects/particle_system.h"
#include "support/runtime_test.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

// The members are built in the order they are declared: the settings are changed before the
// buttons are spawned, so the pulse is already off when AnimButton first looks.
class Feedback : public RuntimeTest {
 protected:
  // The shipped settings let buttons pulse; these start with the pulse off.
  Ref<MenuManagerSettings> settings = [] {
    // The buttons read this same loaded object, so a change made here or in a test reaches them
    // without being passed on.
    const Ref<MenuManagerSettings> loaded = LoadResource<MenuManagerSettings>("menu/MenuSettings");
    loaded->animScaleButton = false;
    return loaded;
  }();
  Ref<SceneObject> pressed = Spawn(R"(
rect: {}
components: [Canvas]
children:
  - {name: Press, rect: {size: [300, 150]}, scale: 2, components: [Image, Button, MenuButtonAnimation]}
  - {name: Pulse, rect: {size: [300, 150]}, scale: 3, components: [Image, AnimButton]}
)");
  Ref<Button> button = pressed->transform()->Find("Press")->GetComponent<Button>();
  Ref<SceneObject> pulse = pressed->transform()->Find("Pulse")->object();
};

TEST_F(Feedback, APressSquashesTheButtonAndIgnoresTapsUntilItIsBack) {
  button->Click();
  RunSeconds(0.1);
  EXPECT_FALSE(button->interactable());
  EXPECT_LT(button->transform()->localScale().x, 1.9f);
  RunSeconds(0.15);
  EXPECT_TRUE(button->interactable());
  // Compared exactly, so even a small remainder of the squash fails.
  EXPECT_EQ(button->transform()->localScale().x, 2);
}

TEST_F(Feedback, ASquashCutShortByAReloadOrAnExitLeavesTheButtonWhole) {
  button->Click();
  RunSeconds(0.05);
  // The reload sweeps every animation away.
  KillAllAnimations();
  // No animation is left to finish the squash, so the button has to recover by other means. The
  // wait is longer than the 0.25 s that an undisturbed press gets above.
  RunSeconds(0.3);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(button->transform()->localScale().x, 2);

  button->Click();
  RunSeconds(0.05);
  button->object()->SetActive(false);
  // No frame runs after the switch-off, so SetActive itself has to bring back both the scale and
  // the taps.
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(button->transform()->localScale().x, 2);
}

TEST_F(Feedback, ButtonsPulseOnlyWhereTheSettingsAskAndRestWhenHidden) {
  RunSeconds(0.5);
  EXPECT_EQ(pulse->transform()->localScale().x, 3) << "off while the settings say so";

  settings->animScaleButton = true;
  // Hiding and showing the button lets it take up the changed setting.
  pulse->SetActive(false);
  pulse->SetActive(true);
  // The lowest scale over 40 frames is kept, as no single frame is sure to hit the bottom of the
  // pulse, 3 * 0.95 = 2.85.
  float least = 3;
  for (int i = 0; i < 40; ++i) {
    RunFrames();
    least = std::min(least, pulse->transform()->localScale().x);
  }
  EXPECT_NEAR(least, 3 * 0.95f, 0.01f);
  pulse->SetActive(false);
  EXPECT_EQ(pulse->transform()->localScale().x, 3);
}

class Lifetimes : public RuntimeTest {};

TEST_F(Lifetimes, AnEffectSwitchedOffMidwayIsClearedAndAnEndedOneRemovesItself) {
  const Ref<SceneObject> cut = Spawn("components: [{ParticleSystem: {burst: 20, lifetime: 2}}, ParticleDespawn]");
  const Ref<SceneObject> ending =
      Spawn("components: [{ParticleSystem: {burst: 5, lifetime: 0.5}}, DestroyParticleWhenEnded]");
  RunSeconds(0.2);
  const Ref<ParticleSystem> system = cut->GetComponent<ParticleSystem>();
  EXPECT_FALSE(system->particles().empty());
  cut->SetActive(false);
  // The particles live for 2 s and only 0.2 s have passed, so they are gone because of the
  // switch-off, not of age.
  EXPECT_TRUE(system->particles().empty());
  RunSeconds(1);
  EXPECT_FALSE(ending);
}

TEST_F(Lifetimes, SpecialEffectsGoOnOldDevices) {
  const Ref<GlobalBool> old = LoadResource<GlobalBool>("values/IsOldDevice");
  // Set before the spawn, because the effect is checked straight after it with no frame in
  // between.
  old->value = true;
  const Ref<SceneObject> effect = Spawn("components: [{SpecialEffect: {isOldDevice: values/IsOldDevice}}]");
  EXPECT_FALSE(effect->activeSelf());
  old->value = false;
  EXPECT_TRUE(Spawn("components: [{SpecialEffect: {isOldDevice: values/IsOldDevice}}]")->activeSelf());
}

}  // namespace
}  // namespace zeppit
