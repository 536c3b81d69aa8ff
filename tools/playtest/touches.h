// The player's finger and eyes, for commands and for the bot. Points are fractions of the screen from its top left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/control.h"
#include "playtest/driver.h"

namespace zeppit {

Vector2 ToScreenPixels(Vector2 fraction);
Vector2 ToScreenFraction(Vector2 pixels);

/// Each of these three takes one frame.
void FingerDown(Driver& driver, Vector2 point);
void FingerMove(Driver& driver, Vector2 point);
void FingerUp(Driver& driver);
void Hold(Driver& driver, Vector2 point, double seconds);
void Tap(Driver& driver, Vector2 point);

/// A button, toggle, slider or text field that would answer a tap at `point`.
struct ReachableButton {
  Ref<Control> control;
  std::string label;  ///< Its first visible text.
  Vector2 point;
};

std::vector<ReachableButton> ReachableButtons();
/// Lets frames pass, at most `seconds`, until a tap on the button would be heard, as a player waits for a button that
/// has just come up to settle. Answers the button where it then stands; none when it can no longer be reached.
std::optional<ReachableButton> WaitUntilSettled(Driver& driver, const ReachableButton& button, double seconds);
/// Taps the button of that object name or label. Throws CommandFailed, saying why, when none would answer.
void Click(Driver& driver, std::string_view name);
/// Every label that can be seen, tags stripped.
std::vector<std::string> VisibleTexts();

}  // namespace zeppit
