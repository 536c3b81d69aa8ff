// Small components that scenes attach to objects: button feedback, pulses, rotations and switches.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Animator;
class Button;
class Camera;
class Renderer;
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

/// Turns its object, every frame, so that a camera in front reads it as it reads an unturned one: its back to the main
/// camera's eye, upright as the camera holds itself.
class LookAtCamera : public Component {
 public:
  static void Describe(Type<LookAtCamera>&) {}

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;

  Ref<Camera> _mainCamera;
};

/// Hangs a veil of haze on the main camera, as far ahead of it as the object's authored position is from its parent,
/// so that it covers the view wherever the camera goes.
class CameraFog : public Component {
 public:
  static void Describe(Type<CameraFog>&) {}

 private:
  Routine BeforeFirstFrame() override;
};

/// Hides a renderer that is only there to be seen while the content is being laid out.
class DisableRendererAtStart : public Component {
 public:
  static void Describe(Type<DisableRendererAtStart>& type);

 private:
  void WhenCreated() override;

  Ref<Renderer> myRenderer;
};

/// Freezes its animators in one pose of a clip, for a picture of the model to be taken.
class AnimationPoseForIcon : public Component {
 public:
  static void Describe(Type<AnimationPoseForIcon>& type);
  /// Stops the animator and poses it at a share (0 to 1) of the named state's clip. The layer is kept for callers
  /// that name one; an animator here has only one.
  static void setAnimationFrame(Animator* animator, const std::string& animationName, int layer,
                                float normalizedAnimationTime);

  std::string poseAnimation = "Jump_Up";
  /// A share of the clip, 0 to 1.
  float time = 0;
  std::vector<Ref<Animator>> myanimators;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
