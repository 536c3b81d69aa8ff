#pragma once

#include <string>

#include "framework/base/lh_behaviour.h"
#include "platform/animation/tween.h"

namespace platform {
class CanvasGroup;
class Label;
}  // namespace platform

namespace zeppit {

/// A speech bubble of the onboarding, on an overlay canvas. Delays are seconds.
class BubbleInfo : public LHBehaviour {
 public:
  static void Describe(Type<BubbleInfo>& type);

  void UpdateText();
  void ShowBubble(Vector3 worldPos, float delay);
  void ShowBubble(Vector2 screenPos, float delay);
  /// Shows it following `target` at an offset in the world.
  void MoveBubble(Transform* target, Vector3 delta, float delay);
  /// Shrinks it away, or hides it at once.
  void HideBubble(bool forceHide);
  void OnUpdate(bool gameHasStarted);

  /// How often it has been counted as shown. The count is saved under its object's name in upper case.
  int HasBubbleInfoBeenShown();
  void BubbleInfoSaveState();

  /// All that shows.
  Ref<RectTransform> child;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> textField;
  /// A term.
  std::string bubbleText;
  bool isActive = false;
  bool isMoving = false;
  bool hasBeenShown = false;

 private:
  void WhenCreated() override;
  void PopIn(float delay);
  void StopAnimations();
  std::string SaveKey() const;

  Tween _anim;
  Tween _fadeAnim;
  Ref<Transform> _target;
  Vector3 _delta = kZero;
  float _scaleDuration = 0.5f;
};

}  // namespace zeppit
