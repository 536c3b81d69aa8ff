/*
 * Turns the finger of each frame into gesture signals. A landing that is allowed opens a stroke,
 * which holds the start point, the time and whether the finger strayed. Later frames raise signals
 * from it until the finger leaves and the stroke is closed. Without a stroke nothing is raised.
 */
#include "platform/input/touch.h"

#include "platform/canvas/pointer.h"
#include "platform/input/capture.h"
#include "platform/input/internal/gestures.h"

namespace platform::Touch {
namespace {

constexpr float kLongestTap = 0.5f;  // seconds

bool gesturesEnabled = true;
bool interfaceDetected = false;

/// The touch that began as a gesture.
struct Stroke {
  Vector2 start;
  float startedAt = 0;
  bool strayed = false;
};
std::optional<Stroke> stroke;

// The number gives each signal a static object of its own.
template <int kWhich>
Signal<Gesture>& SignalNumber() {
  static auto& signal = *new Signal<Gesture>;
  return signal;
}

/// A handler may disable gestures, and the rest of that frame's are then not raised.
void RaiseIfEnabled(const Signal<Gesture>& signal, const Gesture& gesture) {
  if (gesturesEnabled) signal.Raise(gesture);
}

}  // namespace

Signal<Gesture>& start() { return SignalNumber<0>(); }
Signal<Gesture>& down() { return SignalNumber<1>(); }
Signal<Gesture>& held() { return SignalNumber<2>(); }
Signal<Gesture>& swipe() { return SignalNumber<3>(); }
Signal<Gesture>& simpleTap() { return SignalNumber<4>(); }
Signal<Gesture>& up() { return SignalNumber<5>(); }

bool enabled() { return gesturesEnabled; }
void setEnabled(bool enabled) { gesturesEnabled = enabled; }
bool detectsInterface() { return interfaceDetected; }
void setDetectsInterface(bool on) { interfaceDetected = on; }

void Recognise(const Input::Finger& finger) {
  // These conditions are asked at the landing alone, so a capture that begins later does not cut
  // off a running stroke.
  if (finger.pressed && gesturesEnabled && !Input::isCaptured() &&
      !(interfaceDetected && !CanvasInput::Raycast(finger.position).empty())) {
    stroke = Stroke{finger.position, Time::unscaled()};
  }
  if (!stroke) return;
  const Gesture gesture{finger.position, finger.delta, stroke->start, Time::unscaled() - stroke->startedAt};
  const bool moved = finger.delta != kZero2;
  // Once set it stays set: a finger that returns to its start makes no tap. It is settled before
  // the signals, so the straying frame already raises swipe.
  stroke->strayed = stroke->strayed || Distance(finger.position, stroke->start) > Input::StrayDistance();

  if (finger.pressed) start().Raise(gesture);
  if (finger.held && !moved) RaiseIfEnabled(down(), gesture);
  if (finger.held) RaiseIfEnabled(held(), gesture);
  if (stroke->strayed && moved) RaiseIfEnabled(swipe(), gesture);
  if (!finger.released) return;
  // A touch of exactly 0.5 seconds is still a tap.
  if (!stroke->strayed && !finger.cancelled && gesture.heldFor <= kLongestTap) RaiseIfEnabled(simpleTap(), gesture);
  stroke.reset();
  // Raised without asking whether gestures are enabled, so that whoever heard start also hears the
  // end. The stroke is already closed by then; gesture is a separate copy.
  up().Raise(gesture);
}

}  // namespace platform::Touch
