#pragma once

#include "platform/input/input.h"

namespace platform::Touch {

/// Raises the gestures that this frame's finger makes.
void Recognise(const Input::Finger& finger);

}  // namespace platform::Touch
