#pragma once

#include "platform/canvas/pointer.h"

namespace platform {

/// What buttons, toggles, sliders and text fields share. The graphics of its tree take its touches; with no graphic on
/// its own object, so does its rectangle. Squash and shade are only drawn: no transform or colour is written.
class Control : public Component, public PressHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own switch.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  /// Whether it answers now: active, enabled, and allowed by its own switch and by its groups.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  /// The scale at which its tree is drawn now, about its centre.
  Vector2 drawnScale() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// How much of its height a press takes.
  float squash = 0.1f;
  /// Multiplies its tree's colours while its own switch is off.
  Color disabledTint{0.7f, 0.7f, 0.78f, 1};

 private:
  void WhenCreated() override;
  float PressDepth() const;

  bool interactable_ = true;
  bool pressed_ = false;
  float changedAt_ = -kInfinity;
  float depthAtChange_ = 0;
};

}  // namespace platform
