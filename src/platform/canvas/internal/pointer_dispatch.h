#pragma once

#include "platform/input/input.h"

namespace platform::canvas {

/// Gives a finger that landed in this frame to what lies under it now, before the touch sets anything off: a press
/// belongs to the control that was there as it went down, never to one that the touch itself brings up.
void DispatchLanding(const Input::Finger& finger);
/// Turns the rest of this frame's finger into presses, clicks and drags.
void DispatchFinger(const Input::Finger& finger);
void DispatchWheel(Vector2 position, float notches);

}  // namespace platform::canvas
