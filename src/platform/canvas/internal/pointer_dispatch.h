#pragma once

#include "platform/input/input.h"

namespace platform::canvas {

/// Turns this frame's finger into presses, clicks and drags.
void DispatchFinger(const Input::Finger& finger);
void DispatchWheel(Vector2 position, float notches);

}  // namespace platform::canvas
