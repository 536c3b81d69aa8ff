/*
 * Turns touches into move events in two separate ways. The joystick smooths the finger's position,
 * compares it with the ring's centre and raises `onMove` with a direction whose length is the
 * speed; `SwipeControlSystem` just converts each finger step into world units. Both hear touches
 * only between a subscribing and an unsubscribing call. The joystick's sizes come from
 * `UpdateJoystickSize`, which runs on creation and must run again after a radius in the settings
 * changes, as `OnSwipe` reads the stored results.
 */
#include "gameplay/input/joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/routines/clock.h"

namespace zeppit {
namespace {

/// How far a smoothed point moves toward its target in this frame, for a rate per 1/60 s.
float Approach(float rate) { return std::clamp(rate * 60.0f * Time::delta(), 0.0f, 1.0f); }

// A zero vector stays zero, where a plain division would give NaN.
Vector2 Direction(Vector2 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : kZero2;
}

/// Pixels a world unit along x, at a place in the world.
float PixelsPerUnitAt(const Camera* camera, Vector3 place) {
  if (!camera) return 1;
  const float coef = camera->WorldToScreenPoint(place + kRight).x - camera->WorldToScreenPoint(place).x;
  // Never 0, since `SwipeControlSystem::OnSwipe` divides by the result.
  return coef != 0 ? coef : 1;
}

}  // namespace

REGISTER_TYPE(LHJoystickSettings);
REGISTER_TYPE(LHJoystickInterface);
REGISTER_TYPE(LHJoystick);
REGISTER_TYPE(SwipeControlSystem);

void LHJoystickSettings::Describe(Type<LHJoystickSettings>& type) {
  type.Field("joystickMode", &LHJoystickSettings::joystickMode)
      .Field("canvasGroupAlpha", &LHJoystickSettings::canvasGroupAlpha)
      .Field("joystickRadius", &LHJoystickSettings::joystickRadius)
      .Field("thumbRadius", &LHJoystickSettings::thumbRadius)
      .Field("dragRadius", &LHJoystickSettings::dragRadius)
      .Field("deadRadius", &LHJoystickSettings::deadRadius)
      .Field("joysticklerp", &LHJoystickSettings::joysticklerp)
      .Field("dragLerp", &LHJoystickSettings::dragLerp)
      .Field("swipeLerp", &LHJoystickSettings::swipeLerp)
      .Field("swipeCoef", &LHJoystickSettings::swipeCoef)
      .Field("swipeMaxSpeed", &LHJoystickSettings::swipeMaxSpeed);
}

void LHJoystickSettings::Validate() {
  // The ring's radius is settled before the dead zone is held against it: a `joystickRadius` of 0
  // becomes 0.001, and a `deadRadius` of 0.02 then drops to 0.
  if (joystickRadius <= 0) joystickRadius = 0.001f;
  if (joystickRadius > 1) joystickRadius = 1;
  if (dragRadius <= 0) dragRadius = 0.001f;
  if (dragRadius > 1) dragRadius = 1;
  // A dead zone as wide as the ring would leave no room for any speed at all.
  if (deadRadius >= joystickRadius) deadRadius = joystickRadius - 0.001f;
}

// Content knows `ring` under the name `rectTransform`.
void LHJoystickInterface::Describe(Type<LHJoystickInterface>& type) {
  type.Base<LHBehaviour>()
      .Field("settings", &LHJoystickInterface::settings)
      .Field("onMoveStart", &LHJoystickInterface::onMoveStart)
      .Field("onMove", &LHJoystickInterface::onMove)
      .Field("onMoveEnd", &LHJoystickInterface::onMoveEnd)
      .Field("onShortTap", &LHJoystickInterface::onShortTap)
      .Field("canvasGroup", &LHJoystickInterface::canvasGroup)
      .Field("thumbTransform", &LHJoystickInterface::thumbTransform)
      .Field("rectTransform", &LHJoystickInterface::ring)
      .Field("canvasScaler", &LHJoystickInterface::canvasScaler);
  type.Operation("Init", &LHJoystickInterface::Init)
      .Operation("ScreenInch", &LHJoystickInterface::ScreenInch)
      .Operation("UpdateJoystickSize", &LHJoystickInterface::UpdateJoystickSize)
      .Operation("HideJoystick", &LHJoystickInterface::HideJoystick)
      .Operation("ShowJoystick", &LHJoystickInterface::ShowJoystick)
      .Operation("EnableJoystick", &LHJoystickInterface::EnableJoystick)
      .Operation("EnableTouch", &LHJoystickInterface::EnableTouch)
      .Operation("DisableTouch", &LHJoystickInterface::DisableTouch);
}

void LHJoystickInterface::Init(float zDistance) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  screenWidthToWorldX =
      camera->ScreenToWorldPoint({w, h / 2, zDistance}).x - camera->ScreenToWorldPoint({0, h / 2, zDistance}).x;
  // For a screen 1080 pixels wide that spans 5.4 world units, a pixel is 0.005 units.
  ratioScreenToWorldX = w > 0 ? screenWidthToWorldX / w : 1;
}

