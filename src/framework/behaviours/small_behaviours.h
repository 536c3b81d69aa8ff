// Small components that scenes attach to objects: button feedback, pulses, rotations and switches.
#pragma once

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Button;
}  // namespace platform

namespace zeppit {

class GlobalBool;

/// Squashes its object's button at each click, deaf meanwhile; it always ends at its own size and answering.
class ButtonAnimation : public Component {
 public:
  static void Describe(Type<ButtonAnimation>& type);
  void OnClicked();
  void OnGameStart();
  void OnGameOver();
  bool squashing() const { return twenner.running(); }

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  Routine Squash(Vector3 from);
  void SetAnswering(bool answering);
  Ref<Button> FindButton();

  Vector3 defaultLocalScale = kOne;
  Ref<Button> button;
  RoutineHandle twenner;
};

/// Pulses its object's scale by a tenth while enabled.
class ButtonAnimationScale : public Component {
 public:
  static void Describe(Type<ButtonAnimationScale>&) {}

 private:
  void WhenCreated() override { scale = transform()->localScale(); }
  void WhenEnabled() override;
  void WhenDisabled() override;

  Vector3 scale = kOne;
  Tween tweener;
};

/// Turns its object about `axis` at `rotSpeed` degrees a second, on each fixed step, while `rot` is set.
class ConstantRotation : public Component {
 public:
  static void Describe(Type<ConstantRotation>& type);
  void Go() { rot = true; }
  void Stop() { rot = false; }
  void SetSpeed(float speed) { rotSpeed = speed; }
  /// Bound to the fixed-step channel.
  void OnFixedUpdate();

  float rotSpeed = 0.0f;
  Vector3 axis = kUp;
  bool rot = false;
  bool randomizeDirection = false;

 private:
  void WhenEnabled() override;
};

/// Turns its object by `eulerAngles` × `speed` degrees a second, every frame.
class Rotate : public Component {
 public:
  static void Describe(Type<Rotate>& type);

  float speed = 1.0f;
  Vector3 eulerAngles;

 private:
  void EachFrame() override { transform()->RotateLocal(eulerAngles * speed * Time::delta()); }
};

/// Hides its object whenever `condition` holds; a condition false at a check ends the checks for good.
class DisableIf : public Component {
 public:
  static void Describe(Type<DisableIf>& type);

 private:
  void EachFrame() override;

  Ref<GlobalBool> condition;
};

/// Keeps its object in debug builds only.
class DevelopmentModeOnly : public Component {
 public:
  static void Describe(Type<DevelopmentModeOnly>&) {}

 private:
  void WhenCreated() override;
};

/// Keeps its object across scene changes.
class DontDestroyMeOnLoad : public Component {
 public:
  static void Describe(Type<DontDestroyMeOnLoad>&) {}

 private:
  void WhenCreated() override { KeepAlive(this); }
};

}  // namespace zeppit
