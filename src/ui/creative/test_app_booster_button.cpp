/*
 * Runs the appearance, beat and exit of one button. ShowButton starts an endless scale loop on
 * objectToHide; HideButton ends that loop and switches the object off, at once or after a shrink,
 * and can go on to destroy the canvas's object. Running animations are stopped before a new one
 * starts, and again when the component is disabled or destroyed, so no loop outlives it.
 */
#include "ui/creative/test_app_booster_button.h"

#include "framework/pools/pooled_effects.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"

namespace zeppit::test_app {
namespace {

constexpr float kBeat = 0.25f;  // seconds each way
constexpr float kBeatScale = 1.25f;
constexpr float kShrink = 0.25f;  // seconds

}  // namespace

REGISTER_TYPE_AS("TestAppBoosterButton", BoosterButton);

void BoosterButton::Describe(Type<BoosterButton>& type) {
  type.Field("canvas", &BoosterButton::canvas)
      .Field("objectToHide", &BoosterButton::objectToHide)
      .Field("boosterAtStartFX", &BoosterButton::boosterAtStartFX);
  type.Operation("ShowButton", &BoosterButton::ShowButton)
      .Operation("HideButton", &BoosterButton::HideButton)
      .Operation("Deactivate", &BoosterButton::Deactivate)
      .Operation("HideFX", &BoosterButton::HideFX);
}

void BoosterButton::ShowButton() {
  hasStarted = false;
  if (!objectToHide) return;
  objectToHide->object()->SetActive(true);
  objectToHide->setLocalScale(kOne);
  KillAnimations(objectToHide.get());
  // One leg takes 0.25 seconds, so a whole beat from 1 to 1.25 and back lasts half a second.
  AnimateScale(objectToHide, kBeatScale, kBeat).Ease(Ease::OutQuad).Loops(kForever, Looping::Yoyo);
}

void BoosterButton::HideButton(bool fast, bool desactivate) {
  if (!objectToHide) return;
  // The endless beat has to end first, or it would go on writing the same scale as the shrink.
  KillAnimations(objectToHide.get());
  if (fast) {
    objectToHide->object()->SetActive(false);
    if (desactivate) Deactivate();
    return;
  }
  AnimateScale(objectToHide, 0.0f, kShrink).Ease(Ease::InQuad).OnComplete(this, [this, desactivate] {
    KillAnimations(objectToHide.get());
    objectToHide->object()->SetActive(false);
    if (desactivate) Deactivate();
  });
}

void BoosterButton::Deactivate() {
  if (canvas) Destroy(canvas->object());
}

void BoosterButton::HideFX() {
  if (boosterAtStartFX) boosterAtStartFX->DespawnAll();
}

void BoosterButton::WhenDisabled() {
  if (objectToHide) KillAnimations(objectToHide.get());
}

void BoosterButton::WhenDestroyed() {
  if (objectToHide) KillAnimations(objectToHide.get());
}

}  // namespace zeppit::test_app
