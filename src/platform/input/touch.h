#pragma once

#include "platform/math/vector.h"
#include "platform/scene/signal.h"

namespace platform {

/// One moment of a touch. Positions are screen pixels, y up.
struct Gesture {
  Vector2 position = kZero2;
  Vector2 delta = kZero2;  ///< Since the last frame.
  Vector2 startPosition = kZero2;
  float heldFor = 0;  ///< Unscaled seconds.
};

/// Gestures, raised before `EachFrame` in the order listed: `Touch::held().Subscribe(this, &Player::OnFingerDown)`.
namespace Touch {

/// The finger has landed.
Signal<Gesture>& start();
/// Every frame in which the finger rests, the first one too.
Signal<Gesture>& down();
/// Every frame in which the finger is on the screen, resting or moving, the first one too.
Signal<Gesture>& held();
/// Every frame in which it moves, once it has strayed from where it landed.
Signal<Gesture>& swipe();
/// It has left soon and without straying.
Signal<Gesture>& simpleTap();
/// It has left. A touch that started always ends with this, even when gestures were disabled meanwhile.
Signal<Gesture>& up();

bool enabled();
void setEnabled(bool enabled);
/// The over-interface switch: while on, a touch that lands on something of a canvas that takes touches is no gesture.
/// Off at launch.
bool detectsInterface();
void setDetectsInterface(bool on);

}  // namespace Touch
}  // namespace platform
