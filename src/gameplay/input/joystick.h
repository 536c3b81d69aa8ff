// Touch input that turns finger movement into movement events for whatever content binds to them.
#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/input/touch.h"

namespace platform {
class Camera;
class CanvasGroup;
class CanvasScaler;
}  // namespace platform

namespace zeppit {

enum class JOYSTICK_MODE {
  STATIC,  ///< The ring stays where the finger landed.
  DRAG,    ///< The ring is dragged along once the finger strays far enough.
  SWIPE,   ///< The ring trails the finger, and the speed is how far it trails.
};

/// How a joystick behaves. Radii are fractions of half the canvas's reference height; the three rates are smoothing
/// rates per 1/60 s.
class LHJoystickSettings : public Asset {
 public:
  static void Describe(Type<LHJoystickSettings>& type);
  /// Brings the radii back into range, as a loaded asset needs.
  void Validate();
  void WhenEnabled() override { Validate(); }

  JOYSTICK_MODE joystickMode = JOYSTICK_MODE::DRAG;
  /// Opacity of the joystick while a finger is down.
  float canvasGroupAlpha = 0;
  float joystickRadius = 0.055f;
  /// Of the ring's size.
  float thumbRadius = 0.5825f;
  /// How far beyond the ring the finger may go before it drags the ring.
  float dragRadius = 0.135f;
  float deadRadius = 0.02f;
  float joysticklerp = 1;
  float dragLerp = 1;
  float swipeLerp = 1;
  /// Speed gain and cap in `SWIPE` mode.
  float swipeCoef = 1;
  float swipeMaxSpeed = 10;
};

/// A ring and a thumb on an overlay canvas, which report the finger's direction and speed. It hears no touch until
/// `EnableTouch`.
class LHJoystickInterface : public LHBehaviour {
 public:
  static void Describe(Type<LHJoystickInterface>& type);

  /// Measures the world's width of the screen at that depth.
  virtual void Init(float zDistance);
  /// Measures the screen in inches.
  virtual void ScreenInch();
  /// Follows a moving target with a lag that does not depend on the frame rate.
  virtual Vector3 SmoothApproach(Vector3 pastPosition, Vector3 pastTargetPosition, Vector3 targetPosition, float speed);
  virtual void UpdateJoystickSize();
  virtual void HideJoystick();
  virtual void ShowJoystick();
  virtual void EnableJoystick(bool enable);
  /// Never subscribes a handler twice.
  virtual void EnableTouch();
  virtual void DisableTouch();
  virtual void OnTouchStart(const Gesture& touch);
  virtual void OnTouchUp(const Gesture& touch);
  virtual void OnSwipe(const Gesture& touch);
  void OnSimpleTap(const Gesture& touch) { onShortTap.Raise(); }

  /// The world's width of the screen, and world units a pixel, once `Init` has run.
  float screenWidthToWorldX = 1;
  float ratioScreenToWorldX = 1;
  /// The screen in inches, and its width over 2.3 inches within 2 and 4, once `ScreenInch` has run.
  float height = 1;
  float width = 1;
  float ratioWidth = 1;
  Ref<LHJoystickSettings> settings;
  Response<> onMoveStart;
  /// The direction, as long as the speed.
  Response<Vector2> onMove;
  Response<> onMoveEnd;
  Response<> onShortTap;
  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> thumbTransform;
  /// The ring.
  Ref<RectTransform> ring;
  Ref<CanvasScaler> canvasScaler;

  // What the last touches left, in screen pixels; sizes are in the canvas's reference units.
  Vector2 startPosition = kZero2;
  float joystickSize = 0;
  float dragSize = 0;
  float deadSize = 0;
  Vector2 screenSize = kZero2;
  float dpiCoef = 1;
  bool touchDown = false;
  Vector2 joystickPos = kZero2;
  Vector2 dif = kZero2;
  Vector2 difNorm = kZero2;
  float dist = 0;
  float thumbDist = 0;
  float speed = 0;
  Vector2 joystickPosLerp = kZero2;
  Vector2 dragPosLerp = kZero2;
  Vector2 swipePosLerp = kZero2;
  /// Pixels a world unit along x at the joystick.
  float screenToWorldCoef = 1;

 protected:
  void WhenCreated() override;
  void WhenDisabled() override { DisableTouch(); }
  void WhenDestroyed() override { DisableTouch(); }

 private:
  void Place(RectTransform* rect, Vector2 screen) const;
  float ReferenceHeight() const;

  Ref<Camera> cam;
};

/// The joystick that content places.
class LHJoystick : public LHJoystickInterface {
 protected:
  void WhenCreated() override { LHJoystickInterface::WhenCreated(); }
};

/// Reports each finger movement in world units while a level is played.
class SwipeControlSystem : public Component {
 public:
  static void Describe(Type<SwipeControlSystem>& type);

  void OnGameHasStarted(bool started);
  void OnTouchStart(const Gesture& touch) { onMoveStart.Raise(); }
  void On_TouchUp(const Gesture& touch) { onMoveEnd.Raise(); }
  void OnSwipe(const Gesture& touch);

  Response<> onMoveStart;
  Response<Vector2> onMove;
  Response<> onMoveEnd;
  float fingerSpeedCoef = 1;
  bool gameIsStarted = false;
  /// The last movement, in world units.
  Vector3 swipe = kZero;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override { Unsubscribe(); }
  void Unsubscribe();

  Ref<Camera> cam;
  float screenToWorldCoef = 1;
};

}  // namespace zeppit
