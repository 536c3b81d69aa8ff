/*
 * Turns screen fractions into finger events, passes on back, text and keys, and finds the buttons
 * that a player could press. Touches are built from FingerDown, FingerMove and FingerUp, which
 * push an event and then step the driver so that the game can take it in. They share the finger's
 * last position, because a lift is given no point of its own. Click adds the checks around a
 * touch: it looks the button up, waits for it to settle, makes sure it is in sight, and throws
 * CommandFailed with a reason when a step fails.
 */
#include "playtest/touches.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/math/text.h"
#include "platform/render/screen.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

using nlohmann::json;

constexpr double kTapSeconds = 0.05;
/// How long `click` waits for a button to settle under the finger: longer than its first moment, so that one still
/// gliding into place may arrive.
constexpr double kLongestSettling = 2;

// In screen pixels, not fractions. Each press or move must update it, or the lift would land at an
// old place.
Vector2 fingerAt = kZero2;

/// Its first visible text.
Ref<Text> LabelTextOf(const Control& control) {
  // Blank texts are passed over, so an empty one ahead of the real caption does not leave the
  // button without a label.
  for (const Ref<Text>& text : control.GetAllInChildren<Text>()) {
    if (text->isVisible() && !Trim(text->plainText()).empty()) return text;
  }
  return nullptr;
}

std::string LabelOf(const Control& control) {
  const Ref<Text> text = LabelTextOf(control);
  return text ? Trim(text->plainText()) : "";
}

/// What is drawn in front of the button where a player would look for it, at the finger or on its label; empty when
/// the button is in sight.
Ref<SceneObject> DrawnOver(const Control& control, Vector2 finger) {
  // One look is not enough: the finger may have found a free corner while the label is hidden. The
  // label is tested at the center of its shown part.
  std::vector<Vector2> looks{finger};
  if (const Ref<Text> label = LabelTextOf(control)) {
    if (const std::optional<Rect> shown = ShownRect(*label->rectTransform())) looks.push_back(shown->center());
  }
  for (const Vector2& point : looks) {
    if (const Ref<SceneObject> front = CanvasInput::DrawnOver(*control.object(), point)) return front;
  }
  return nullptr;
}

/// A button that is faded out may still answer, but no player would know to tap it.
bool IsShown(const Control& control) {
  const Ref<RectTransform> rect = control.rectTransform();
  return rect && GroupState::Of(*rect).alpha > 0 && ShownRect(*rect);
}

// Runs only after a look-up has failed. The tests go from hidden to not interactable to
// untouchable, and what passes them all must be covered.
std::string WhyUnreachable(std::string_view name) {
  std::string reason = fmt::format("There is no button \"{}\".", name);
  for (const Ref<Control>& control : FindComponents<Control>(Inactive::Include)) {
    if (control->name() != name && LabelOf(*control) != name) continue;
    reason = fmt::format("The button \"{}\" is hidden.", name);
    // A hidden match only sets the answer to fall back on; the search goes on, as another button
    // of the same name may be shown and have a more telling reason.
    if (!IsShown(*control)) continue;
    if (!control->IsInteractable() || !CanvasInput::enabled()) {
      return fmt::format("The button \"{}\" is not interactable.", name);
    }
    const auto hits = CanvasInput::Raycast(ShownRect(*control->rectTransform())->center());
    // An empty list of hits also ends here, so the front() below has an element to read.
    if (std::ranges::none_of(hits,
                             [&](SceneObject* hit) { return hit->transform()->IsChildOf(control->transform()); })) {
      return fmt::format("The button \"{}\" takes no touches.", name);
    }
    return fmt::format("The button \"{}\" is covered by {}.", name, hits.front()->path());
  }
  return reason;
}

Vector2 PointOf(const Command& command) { return Vector2(command.Number(0), command.Number(1)); }

json ListButtons(Driver&) {
  json buttons = json::array();
  for (const auto& [control, label, point] : ReachableButtons()) {
    buttons.push_back({{"name", control->name()}, {"label", label}, {"x", point.x}, {"y", point.y}});
  }
  return buttons;
}

void PressBack(Command& command) {
  Input::PushBack();
  command.driver.Step();
}

void TypeText(Command& command) {
  Input::PushText(command.Text(0));
  command.driver.Step();
}

void PressKey(Command& command) {
  const std::string& key = command.Text(0);
  if (key != "enter" && key != "backspace") throw CommandFailed("The keys are enter and backspace.");
  Input::Push({.kind = key == "enter" ? WindowEvent::Kind::Enter : WindowEvent::Kind::Backspace});
  command.driver.Step();
}

}  // namespace

// Fractions count down from the top and pixels up from the bottom, so y is flipped. On a screen of
// 1000 by 2000, (0.25, 0.1) becomes (250, 1800), and ToScreenFraction turns that back into (0.25,
// 0.1).
Vector2 ToScreenPixels(Vector2 fraction) { return Vector2{fraction.x, 1 - fraction.y} * Screen::size(); }
Vector2 ToScreenFraction(Vector2 pixels) { return {pixels.x / Screen::width(), 1 - pixels.y / Screen::height()}; }

void FingerDown(Driver& driver, Vector2 point) {
  // There is one finger: if it is still held it is lifted first, at its old position, so this must
  // come before fingerAt changes.
  if (Input::finger().held) FingerUp(driver);
  fingerAt = ToScreenPixels(point);
  Input::PushFingerDown(fingerAt);
  driver.Step();
}