void LHJoystickInterface::ScreenInch() {
  const float dpi = Screen::dpi();
  // Without a known density the earlier values stay.
  if (dpi <= 0) return;
  height = static_cast<float>(Screen::height()) / dpi;
  width = static_cast<float>(Screen::width()) / dpi;
  // A screen 6.9 inches wide gives 3; one of 2.7 inches gives 1.17, which is raised to 2.
  ratioWidth = std::clamp(width / 2.3f, 2.0f, 4.0f);
}

// Solves exactly for a follower pulled at `rate` toward a target that moves in a straight line
// during the frame; `f` is the lag it settles into. With a still target and `t` of 1, about 37% of
// the gap is left.
Vector3 LHJoystickInterface::SmoothApproach(Vector3 pastPosition, Vector3 pastTargetPosition, Vector3 targetPosition,
                                            float rate) {
  const float t = rate * Time::delta();
  // With no time passed, the division below would be by 0.
  if (t <= 0) return pastPosition;
  const Vector3 f = (targetPosition - pastTargetPosition) / t;
  return targetPosition - f + (pastPosition - pastTargetPosition + f) * std::exp(-t);
}

void LHJoystickInterface::WhenCreated() {
  cam = Camera::main();
  screenToWorldCoef = PixelsPerUnitAt(cam, transform()->position());
  HideJoystick();
  UpdateJoystickSize();
  if (canvasGroup && settings) canvasGroup->setAlpha(0);
}

float LHJoystickInterface::ReferenceHeight() const {
  return canvasScaler ? canvasScaler->referenceResolution.y : CanvasScaler::kReferenceResolution.y;
}

void LHJoystickInterface::UpdateJoystickSize() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Shorter side first, so turning the screen changes neither `screenSize` nor `dpiCoef`.
  screenSize = {std::min(w, h), std::max(w, h)};
  dpiCoef = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  if (!settings) return;
  const float half = ReferenceHeight() * 0.5f;
  // At a reference height of 2000, the default radii give a ring of 55, a drag limit of 55 + 135 =
  // 190 and a dead zone of 20.
  joystickSize = settings->joystickRadius * half;
  dragSize = joystickSize + settings->dragRadius * half;
  deadSize = settings->deadRadius * half;
  if (ring) ring->setSizeDelta(Vector2(2 * joystickSize));
  if (thumbTransform) thumbTransform->setSizeDelta(settings->thumbRadius * Vector2(2 * joystickSize));
}

void LHJoystickInterface::HideJoystick() {
  if (canvasGroup) canvasGroup->setAlpha(0);
}

// At the default `canvasGroupAlpha` of 0 the joystick still reports moves but cannot be seen.
void LHJoystickInterface::ShowJoystick() {
  if (canvasGroup && settings) canvasGroup->setAlpha(settings->canvasGroupAlpha);
}

void LHJoystickInterface::EnableJoystick(bool enable) {
  if (enable) {
    EnableTouch();
  } else {
    DisableTouch();
  }
}

void LHJoystickInterface::EnableTouch() {
  DisableTouch();
  Touch::start().Subscribe(this, &LHJoystickInterface::OnTouchStart);
  Touch::up().Subscribe(this, &LHJoystickInterface::OnTouchUp);
  Touch::swipe().Subscribe(this, &LHJoystickInterface::OnSwipe);
  Touch::simpleTap().Subscribe(this, &LHJoystickInterface::OnSimpleTap);
}

void LHJoystickInterface::DisableTouch() {
  Touch::start().Unsubscribe(this);
  Touch::up().Unsubscribe(this);
  Touch::swipe().Unsubscribe(this);
  Touch::simpleTap().Unsubscribe(this);
}

void LHJoystickInterface::Place(RectTransform* rect, Vector2 screen) const {
  if (!rect) return;
  const Ref<Canvas> canvas = rect->GetInParents<Canvas>(Inactive::Include);
  // Outside a canvas, the pixels serve as the position directly.
  rect->setPosition(canvas ? canvas->ScreenToWorld(screen) : Vector3(screen, 0));
}

void LHJoystickInterface::OnTouchStart(const Gesture& touch) {
  joystickPos = touch.position;
  touchDown = true;
  // Listeners run before `startPosition` moves, so they still read the last touch's centre there.
  onMoveStart.Raise();
  startPosition = touch.position;
  Place(ring, startPosition);
  Place(thumbTransform, startPosition);
  // All smoothed points start under the finger, or the first swipe would glide over from the
  // previous touch.
  joystickPosLerp = dragPosLerp = swipePosLerp = startPosition;
  ShowJoystick();
}

