// The publisher's buttons: one that reports presses, releases and clicks, its pressed look with a sweeping shine, and a
// hub that shows one named group of buttons at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/pointer.h"
#include "platform/runtime.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

namespace zeppit {

/// Reports what a finger does to its button, only while the button answers. A press also gives a medium haptic tap.
class ButtonHandler : public Component, public PressHandler {
 public:
  static void Describe(Type<ButtonHandler>& type);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Its own object's button unless another is given.
  Ref<Button> button;
  Response<> OnClicked;
  Response<> OnDown;
  Response<> OnUp;

 private:
  void WhenCreated() override;
  bool Answers() const;
};

/// The publisher's standard button.
class ButtonStandard : public ButtonHandler {
 public:
  static void Describe(Type<ButtonStandard>& type) { type.Base<ButtonHandler>(); }
};

/// Shows how to hear a standard button: it logs each click while enabled.
class ButtonStandardDemo : public Component {
 public:
  static void Describe(Type<ButtonStandardDemo>& type);
  void OnButtonClick();

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  Ref<ButtonStandard> buttonStandard;
};

/// Sweeps a glint across a button, once each `timeOfTravel` seconds, while it is `animated`.
class Shine : public Component {
 public:
  static void Describe(Type<Shine>& type);
  /// Starts or stops the sweep, from its start.
  void Animated(bool value);
  bool isAnimated() const { return animated; }

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;

  bool animated = true;
  float timeOfTravel = 1.0f;  ///< Seconds, scaled.
  float currentTime = 0.0f;
  float normalizedValue = 0.0f;
  /// The button's rectangle; the shine travels from just off its left edge to just off its right one.
  Ref<RectTransform> mainRectTransform;
  Ref<RectTransform> rectTransform;
  /// In the parent's frame.
  Vector3 startPosition = kZero;
  Vector3 endPosition = kZero;
};

namespace Buttons {

/// Plays a button's pressed and released states on its animator, and stops the shine while it is held.
class ButtonAnimation : public Component {
 public:
  static void Describe(Type<ButtonAnimation>& type);
  void Pressed();
  void Released();

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override;

  Ref<ButtonHandler> buttonHandler;
  Ref<Animator> animator;
  Ref<Shine> shine;
  bool loop = false;
};

}  // namespace Buttons

/// A named group of buttons.
struct State {
  static void Describe(Type<State>& type);
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }

  std::string name;
  std::vector<Ref<ButtonHandler>> buttonHandlers;

 private:
  void SetActive(bool active) const;
};

/// Shows one of its groups of buttons at a time.
class ButtonHub : public Component {
 public:
  static void Describe(Type<ButtonHub>& type);
  /// Swaps the current group for the first one of that name; an unknown name changes nothing.
  void Show(const std::string& stateName);
  void ShowRandom();
  void Hide();
  std::vector<Ref<ButtonHandler>> GetCurrentStateButtons() const;
  /// Empty while no group is shown.
  std::string currentStateName() const { return curState ? states[*curState].name : std::string(); }

 private:
  std::vector<State> states;
  std::optional<size_t> curState;
};

}  // namespace zeppit
