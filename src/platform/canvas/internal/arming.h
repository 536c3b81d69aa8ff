// Keeps a control deaf in its first moment under a point, so that a finger meant for what stood there before does not
// press it.
#pragma once

#include "platform/canvas/control.h"

namespace platform::canvas {

/// Follows every control that the player could press. Each control joins once, as it is created.
void Watch(Control& control);
/// Notes where each control takes touches now. The loop runs it at the end of every frame's layout.
void NoteWhereControlsStand();
/// Whether `control` has stood at `screen`, taking touches, for the whole of the last moment, and no other control
/// has left that point within it.
bool HasSettledAt(const Control& control, Vector2 screen);

}  // namespace platform::canvas
