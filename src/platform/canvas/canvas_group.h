#pragma once

#include "platform/runtime.h"

namespace platform {

/// Fades and locks its whole tree. Groups within groups add up; a disabled one has no say.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  /// 0 to 1. What is faded out still takes touches.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  /// Off, its controls stop touches but do not answer them.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  /// Off, touches pass through to what is behind.
  bool blocksTouches() const { return blocksTouches_; }
  void setBlocksTouches(bool on) { blocksTouches_ = on; }

  /// The groups above it do not count.
  bool ignoreParents = false;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksTouches_ = true;
};

/// What all the groups on and above an object come to.
struct GroupState {
  static GroupState Of(const Transform& transform);
  /// The state inside one more group.
  GroupState Within(const CanvasGroup& group) const;

  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
};

/// Cuts its children, and their touches, to its rectangle.
class Mask : public Component {};

}  // namespace platform