void FingerMove(Driver& driver, Vector2 point) {
  fingerAt = ToScreenPixels(point);
  Input::PushFingerMove(fingerAt);
  driver.Step();
}

void FingerUp(Driver& driver) {
  Input::PushFingerUp(fingerAt);
  driver.Step();
}

void Hold(Driver& driver, Vector2 point, double seconds) {
  FingerDown(driver, point);
  // The step in FingerDown already counts as one frame of holding, so the wait covers only the
  // rest.
  driver.Wait(seconds - Driver::kFrameSeconds);
  FingerUp(driver);
}

void Tap(Driver& driver, Vector2 point) { Hold(driver, point, kTapSeconds); }

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> buttons;
  for (const Ref<Control>& control : FindComponents<Control>()) {
    if (!control->IsInteractable() || !IsShown(*control)) continue;
    // A button with no point that a touch can reach is left out, even when it is shown and
    // interactable.
    if (const std::optional<Vector2> pixels = CanvasInput::ReachablePoint(*control->object())) {
      buttons.push_back({control, LabelOf(*control), ToScreenFraction(*pixels)});
    }
  }
  return buttons;
}

// Looks the button up afresh each time, by its control, since it may move or vanish meanwhile.
// Empty means that it went away. When time runs out the last sighting is returned although it has
// not settled, so the caller has to test that again, as Click does.
std::optional<ReachableButton> WaitUntilSettled(Driver& driver, const ReachableButton& button, double seconds) {
  std::optional<ReachableButton> now;
  driver.WaitUntil(
      [&] {
        const std::vector<ReachableButton> buttons = ReachableButtons();
        const auto found = std::ranges::find(buttons, button.control, &ReachableButton::control);
        now = found == buttons.end() ? std::nullopt : std::optional(*found);
        return !now || CanvasInput::Settled(ToScreenPixels(now->point));
      },
      seconds);
  return now;
}

void Click(Driver& driver, std::string_view name) {
  if (!driver.app().hasStarted()) driver.Step();
  const std::vector<ReachableButton> buttons = ReachableButtons();
  auto found = std::ranges::find(buttons, name, [](const ReachableButton& button) { return button.control->name(); });
  // Names go before labels: a label counts only when no reachable button has that name. Among
  // equals the first in the list is taken.
  if (found == buttons.end()) found = std::ranges::find(buttons, name, &ReachableButton::label);
  if (found == buttons.end()) throw CommandFailed(WhyUnreachable(name));
  const std::optional<ReachableButton> settled = WaitUntilSettled(driver, *found, kLongestSettling);
  if (!settled) throw CommandFailed(WhyUnreachable(name));
  if (!CanvasInput::Settled(ToScreenPixels(settled->point))) {
    throw CommandFailed(
        fmt::format("The button \"{}\" did not settle under the finger within {} s.", name, kLongestSettling));
  }
  // A press may reach a button that something drawn later hides from the player, who would not know to tap there.
  const Vector2 finger =
      CanvasInput::ReachablePoint(*settled->control->object(), true).value_or(ToScreenPixels(settled->point));
  if (const Ref<SceneObject> front = DrawnOver(*settled->control, finger)) {
    throw CommandFailed(fmt::format("The button \"{}\" is drawn under {}.", name, front->path()));
  }
  // As short as a tap can be, so that a button on the move is still there when the finger leaves.
  FingerDown(driver, ToScreenFraction(finger));
  // Read while the finger is still down, since the lift ends the press. A control that its own
  // press removed is not counted as missed.
  const bool missed = settled->control && !settled->control->isPressed();
  FingerUp(driver);
  // Thrown only after the lift, so that a failed click leaves no finger held for the next command.
  if (missed) throw CommandFailed(fmt::format("The tap did not reach the button \"{}\".", name));
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : Label::All()) {
    // Hidden labels become empty strings, so one test drops them together with the blank ones.
    std::string shown = label->isVisible() ? Trim(label->plainText()) : "";
    if (!shown.empty()) texts.push_back(std::move(shown));
  }
  return texts;
}

// Leaves the finger held after the command, so that later "move" and "up" commands can carry on
// the same touch.
REGISTER_COMMAND("down X Y", [](Command& command) { FingerDown(command.driver, PointOf(command)); });
REGISTER_COMMAND("move X Y", [](Command& command) { FingerMove(command.driver, PointOf(command)); });
REGISTER_COMMAND("up", [](Command& command) { FingerUp(command.driver); });
REGISTER_COMMAND("tap X Y", [](Command& command) { Tap(command.driver, PointOf(command)); });
REGISTER_COMMAND("hold X Y S", [](Command& command) { Hold(command.driver, PointOf(command), command.Seconds(2)); });
REGISTER_COMMAND("click NAME", [](Command& command) { Click(command.driver, command.Text(0)); });
REGISTER_COMMAND("back", PressBack);
REGISTER_COMMAND("type TEXT", TypeText);
REGISTER_COMMAND("key enter|backspace", PressKey);

REGISTER_STATE_FIELD("texts", [](Driver&) -> json { return VisibleTexts(); });
REGISTER_STATE_FIELD("buttons", ListButtons);

}  // namespace zeppit
