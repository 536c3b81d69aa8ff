/*
 * Runs a physical push button and the door that waits for such buttons. `ActivateButton` frees the
 * plunger, `DoLateUpdate` keeps it between its stops and watches for it to sink below the switch
 * height, and `Press` locks it down and raises the event with its id. The door takes an id and
 * flag of the same form in `OnButtonPress`, ticks the id off, and opens once all the ids it lists
 * have come in. Both act once: a press clears `active`, and opening sets `opened`.
 */
#include "gameplay/sections/button_3d.h"

#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/sections/level.h"
#include "platform/animation/animate.h"
#include "platform/physics/body_2d.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(Button3D);
REGISTER_TYPE(Button3DDoor);

void Button3D::Describe(Type<Button3D>& type) {
  type.Field("minPos", &Button3D::minPos)
      .Field("maxPos", &Button3D::maxPos)
      .Field("switchPos", &Button3D::switchPos)
      .Field("buttonGFX", &Button3D::buttonGFX)
      .Field("button3D", &Button3D::button3D)
      .Field("buttonRB", &Button3D::buttonRB)
      .Field("ButtonID", &Button3D::ButtonID)
      .Field("button3DEvent", &Button3D::button3DEvent)
      .Field("renderer", &Button3D::renderer)
      .Field("buttonMaterial", &Button3D::buttonMaterial)
      .Field("buttonSwitchMaterial", &Button3D::buttonSwitchMaterial);
  type.Operation("ActivateButton", &Button3D::ActivateButton)
      .Operation("DoLateUpdate", &Button3D::DoLateUpdate)
      .Operation("UpdateSwitchMaterial", &Button3D::UpdateSwitchMaterial);
}

void Button3D::WhenCreated() {
  // Until `ActivateButton` is called, the plunger is kinematic and its height is not checked, so
  // it cannot be pressed.
  active = false;
  if (buttonRB) buttonRB->setKinematic(true);
}

void Button3D::ActivateButton() {
  active = true;
  // Only now does the spring push the plunger back up against the balloons.
  if (buttonRB) buttonRB->setKinematic(false);
}

void Button3D::DoLateUpdate(bool /*gameHasStarted*/) {
  if (!active || !button3D) return;
  const float height = button3D->localPosition().y;
  // Passing a stop puts the plunger at the stop's whole local position, not just its height, which
  // also undoes any sideways drift.
  if (minPos && height < minPos->localPosition().y) button3D->setLocalPosition(minPos->localPosition());
  if (maxPos && height > maxPos->localPosition().y) button3D->setLocalPosition(maxPos->localPosition());
  // Reads the height again after the stops have been applied, so the switch has to lie above
  // `minPos` to trip. With `minPos` at 0 and the switch at 0.2, a plunger at -0.1 is moved to 0
  // and counts as pressed.
  if (switchPos && button3D->localPosition().y < switchPos->localPosition().y) Press();
  if (buttonGFX && buttonRB) buttonGFX->setLocalPosition(buttonRB->transform()->localPosition());
}

void Button3D::Press() {
  SoundManager::PlayFX(SoundFX::BUTTON_PRESSED, 1.0f);
  // Made kinematic before it is placed, so that the spring does not lift it off the lower stop
  // again.
  if (buttonRB) buttonRB->setKinematic(true);
  if (minPos) button3D->setLocalPosition(minPos->localPosition());
  if (button3DEvent) button3DEvent->Raise(ButtonID, true);
  HapticHelper::MediumImpact();
  active = false;
  UpdateSwitchMaterial(true);
  // A click that rolls off: heavy, medium, light.
  const float beat = 1.0f / 30.0f;
  // The three beats land about 33, 67 and 100 milliseconds after the press, in real time.
  CallAfter(this, beat, [] { HapticHelper::HeavyImpact(); }).Unscaled();
  CallAfter(this, 2 * beat, [] { HapticHelper::MediumImpact(); }).Unscaled();
  CallAfter(this, 3 * beat, [] { HapticHelper::LightImpact(); }).Unscaled();
}

void Button3D::UpdateSwitchMaterial(bool switchButton) {
  // Both materials must be set, or a button could switch its look and have nothing to switch back
  // to.
  if (!renderer || !buttonMaterial || !buttonSwitchMaterial) return;
  renderer->setSharedMaterial(switchButton ? buttonSwitchMaterial : buttonMaterial);
}

void Button3DDoor::Describe(Type<Button3DDoor>& type) {
  type.Field("leftDoor", &Button3DDoor::leftDoor)
      .Field("rightDoor", &Button3DDoor::rightDoor)
      .Field("leftOpenPos", &Button3DDoor::leftOpenPos)
      .Field("rightOpenPos", &Button3DDoor::rightOpenPos)
      .Field("waitBeforeOpeningDoor", &Button3DDoor::waitBeforeOpeningDoor)
      .Field("speed", &Button3DDoor::speed)
      .Field("rotationAngle", &Button3DDoor::rotationAngle)
      .Field("doorID", &Button3DDoor::doorID);
  type.Operation("OnButtonPress", &Button3DDoor::OnButtonPress);
}

void Button3DDoor::WhenCreated() {
  // An id listed twice takes up one entry, so one press satisfies it. With no ids listed, any
  // accepted press opens the door.
  for (const int id : doorID) dicoIDS[id] = false;
  _level = GetInParents<Level>();
}

void Button3DDoor::OnButtonPress(int id, bool /*open*/) {
  // A press that arrives before the level is activated is dropped, not remembered. A door outside
  // any level skips that check.
  if (opened || (_level && !_level->activated)) return;
  if (const auto entry = dicoIDS.find(id); entry != dicoIDS.end()) entry->second = true;
  // With ids 1 and 2, pressing 1 stops here because 2 is still false, and pressing 2 later lets
  // the door open. The order does not matter.
  for (const auto& [button, pressed] : dicoIDS) {
    if (!pressed) return;
  }
  opened = true;
  Open();
}

void Button3DDoor::OpenForGood() {
  // Sets `opened` and tests its old value in one step. This way in skips both the ids and the
  // level check.
  if (std::exchange(opened, true)) return;
  Open();
}

void Button3DDoor::Open() {
  // Any angle other than 0 makes this a turning door, and the sliding leaves below are then left
  // alone.
  if (rotationAngle != 0.0f) {
    rotationAnimation.Kill();
    rotationAnimation = AnimateRotation(transform(), Vector3{0.0f, 0.0f, rotationAngle}, speed)
                            .Ease(Ease::Linear)
                            .Delay(waitBeforeOpeningDoor);
    return;
  }
  // Each leaf needs its own target and is handled separately, so a door with a single leaf works
  // too.
  if (leftDoor && leftOpenPos) {
    leftDoorAnimation =
        AnimatePosition(leftDoor.get(), leftOpenPos->position(), speed).Ease(Ease::Linear).Delay(waitBeforeOpeningDoor);
  }
  if (rightDoor && rightOpenPos) {
    rightDoorAnimation = AnimatePosition(rightDoor.get(), rightOpenPos->position(), speed)
                             .Ease(Ease::Linear)
                             .Delay(waitBeforeOpeningDoor);
  }
}

void Button3DDoor::WhenDisabled() {
  // Stops the movements, including those still waiting out their delay, so that they do not go on
  // moving a disabled door.
  leftDoorAnimation.Kill();
  rightDoorAnimation.Kill();
  rotationAnimation.Kill();
}

}  // namespace zeppit
