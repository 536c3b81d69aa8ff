// A finger drawn over the game where the pointer is, for recording the game being played.
#pragma once

#include <functional>
#include <optional>

#include "framework/base/lh_behaviour.h"
#include "platform/animation/ease.h"
#include "platform/input/touch.h"

namespace platform {
class SpriteRenderer;
}  // namespace platform

namespace zeppit {

class IMainCameraParent;

/// Follows the pointer two units in front of the game's camera and presses its hand down onto its shadow while the
/// finger is down. It exists only in debug builds: a player never sees it.
class HandCursor : public LHBehaviour {
 public:
  static void Describe(Type<HandCursor>& type);

  static inline Ref<HandCursor> instance;
  static bool isActive() { return static_cast<bool>(instance); }

  /// Bound to the game-manager-started event: shows the hand and starts following the finger.
  void OnGameManagerStarted();
  /// Presses the hand down in `speed` seconds, calls `callback` with the touch, and lifts it `wait` seconds later.
  void Tap(float speed, float wait, std::function<void(const Gesture&)> callback = {},
           std::optional<Gesture> touch = std::nullopt);
  void MouseDown();
  void MouseUp();
  /// Stops following the finger and shrinks away.
  void Hide();
  void Show();

  Ref<SpriteRenderer> hand;
  Ref<SpriteRenderer> shadow;
  bool fingerDown = false;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void LateInFrame() override;
  void WhenDisabled() override { Unsubscribe(); }
  void WhenDestroyed() override;

  void Subscribe();
  void Unsubscribe();
  void OnTouchDown(const Gesture&);
  void OnTouchUp(const Gesture&);
  void OnSimpleTap(const Gesture&) { Tap(0.05f, 0.0025f); }
  /// Moves the hand to a local position, as a press or a lift.
  void MoveHand(Vector3 to, float seconds, Ease ease);

  Vector3 handPos = kZero;
  Vector3 shadowPos = kZero;
  Vector3 savedScale = kOne;
  Vector3 saveParentScale = kOne;
  Ref<IMainCameraParent> _mainCameraParent;
};

}  // namespace zeppit