void LHJoystickInterface::OnTouchUp(const Gesture& touch) {
  touchDown = false;
  onMoveEnd.Raise();
  // The thumb returns to the ring's centre, while `speed` and `dif` keep the last swipe's values.
  Place(thumbTransform, startPosition);
}

void LHJoystickInterface::OnSwipe(const Gesture& touch) {
  if (!settings) return;
  joystickPos = touch.position;
  joystickPosLerp += (joystickPos - joystickPosLerp) * Approach(settings->joysticklerp);
  dif = (joystickPosLerp - startPosition) * ratioScreenToWorldX;
  dist = glm::length(dif);
  // Beyond the ring's edge the finger counts as on it, which caps `thumbDist` and the speed worked
  // out below at 1.
  const float reach = std::min(dist, joystickSize);
  thumbDist = joystickSize > 0 ? reach / joystickSize : 0;
  const float live = joystickSize - deadSize;
  // Speed climbs from 0 at the dead zone's edge to 1 at the ring's: with sizes 20 and 55, a
  // distance of 37.5 gives 17.5 / 35 = 0.5.
  speed = live > 0 ? std::max(0.0f, (reach - deadSize) / live) : 0;
  switch (settings->joystickMode) {
    case JOYSTICK_MODE::SWIPE: {
      // The trail is measured before the ring catches up; afterwards, at a full rate, it would
      // always be 0. A trail of half the ring's radius gives a speed of 0.5 times `swipeCoef`, up
      // to the cap.
      const float trail = joystickSize > 0 ? glm::length(swipePosLerp - joystickPosLerp) / joystickSize : 0;
      speed = std::min(trail * settings->swipeCoef, settings->swipeMaxSpeed);
      swipePosLerp += (joystickPosLerp - swipePosLerp) * Approach(settings->swipeLerp);
      startPosition = swipePosLerp;
      break;
    }
    case JOYSTICK_MODE::DRAG:
      if (dist > dragSize) {
        // Only the excess drags the ring: at a distance of 200 with a limit of 190, the target
        // lies 10 further along.
        const Vector2 target = startPosition + Direction(dif) * (dist - dragSize);
        dragPosLerp += (target - dragPosLerp) * Approach(settings->dragLerp);
        startPosition = dragPosLerp;
      }
      break;
    case JOYSTICK_MODE::STATIC:
      break;
  }
  // Ring and thumb are both placed from the new `startPosition`, so they move together in the same
  // frame.
  Place(ring, startPosition);
  difNorm = Direction(dif);
  Place(thumbTransform, startPosition + difNorm * thumbDist * joystickSize);
  onMove.Raise(difNorm * speed);
}

void SwipeControlSystem::Describe(Type<SwipeControlSystem>& type) {
  type.Field("onMoveStart", &SwipeControlSystem::onMoveStart)
      .Field("onMove", &SwipeControlSystem::onMove)
      .Field("onMoveEnd", &SwipeControlSystem::onMoveEnd)
      .Field("fingerSpeedCoef", &SwipeControlSystem::fingerSpeedCoef);
  type.Operation("OnGameHasStarted", &SwipeControlSystem::OnGameHasStarted);
}

void SwipeControlSystem::WhenCreated() { cam = Camera::main(); }

Routine SwipeControlSystem::BeforeFirstFrame() {
  // Measured once, so a later zoom of the camera does not change the movement's scale.
  screenToWorldCoef = PixelsPerUnitAt(cam, transform()->position());
  co_return;
}

void SwipeControlSystem::Unsubscribe() {
  Touch::start().Unsubscribe(this);
  Touch::up().Unsubscribe(this);
  Touch::swipe().Unsubscribe(this);
}

void SwipeControlSystem::OnGameHasStarted(bool started) {
  gameIsStarted = started;
  // Dropped even on a start, so that a second start does not double the events.
  Unsubscribe();
  if (!started) return;
  Touch::start().Subscribe(this, &SwipeControlSystem::OnTouchStart);
  Touch::up().Subscribe(this, &SwipeControlSystem::On_TouchUp);
  Touch::swipe().Subscribe(this, &SwipeControlSystem::OnSwipe);
}

void SwipeControlSystem::OnSwipe(const Gesture& touch) {
  if (!gameIsStarted) return;
  // At 100 pixels a unit and a `fingerSpeedCoef` of 1, a step of 50 pixels moves 0.5 units.
  const float scale = fingerSpeedCoef / screenToWorldCoef;
  swipe = {touch.delta.x * scale, touch.delta.y * scale, 0};
  onMove.Raise(Vector2(swipe.x, swipe.y));
}

}  // namespace zeppit
