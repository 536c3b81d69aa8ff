/*
 * Turns queued window events into one finger state per frame. Push adds to the queue, and
 * StepInput drains it in the input phase until an event has to wait. The resulting state then goes
 * to the canvases and the gestures, and last the back key is delivered.
 */
#include "platform/input/input.h"

#include "platform/canvas/internal/pointer_dispatch.h"
#include "platform/canvas/text_field.h"
#include "platform/input/capture.h"
#include "platform/input/internal/gestures.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace platform::Input {
namespace {

using Kind = WindowEvent::Kind;

/// Of the screen's height.
constexpr float kStrayShare = 0.0125f;

std::deque<WindowEvent> queue;
Finger current;
// Means something only while current.held is true.
int followedFinger = 0;
bool backWasPressed = false;

bool Lifts(const WindowEvent& event) {
  return event.kind == Kind::FocusLost || event.kind == Kind::Minimised ||
         (event.kind == Kind::FingerUp && event.finger == followedFinger);
}

/// A frame sees one landing or one lifting, so that no handler misses a tap however short; the rest waits.
bool BelongsToNextFrame(const WindowEvent& event) {
  const bool ofFinger = event.kind == Kind::FingerDown || event.kind == Kind::FingerMove || Lifts(event);
  // When a tap's down and up arrive together, the down is taken and the up ends the draining. The
  // next frame starts with pressed false and takes the up. Events queued behind it wait too, which
  // keeps their order.
  return ofFinger && (current.pressed || current.released);
}

void TakeFingerEvent(const WindowEvent& event) {
  if (current.held && Lifts(event)) {
    // Losing the focus or being minimised cancels the touch and leaves the finger at its last
    // position.
    current.cancelled = event.kind != Kind::FingerUp;
    if (!current.cancelled) current.position = event.position;
    current.held = false;
    current.released = true;
  } else if (event.kind == Kind::FingerDown && !current.held) {
    followedFinger = event.finger;
    current.position = event.position;
    // A second finger that lands meanwhile fails the test for held above and is ignored.
    current.held = current.pressed = true;
  } else if (event.kind == Kind::FingerMove && (!current.held || event.finger == followedFinger)) {
    current.position = event.position;
  }
}

void TakeKeyEvent(const WindowEvent& event) {
  const Ref<TextField> field = TextField::focused();
  if (!field) {
    backWasPressed = backWasPressed || event.kind == Kind::Back;
  } else if (event.kind == Kind::Text) {
    field->Insert(event.text);
  } else if (event.kind == Kind::Backspace) {
    field->Backspace();
  } else if (event.kind == Kind::Enter || event.kind == Kind::Back) {
    // While a field is focused, the back key ends the edit and does not reach the game.
    field->EndEdit();
  }
}

void StepInput() {
  const Finger before = current;
  // Position and held carry over; the other members describe a single frame and start again from
  // their defaults.
  current = {.position = before.position, .held = before.held};
  backWasPressed = false;
  while (!queue.empty() && !BelongsToNextFrame(queue.front())) {
    const WindowEvent event = std::move(queue.front());
    queue.pop_front();
    TakeFingerEvent(event);
    TakeKeyEvent(event);
    if (event.kind == Kind::Wheel) canvas::DispatchWheel(event.position, event.wheel);
  }
  // Asks about the frame before, so the jump to a new landing point is no movement, while the last
  // move before a lift still counts.
  if (before.held) current.delta = current.position - before.position;

  canvas::DispatchLanding(current);
  Touch::Recognise(current);
  canvas::DispatchFinger(current);
  // A capture that takes the key also clears the flag, so neither backPressed nor the signal
  // reports it afterwards.
  if (backWasPressed && DeliverBackToCapture()) backWasPressed = false;
  if (backWasPressed) backKey().Raise();
}

}  // namespace

REGISTER_LOOP_STEP(Phase::Input, StepInput);

const Finger& finger() { return current; }
// On a screen 1080 pixels high this is 13.5 pixels.
float StrayDistance() { return Screen::height() * kStrayShare; }
bool backPressed() { return backWasPressed; }

Signal<>& backKey() {
  static auto& signal = *new Signal<>;
  return signal;
}

void Push(WindowEvent event) { queue.push_back(std::move(event)); }
void PushFingerDown(Vector2 position) { Push({.kind = Kind::FingerDown, .position = position}); }
void PushFingerMove(Vector2 position) { Push({.kind = Kind::FingerMove, .position = position}); }
void PushFingerUp(Vector2 position) { Push({.kind = Kind::FingerUp, .position = position}); }
void PushBack() { Push({.kind = Kind::Back}); }
void PushText(std::string text) { Push({.kind = Kind::Text, .text = std::move(text)}); }

}  // namespace platform::Input
