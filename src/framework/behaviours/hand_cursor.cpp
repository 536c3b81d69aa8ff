/*
 * Places a drawn hand at the pointer late in each frame and turns touches into press animations. A
 * build that is not a debug one removes the object at creation; otherwise the sprites stay hidden
 * until the game manager's start, which stores where hand and shadow rest, finds the camera parent
 * and subscribes to touches. A press moves the hand between those two stored places and, for a
 * real touch, also scales the whole object, so the two transforms are animated and stopped
 * separately.
 */
#include "framework/behaviours/hand_cursor.h"

#include "framework/game/main_camera_parent.h"
#include "platform/animation/animate.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(HandCursor);

namespace {
constexpr float kDepth = 2;            // world units in front of the camera
constexpr float kPressSeconds = 0.1f;  // down or up
constexpr float kPressedScale = 0.85f;
constexpr float kHideSeconds = 0.5f;
constexpr float kShowSeconds = 0.25f;
}  // namespace

void HandCursor::Describe(Type<HandCursor>& type) {
  type.Base<LHBehaviour>().Field("hand", &HandCursor::hand).Field("shadow", &HandCursor::shadow);
  type.Operation("OnGameManagerStarted", &HandCursor::OnGameManagerStarted)
      .Operation("MouseDown", &HandCursor::MouseDown)
      .Operation("MouseUp", &HandCursor::MouseUp)
      .Operation("Hide", &HandCursor::Hide)
      .Operation("Show", &HandCursor::Show);
}

void HandCursor::WhenCreated() {
  if (!Application::isDebugBuild()) {
    // Switched off first, so that its listener hears nothing in the frame before it goes.
    object()->SetActive(false);
    Destroy(object());
    // Leaving here keeps `instance` unset, so `isActive` does not report a cursor that is about to
    // go.
    return;
  }
  instance = this;
  if (hand) hand->setEnabled(false);
  if (shadow) shadow->setEnabled(false);
  savedScale = transform()->localScale();
}

Routine HandCursor::BeforeFirstFrame() {
  // Touches scale from and back to this value, while `Show` returns to the one taken at creation.
  saveParentScale = transform()->localScale();
  co_return;
}

void HandCursor::WhenDestroyed() {
  Unsubscribe();
  // A newer cursor may have taken the slot already, and it must keep it.
  if (instance.get() == this) instance = nullptr;
}

void HandCursor::OnGameManagerStarted() {
  if (hand) {
    hand->setEnabled(true);
    // Both stored places are zero until this runs, so `Tap`, `MouseDown` and `MouseUp` count on it
    // having run.
    handPos = hand->transform()->localPosition();
  }
  if (shadow) {
    shadow->setEnabled(true);
    shadowPos = shadow->transform()->localPosition();
  }
  _mainCameraParent = FindComponent<IMainCameraParent>();
  Subscribe();
}

void HandCursor::Subscribe() {
  // Renewed rather than added, so that a second start of the game does not press the hand twice.
  Unsubscribe();
  Touch::simpleTap().Subscribe(this, &HandCursor::OnSimpleTap);
  Touch::start().Subscribe(this, &HandCursor::OnTouchDown);
  Touch::up().Subscribe(this, &HandCursor::OnTouchUp);
}

void HandCursor::Unsubscribe() {
  Touch::simpleTap().Unsubscribe(this);
  Touch::start().Unsubscribe(this);
  Touch::up().Unsubscribe(this);
}

void HandCursor::LateInFrame() {
  if (!_mainCameraParent || !_mainCameraParent->mainCamera) return;
  const Camera& camera = *_mainCameraParent->mainCamera;
  const Vector2 pointer = Input::finger().position;
  // Sharing the camera's rotation keeps the drawing flat to the view however the camera turns.
  transform()->SetPositionAndRotation(camera.ScreenToWorldPoint(Vector3(pointer, kDepth)),
                                      camera.transform()->rotation());
}

void HandCursor::MoveHand(Vector3 to, float seconds, Ease ease) {
  if (!hand) return;
  // The latest move wins and starts from where the hand is, so a quick lift turns a half-done
  // press around.
  KillAnimations(hand->transform());
  AnimateLocalPosition(hand->transform(), to, seconds).Ease(ease);
}

void HandCursor::OnTouchDown(const Gesture&) {
  fingerDown = true;
  MoveHand(shadowPos, kPressSeconds, Ease::Linear);
  KillAnimations(transform());
  // Measured from the saved scale, not the current one, so fast touches do not add up: at scale 1
  // each goes to 0.85, never to 0.85 × 0.85 = 0.7225.
  AnimateScale(transform(), saveParentScale * kPressedScale, kPressSeconds).Ease(Ease::Linear);
}

void HandCursor::OnTouchUp(const Gesture&) {
  fingerDown = false;
  MoveHand(handPos, kPressSeconds, Ease::Linear);
  KillAnimations(transform());
  AnimateScale(transform(), saveParentScale, kPressSeconds).Ease(Ease::Linear);
}

void HandCursor::Tap(float speed, float wait, std::function<void(const Gesture&)> callback,
                     std::optional<Gesture> touch) {
  if (!hand) return;
  const Ref<Transform> moving = hand->transform();
  KillAnimations(moving);
  // Starts from the raised place even if a press was under way, so that each tap shows its full
  // stroke.
  moving->setLocalPosition(handPos);
  AnimateLocalPosition(moving, shadowPos, speed)
      .Ease(Ease::InSine)
      .OnComplete(this, [this, moving, speed, wait, callback = std::move(callback), touch] {
        // Needs both: a callback given without a touch is not called.
        if (callback && touch) callback(*touch);
        // The callback can run any code, so the hand is checked again before the lift.
        if (!moving) return;
        AnimateLocalPosition(moving, handPos, speed).Ease(Ease::OutSine).Delay(wait);
      });
}

void HandCursor::MouseDown() { MoveHand(shadowPos, kPressSeconds, Ease::InSine); }

void HandCursor::MouseUp() { MoveHand(handPos, kPressSeconds, Ease::OutSine); }

void HandCursor::Hide() {
  // Comes before the shrink, since a touch heard during it would kill it and start a scale of its
  // own.
  Unsubscribe();
  KillAnimations(transform());
  AnimateScale(transform(), 0.0f, kHideSeconds).OnComplete(this, [this] { object()->SetActive(false); });
}

void HandCursor::Show() {
  Subscribe();
  KillAnimations(transform());
  AnimateScale(transform(), savedScale, kShowSeconds);
}

}  // namespace zeppit
