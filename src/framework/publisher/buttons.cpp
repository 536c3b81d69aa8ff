/*
 * Turns pointer events into button events and gives them an animation, a shine and grouped states.
 * A ButtonHandler raises OnClicked, OnDown and OnUp while its button is interactable;
 * ButtonAnimation listens to the last two, drives the animator's triggers and switches a Shine off
 * during the press. Shine sweeps across the button on its own clock, frame by frame. ButtonHub
 * keeps at most one named State as current and moves between them by name.
 */
#include "framework/publisher/buttons.h"

#include "framework/utilities/haptic_helper.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "platform/math/random.h"

namespace zeppit {

REGISTER_TYPE(ButtonHandler);
REGISTER_TYPE(ButtonStandard);
REGISTER_TYPE(ButtonStandardDemo);
REGISTER_TYPE(Shine);
REGISTER_TYPE(ButtonHub);
// The studio's own button feedback already goes by the plain name.
REGISTER_TYPE_AS("Buttons.ButtonAnimation", Buttons::ButtonAnimation);

void ButtonHandler::Describe(Type<ButtonHandler>& type) {
  type.Field("button", &ButtonHandler::button)
      .Field("OnClicked", &ButtonHandler::OnClicked)
      .Field("OnDown", &ButtonHandler::OnDown)
      .Field("OnUp", &ButtonHandler::OnUp);
}

void ButtonHandler::WhenCreated() {
  if (!button) button = GetComponent<Button>();
}

bool ButtonHandler::Answers() const { return button && button->IsInteractable(); }

void ButtonHandler::OnPointerClick(const PointerEvent&) {
  if (Answers()) OnClicked.Raise();
}

void ButtonHandler::OnPointerDown(const PointerEvent&) {
  if (!Answers()) return;
  OnDown.Raise();
  HapticHelper::MediumImpact();
}

void ButtonHandler::OnPointerUp(const PointerEvent&) {
  // Asked again on release, so a button disabled during the press raises no OnUp.
  if (Answers()) OnUp.Raise();
}

void ButtonStandardDemo::Describe(Type<ButtonStandardDemo>& type) {
  type.Field("buttonStandard", &ButtonStandardDemo::buttonStandard);
  type.Operation("OnButtonClick", &ButtonStandardDemo::OnButtonClick);
}

void ButtonStandardDemo::WhenEnabled() {
  if (buttonStandard) buttonStandard->OnClicked.Subscribe(this, &ButtonStandardDemo::OnButtonClick);
}

void ButtonStandardDemo::WhenDisabled() {
  if (buttonStandard) buttonStandard->OnClicked.Unsubscribe(this, &ButtonStandardDemo::OnButtonClick);
}

void ButtonStandardDemo::OnButtonClick() { Log::Info("Button Standard has been pressed"); }

void Shine::Describe(Type<Shine>& type) {
  type.Field("animated", &Shine::animated)
      .Field("timeOfTravel", &Shine::timeOfTravel)
      .Field("mainRectTransform", &Shine::mainRectTransform);
  type.Operation("Animated", &Shine::Animated);
}

Routine Shine::BeforeFirstFrame() {
  rectTransform = transform()->asRect();
  if (!rectTransform || !mainRectTransform) co_return;
  const Vector3 middle = mainRectTransform->position();
  // Widths are in canvas units and positions in the world, so the widths take the canvas's scale.
  const float half = (rectTransform->rect().width * rectTransform->worldScale().x +
                      mainRectTransform->rect().width * mainRectTransform->worldScale().x) /
                     2.0f;
  // Kept in the parent's frame, so that the track follows a button that pops, squashes or moves.
  const Ref<Transform> parent = transform()->parent();
  const auto local = [&](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
  // Half of both widths puts the two just edge to edge: a shine 40 wide on a button 200 wide, at
  // scale 1, travels from -120 to 120 about the middle.
  startPosition = local(middle - Vector3(half, 0, 0));
  endPosition = local(middle + Vector3(half, 0, 0));
  transform()->setLocalPosition(startPosition);
}

void Shine::Animated(bool value) {
  // Each call starts the sweep over from its first position, whichever way it is switched.
  animated = value;
  transform()->setLocalPosition(startPosition);
  currentTime = 0.0f;
}

void Shine::EachFrame() {
  if (!animated || !rectTransform) return;
  // The last step may overshoot, so it is clamped to the end; the frame after that goes back to
  // the start. With a time of 0 the shine alternates between end and start, without a division by
  // zero.
  if (currentTime <= timeOfTravel) {
    currentTime += Time::delta();
    normalizedValue = timeOfTravel > 0.0f ? currentTime / timeOfTravel : 1.0f;
    transform()->setLocalPosition(startPosition + (endPosition - startPosition) * Clamp01(normalizedValue));
  } else {
    currentTime = 0.0f;
    transform()->setLocalPosition(startPosition);
  }
}

namespace Buttons {

void ButtonAnimation::Describe(Type<ButtonAnimation>& type) {
  type.Field("buttonHandler", &ButtonAnimation::buttonHandler)
      .Field("animator", &ButtonAnimation::animator)
      .Field("shine", &ButtonAnimation::shine)
      .Field("loop", &ButtonAnimation::loop);
  type.Operation("Pressed", &ButtonAnimation::Pressed).Operation("Released", &ButtonAnimation::Released);
}

Routine ButtonAnimation::BeforeFirstFrame() {
  if (buttonHandler) {
    // Bound for the object's whole life, not per enabling, so WhenDestroyed does the unbinding.
    buttonHandler->OnDown.Subscribe(this, &ButtonAnimation::Pressed);
    buttonHandler->OnUp.Subscribe(this, &ButtonAnimation::Released);
  }
  if (animator) animator->SetBool("Loop", loop);
  co_return;
}

void ButtonAnimation::WhenDestroyed() {
  if (!buttonHandler) return;
  buttonHandler->OnDown.Unsubscribe(this, &ButtonAnimation::Pressed);
  buttonHandler->OnUp.Unsubscribe(this, &ButtonAnimation::Released);
}

void ButtonAnimation::Pressed() {
  if (animator) {
    // Loop goes off before the press trigger, and Released puts back the configured value rather
    // than true.
    animator->SetBool("Loop", false);
    animator->SetTrigger("Pressed");
  }
  if (shine) shine->Animated(false);
}

void ButtonAnimation::Released() {
  if (animator) {
    animator->SetTrigger("Released");
    animator->SetBool("Loop", loop);
  }
  // Runs the shine from here on, even one that began with animated off.
  if (shine) shine->Animated(true);
}

}  // namespace Buttons

void State::Describe(Type<State>& type) {
  type.Field("name", &State::name).Field("buttonHandlers", &State::buttonHandlers);
}

void State::SetActive(bool active) const {
  for (const Ref<ButtonHandler>& handler : buttonHandlers) {
    if (handler) handler->object()->SetActive(active);
  }
}

void ButtonHub::Describe(Type<ButtonHub>& type) {
  type.Field("states", &ButtonHub::states);
  type.Operation("Show", &ButtonHub::Show)
      .Operation("ShowRandom", &ButtonHub::ShowRandom)
      .Operation("Hide", &ButtonHub::Hide);
}

void ButtonHub::Show(const std::string& stateName) {
  if (states.empty()) return;
  const auto found = std::ranges::find(states, stateName, &State::name);
  if (found == states.end()) return;
  // Reached only for a known name, so a wrong one leaves the current state showing. Hiding first
  // keeps a button that both states list visible.
  if (curState) states[*curState].Hide();
  curState = static_cast<size_t>(found - states.begin());
  found->Show();
}

void ButtonHub::ShowRandom() {
  if (states.empty()) return;
  // Chosen by name: where two states share one, the first is shown for either. The current state
  // may come up again.
  Show(states[Random::Shared().Range(0, static_cast<int>(states.size()))].name);
}

void ButtonHub::Hide() {
  if (states.empty()) return;
  if (curState) states[*curState].Hide();
  curState.reset();
}

// Copies the list; empty before the first Show and after Hide.
std::vector<Ref<ButtonHandler>> ButtonHub::GetCurrentStateButtons() const {
  return curState ? states[*curState].buttonHandlers : std::vector<Ref<ButtonHandler>>{};
}

}  // namespace zeppit
