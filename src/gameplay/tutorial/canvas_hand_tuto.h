#pragma once

#include <vector>

#include "gameplay/tutorial/bubble_info.h"
#include "gameplay/tutorial/tuto_shape.h"
#include "platform/animation/tween.h"
#include "platform/input/touch.h"

namespace zeppit {

/// The hand that acts out the tutorial's steps, and the canvas of the speech bubbles. It removes itself without the
/// flag EASIER_ONBOARDING, and once every bubble has been shown.
class CanvasHandTuto : public Component {
 public:
  static void Describe(Type<CanvasHandTuto>& type);
  static inline Ref<CanvasHandTuto> instance;

  static void ShowAtPosition(Vector3 worldPosition);
  static void ShowAtPosition(const Gesture& touch);
  /// Stops and hides the hand, but leaves the marker alone.
  static void HIDE();

  /// Collects the scene's steps, and in level 1 plays the first. Only the first call counts.
  void OnStart();
  /// Plays the current step's gesture between two places in the world, over and over.
  void AnimHand(Vector3 start, Vector3 end);
  void RestartTuto();
  void NextTuto();
  /// Hides the hand, the marker and the hint banner.
  void Hide(bool fade);
  /// Empty when no step is left.
  Ref<TutoShape> GetCurrentTutoShape() const;

  /// The hand.
  Ref<SceneObject> fingerTuto;
  /// The steps still to play, the current one first.
  std::vector<Ref<TutoShape>> shapes;
  Ref<BubbleInfo> zeppitBubble;

 private:
  void WhenCreated() override;
  bool HasBubblesToShow() const;
  Ref<Transform> CurrentMarker() const;
  void PlayPress(Ref<Transform> marker, Vector3 start, Vector3 end);
  void PlayUp(Vector3 start, Vector3 end);
  void PlaySwipe(Ref<Transform> marker, Vector3 start, Vector3 end);
  void RepeatAfter(float seconds, Vector3 start, Vector3 end);
  void StopCycle();

  bool _tutoStarted = false;
  /// The hand's gesture, the call that repeats it, and the marker's animation.
  Tween anim;
  Tween anim2;
  Tween anim3;
  /// Presses so far; every other one grows a small balloon.
  int _smallBalloon = 0;
};

}  // namespace zeppit
