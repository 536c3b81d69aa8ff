#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/animation/tween.h"

namespace platform {
class Button;
}

namespace zeppit {

/// Pulses for as long as it is shown, if the menu settings say so.
class ButtonScaleAnim : public LHBehaviour {
 public:
  static void Describe(Type<ButtonScaleAnim>& type);
  /// Takes the present scale as the one to pulse from.
  void Init();

 private:
  void WhenCreated() override { Init(); }
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Rest();

  Vector3 defaultScale = kOne;
  float scaleTo = 0.95f;
  bool isFirstEnabled = true;
};

class AnimButton : public ButtonScaleAnim {};

namespace Internal {

/// Squashes the button of its object at each click, and keeps it deaf meanwhile. Content calls it
/// `MenuButtonAnimation`, since the framework has a namesake.
class ButtonAnimation : public Component {
 public:
  static void Describe(Type<ButtonAnimation>& type);

  void OnClicked();
  void OnGameStart();
  void OnGameOver();
  void SetInterectable() { SetAnswering(true); }
  void SetNonInterectable() { SetAnswering(false); }

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  Routine Squash();
  void SetAnswering(bool answering);

  Vector3 defaultLocalScale = kOne;
  Ref<Button> button;
  RoutineHandle squashing;
};

}  // namespace Internal
}  // namespace zeppit
