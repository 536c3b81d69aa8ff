/*
 * Turns the state of one finger into calls on the components under it. `DispatchLanding` finds
 * what was touched and who hears the press, `DispatchFinger` follows the finger until it lifts,
 * and both share the single `press` record, which `Release` empties. The press belongs to one
 * object, while a drag may go to a handler farther up and take the finger from that press. The
 * wheel needs no press and goes straight to the nearest drag handler.
 */
#include "platform/canvas/pointer.h"

#include "platform/canvas/control.h"
#include "platform/canvas/internal/arming.h"
#include "platform/canvas/internal/pointer_dispatch.h"
#include "platform/canvas/text_field.h"

namespace platform {
namespace {

bool inputEnabled = true;

/// The press under way.
struct Press {
  Vector2 landedAt = kZero2;
  Ref<SceneObject> touched;
  // Empty when nothing hears the press, and then its end cannot be a click.
  Ref<SceneObject> pressed;
  /// Those that heard the press hear its end too, even if they were hidden meanwhile.
  std::vector<Ref<Component>> listeners;
  // Set once in a press, so a drag is offered a single time, even when nobody takes it.
  bool strayed = false;
  Ref<Component> dragged;
};
Press press;

/// The live handlers on and above an object, nearest first.
template <class Handler>
std::vector<Ref<Component>> HandlersFrom(const SceneObject* object) {
  std::vector<Ref<Component>> handlers;
  for (Transform* step = object ? object->transform() : nullptr; step; step = step->parent()) {
    for (Component* component : step->object()->componentList()) {
      if (component->activeAndEnabled() && dynamic_cast<Handler*>(component)) handlers.push_back(component);
    }
  }
  return handlers;
}

/// Those of the nearest object that has any.
std::vector<Ref<Component>> PressHandlersFrom(const SceneObject* object) {
  std::vector<Ref<Component>> handlers = HandlersFrom<PressHandler>(object);
  const SceneObject* nearest = handlers.empty() ? nullptr : handlers.front()->object();
  std::erase_if(handlers, [&](const Ref<Component>& handler) { return handler->object() != nearest; });
  return handlers;
}

template <class Handler, class Parameter, class Argument>
void Tell(Component* component, void (Handler::*hook)(Parameter), const Argument& argument) {
  // `Release` passes `press.dragged` here even when no drag began and it is empty.
  if (!component) return;
  Guarded("a canvas's touch handler", [&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
}

Ref<SceneObject> FrontObjectAt(Vector2 screen) {
  const std::vector<Ref<SceneObject>> hits = CanvasInput::Raycast(screen);
  return hits.empty() ? nullptr : hits.front();
}

/// The control among the handlers of one object, if there is one.
const Control* ControlAmong(const std::vector<Ref<Component>>& handlers) {
  for (const Ref<Component>& handler : handlers) {
    if (const auto* control = dynamic_cast<const Control*>(handler.get())) return control;
  }
  return nullptr;
}

bool SettledFor(const std::vector<Ref<Component>>& handlers, Vector2 screen) {
  const Control* control = ControlAmong(handlers);
  return !control || canvas::HasSettledAt(*control, screen);
}

void BeginPress(const PointerEvent& event) {
  press.touched = FrontObjectAt(event.position);
  press.listeners = PressHandlersFrom(press.touched);
  // Still a touch on the interface, and a drag may start from it, but nothing hears it as a press.
  if (!SettledFor(press.listeners, event.position)) press.listeners.clear();
  if (!press.listeners.empty()) press.pressed = press.listeners.front()->object();

  const Ref<TextField> field = TextField::focused();
  // A press anywhere but on the field itself ends its editing, even one that nothing hears, and
  // does so before the new target is told.
  if (field && press.pressed != field->object()) field->EndEdit();
  // Drag handlers all the way up hear this, even when the press was silenced; it is how a coasting
  // `ScrollView` stops under a finger.
  for (const Ref<Component>& handler : HandlersFrom<DragHandler>(press.touched)) {
    Tell(handler, &DragHandler::OnDragPossible, event);
  }
  for (const Ref<Component>& listener : press.listeners) Tell(listener, &PressHandler::OnPointerDown, event);
}

void EndPress(const PointerEvent& event, bool clicks) {
  // Emptied first, so that `Release` does not tell them a second time after `BeginDrag` has ended
  // the press.
  const std::vector<Ref<Component>> listeners = std::exchange(press.listeners, {});
  for (const Ref<Component>& listener : listeners) Tell(listener, &PressHandler::OnPointerUp, event);
  if (!clicks) return;
  // Chosen before any of them runs: a button that hides itself must not silence its neighbours.
  std::vector<Ref<Component>> live;
  std::ranges::copy_if(listeners, std::back_inserter(live),
                       [](Component* one) { return one && one->activeAndEnabled(); });
  for (const Ref<Component>& listener : live) Tell(listener, &PressHandler::OnPointerClick, event);
}

void BeginDrag(PointerEvent event) {
  // The whole way since the press, not the last frame's: landed at (100, 100) and now at (112,
  // 103), it is (12, 3), which a horizontal view wants and a vertical one declines.
  event.delta = event.position - event.pressPosition;
  const std::vector<Ref<Component>> handlers = HandlersFrom<DragHandler>(press.touched);
  if (handlers.empty()) return;
  const auto wanting = std::ranges::find_if(
      handlers, [&](const Ref<Component>& handler) { return dynamic_cast<DragHandler&>(*handler).WantsDrag(event); });
  press.dragged = wanting == handlers.end() ? handlers.front() : *wanting;
  // A button inside a list is let go here as the list takes the finger. When one object is both
  // pressed and dragged, its press lasts until `Release`, though it gives no click.
  if (press.pressed != press.dragged->object()) EndPress(event, false);
  Tell(press.dragged, &DragHandler::OnBeginDrag, event);
}

void Release(const PointerEvent& event, bool cancelled) {
  // Decided before the handlers run, since one that hears `OnPointerUp` may hide or move what lies
  // under the finger.
  const bool clicks =
      !cancelled && !press.dragged && press.pressed && CanvasInput::PressTarget(event.position) == press.pressed;
  EndPress(event, clicks);
  Tell(press.dragged, &DragHandler::OnEndDrag, event);
  press = {};
}

}  // namespace

bool CanvasInput::enabled() { return inputEnabled; }
void CanvasInput::setEnabled(bool enabled) { inputEnabled = enabled; }

Ref<SceneObject> CanvasInput::PressTarget(Vector2 screen) {
  const std::vector<Ref<Component>> handlers = PressHandlersFrom(FrontObjectAt(screen));
  return handlers.empty() ? nullptr : handlers.front()->object();
}

bool CanvasInput::Settled(Vector2 screen) { return SettledFor(PressHandlersFrom(FrontObjectAt(screen)), screen); }

void canvas::DispatchLanding(const Input::Finger& finger) {
  if (!finger.pressed) return;
  press.landedAt = finger.position;
  if (inputEnabled) BeginPress({finger.position, finger.delta, press.landedAt});
}

void canvas::DispatchFinger(const Input::Finger& finger) {
  if (!finger.held && !finger.released) return;
  const PointerEvent event{finger.position, finger.delta, press.landedAt};
  // The first such frame leaves the record empty, so turning input on again under the same finger
  // starts neither a drag nor a click.
  if (!inputEnabled) return Release(event, true);

  if (!press.strayed && Distance(finger.position, press.landedAt) > Input::StrayDistance()) {
    press.strayed = true;
    BeginDrag(event);
  }
  // Comes after the check above, so the frame that starts a drag can also move it; the release
  // comes last and keeps that frame's movement.
  if (press.dragged && press.dragged->activeAndEnabled() && finger.delta != kZero2) {
    Tell(press.dragged, &DragHandler::OnDrag, event);
  }
  if (finger.released) Release(event, finger.cancelled);
}

void canvas::DispatchWheel(Vector2 position, float notches) {
  if (!inputEnabled) return;
  const std::vector<Ref<Component>> handlers = HandlersFrom<DragHandler>(FrontObjectAt(position));
  if (!handlers.empty()) Tell(handlers.front(), &DragHandler::OnWheel, notches);
}

}  // namespace platform
