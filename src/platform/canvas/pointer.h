#pragma once

#include <optional>
#include <vector>

#include "platform/runtime.h"

namespace platform {

/// Positions are screen pixels, y up.
struct PointerEvent {
  Vector2 position = kZero2;
  /// Since the last frame; at the start of a drag, since the press.
  Vector2 delta = kZero2;
  Vector2 pressPosition = kZero2;
};

/// The second base of a component that hears presses. They go to all the enabled handlers of the nearest object, at or
/// above what was touched, that has one.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  /// The finger has left, or has begun to drag something else.
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// After `OnPointerUp`, when the finger left over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent& event) {}

 protected:
  ~PressHandler() = default;
};

/// The second base of a component that can be dragged. A drag goes to the nearest one that wants it, or else to the
/// nearest one.
class DragHandler {
 public:
  virtual bool WantsDrag(const PointerEvent& event) const { return true; }
  /// A finger has landed on it, and may or may not drag.
  virtual void OnDragPossible(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  /// Every frame in which the finger moves.
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
  /// The mouse wheel, in notches away from the player.
  virtual void OnWheel(float notches) {}

 protected:
  ~DragHandler() = default;
};

/// How touches reach the canvases.
namespace CanvasInput {

bool enabled();
/// Off, no control hears anything, and a press under way ends without a click.
void setEnabled(bool enabled);

/// Every object of any canvas that takes touches under a screen point, the front one first.
std::vector<Ref<SceneObject>> Raycast(Vector2 screen);
/// The object whose handlers would hear a press there; empty when there is none.
Ref<SceneObject> PressTarget(Vector2 screen);
/// What is drawn in front of `object` at a screen point, in the order in which the frame draws the canvases: the
/// nearest of those that paint there, apart from what the object holds. Empty when nothing is.
Ref<SceneObject> DrawnOver(const SceneObject& object, Vector2 screen);
/// A screen point at which a press reaches `object`; none when it is hidden or covered. With `inSight`, also one at
/// which nothing is drawn in front of it, so that a player sees what they press.
std::optional<Vector2> ReachablePoint(const SceneObject& object, bool inSight = false);

/// How long, in unscaled seconds, a control must have stood under a point, taking touches, before a press that lands
/// there reaches it. A finger on its way to what stood there a moment ago must not press what came up in its place.
inline constexpr float kSettlingSeconds = 0.4f;
/// Whether a press landing there now would be heard: false while the control it would reach is in its first moment
/// there, or another control left that point within the moment; true where it would reach no control.
bool Settled(Vector2 screen);

}  // namespace CanvasInput
}  // namespace platform
