// Keeps a control deaf in its first moment, and a point deaf for a moment after a control there goes, so that a finger
// meant for what stood there before does not press what came.
#pragma once

#include "platform/canvas/control.h"

namespace platform::canvas {

/// Follows every control that the player could press. Each control joins once, as it is created.
void Watch(Control& control);
/// Notes where each control takes touches now. The loop runs it at the end of every frame's layout.
void NoteWhereControlsStand();
/// Whether `control` has taken touches for the whole of the last moment, wherever it stood, and no other control that
/// stood at `screen` within it has stopped taking touches since.
bool HasSettledAt(const Control& control, Vector2 screen);

}  // namespace platform::canvas
