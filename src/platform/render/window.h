#pragma once

#include <string>
#include <vector>

#include "platform/math/shapes.h"

namespace platform {

/// Something that the player did to the window. Resizing is not among them: it shows in `Screen`.
struct WindowEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    Back,
    Text,
    Backspace,
    Enter,
    FocusLost,
    FocusGained,
    Minimised,
    Restored,
    Close
  };

  Kind kind = Kind::Close;
  int finger = 0;    ///< The mouse is finger 0.
  Vector2 position;  ///< In `Screen` pixels, y up; outside the screen when the pointer is beside the column.
  float wheel = 0;   ///< Notches, positive away from the player.
  std::string text;  ///< UTF-8.
};

/// The desktop window. Without one the game still runs, and draws only when asked for a picture.
namespace Window {

struct Options {
  std::string title = "Zeppit";
  int width = 540;
  int height = 960;
  bool shrinkToFitDisplay = true;
  std::string icon;  ///< A sprite's path, or empty.
};

/// Opens the window and sizes `Screen` to it; on a machine with no display, an invisible one. Throws if it cannot.
void Open(const Options& options);
/// Closes the window and lets go of everything on the graphics card.
void Close();
bool isOpen();
/// Whether somebody can see the window: it is on a real display and not minimised.
bool isVisible();
/// What happened since the last call.
std::vector<WindowEvent> PollEvents();
/// Draws a frame and shows it. Waits for the display's refresh where the driver can.
void Present();
/// Whether typed text is wanted, which brings up the system's input method.
void setTextInput(bool wanted);

}  // namespace Window
}  // namespace platform
