/*
 * Gives scene objects small behaviours: a click squash, an endless pulse, rotations, hiding by
 * flag or build, facing or carrying along with the main camera, and a frozen pose. The components
 * do not call one another. Those that need a starting scale or the main camera take it once, at
 * creation or before the first frame, and work from it afterwards. The two that animate scale put
 * the starting one back when they are disabled.
 */
#include "framework/behaviours/small_behaviours.h"

#include "framework/behaviours/destroyer_base.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_random.h"
#include "framework/values/global_values.h"
#include "platform/animation/animate.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/device/application.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(ButtonAnimation);
REGISTER_TYPE(ButtonAnimationScale);
REGISTER_TYPE(ConstantRotation);
REGISTER_TYPE(Rotate);
REGISTER_TYPE(DisableIf);
REGISTER_TYPE(DevelopmentModeOnly);
REGISTER_TYPE(DontDestroyMeOnLoad);
REGISTER_TYPE(LookAtCamera);
REGISTER_TYPE(CameraFog);
REGISTER_TYPE(DisableRendererAtStart);
REGISTER_TYPE(AnimationPoseForIcon);
REGISTER_TYPE(DestroyerBase);

namespace {
constexpr float kSquashSeconds = 0.1f;  // each way
constexpr float kSquash = 0.85f;
constexpr float kPulseSeconds = 0.3f;  // each way
constexpr float kPulse = 1.1f;
}  // namespace

void ButtonAnimation::Describe(Type<ButtonAnimation>& type) {
  type.Operation("OnClicked", &ButtonAnimation::OnClicked)
      .Operation("OnGameStart", &ButtonAnimation::OnGameStart)
      .Operation("OnGameOver", &ButtonAnimation::OnGameOver);
}

void ButtonAnimation::WhenCreated() {
  defaultLocalScale = transform()->localScale();
  button = GetComponent<Button>();
}

void ButtonAnimation::WhenEnabled() {
  if (button) button->onClick.Subscribe(this, &ButtonAnimation::OnClicked);
  twenner.Stop();
}

void ButtonAnimation::WhenDisabled() {
  if (button) button->onClick.Unsubscribe(this);
  twenner.Stop();
}

void ButtonAnimation::OnClicked() {
  HapticHelper::MediumImpact();
  // Read before the stop, because ending the old squash puts the full size back. The new one then
  // starts from the size on screen, without a jump.
  const Vector3 from = transform()->localScale();
  twenner.Stop();
  twenner = StartRoutine(Squash(from));
}

Routine ButtonAnimation::Squash(Vector3 from) {
  // However the squash ends, by its last frame, a second click or its object going away, the button is left whole
  // and answering: a value animation swept away by a reload would leave it small and deaf.
  const Finally rest([this] {
    transform()->setLocalScale(defaultLocalScale);
    SetAnswering(true);
  });
  SetAnswering(false);
  const Vector3 squashed = defaultLocalScale * kSquash;
  // Unscaled time lets the button answer while the game is paused.
  for (float elapsed = 0; elapsed < 2 * kSquashSeconds; elapsed += Time::unscaledDelta()) {
    // Rises from 0 to 1 over the first 0.1 s and falls back over the next. From scale 1, at 0.05 s
    // the phase is 0.5 and the scale 0.925; at 0.15 s it is 2 - 1.5 = 0.5, the same size on the
    // way back. A squash that began smaller returns towards that smaller size, and `rest` then
    // sets the full one.
    const float phase = elapsed < kSquashSeconds ? elapsed / kSquashSeconds : 2 - elapsed / kSquashSeconds;
    transform()->setLocalScale(from + (squashed - from) * phase);
    co_await NextFrame();
  }
}

Ref<Button> ButtonAnimation::FindButton() {
  // Looks again if creation found no button. One found only here has its clicks heard from the
  // next enabling on.
  if (!button) button = GetComponent<Button>();
  return button;
}

void ButtonAnimation::SetAnswering(bool answering) {
  if (!FindButton()) return;
  button->setInteractable(answering);
  if (const Ref<Graphic> graphic = button->GetComponent<Graphic>()) graphic->setTakesTouches(answering);
}

void ButtonAnimation::OnGameStart() {
  if (FindButton()) button->setInteractable(false);
}

void ButtonAnimation::OnGameOver() {
  if (FindButton()) button->setInteractable(true);
}

void ButtonAnimationScale::WhenEnabled() {
  // The target comes from the saved scale, so repeated enabling does not grow it. One full pulse,
  // up and back, takes 0.6 s.
  tweener = AnimateScale(transform(), scale * kPulse, kPulseSeconds).Loops(kForever, Looping::Yoyo);
}

void ButtonAnimationScale::WhenDisabled() {
  // Killed first, or the running tween would write over the scale restored below.
  tweener.Kill();
  transform()->setLocalScale(scale);
}

void ConstantRotation::Describe(Type<ConstantRotation>& type) {
  type.Field("rotSpeed", &ConstantRotation::rotSpeed)
      .Field("axis", &ConstantRotation::axis)
      .Field("rot", &ConstantRotation::rot)
      .Field("randomizeDirection", &ConstantRotation::randomizeDirection);
  type.Operation("Go", &ConstantRotation::Go)
      .Operation("Stop", &ConstantRotation::Stop)
      .Operation("SetSpeed", &ConstantRotation::SetSpeed)
      .Operation("OnFixedUpdate", &ConstantRotation::OnFixedUpdate);
}

void ConstantRotation::WhenEnabled() {
  // The sign is flipped in place at each enabling: 90 may become -90, and a later enabling may
  // turn it back to 90. Either direction stays equally likely.
  if (randomizeDirection && LHRandom::RandomValue() < 0.5f) rotSpeed = -rotSpeed;
}

void ConstantRotation::OnFixedUpdate() {
  // The axis is not normalized, so its length scales the speed too. With a unit axis, 90 degrees a
  // second and a step of 0.02 s, each call turns 1.8 degrees.
  if (rot) transform()->RotateLocal(axis * rotSpeed * Time::fixedStep());
}

void Rotate::Describe(Type<Rotate>& type) {
  type.Field("speed", &Rotate::speed).Field("eulerAngles", &Rotate::eulerAngles);
}

void DisableIf::Describe(Type<DisableIf>& type) { type.Field("condition", &DisableIf::condition); }

void DisableIf::EachFrame() {
  // A switch with no flag wired to it has nothing that could hold.
  if (!condition || !condition->value) return setEnabled(false);
  // The component stays enabled, so if something shows the object again the flag is checked again.
  if (object()->activeInHierarchy()) object()->SetActive(false);
}

void DevelopmentModeOnly::WhenCreated() {
  if (!Application::isDebugBuild()) object()->SetActive(false);
}

Routine LookAtCamera::BeforeFirstFrame() {
  // Looked up once: with no main camera at this moment the object is never turned.
  _mainCamera = Camera::main();
  co_return;
}

void LookAtCamera::EachFrame() {
  if (!_mainCamera) return;
  const Transform& eye = *_mainCamera->transform();
  // Points from the eye through the object. With the eye at z = 0 and the object at z = 5, the
  // point looked at below is z = 10, behind the object as the camera sees it.
  const Vector3 away = transform()->position() - eye.position();
  // Right on the eye there is no way to face it; the last turn stands.
  if (glm::dot(away, away) < 1e-10f) return;
  transform()->LookAt(transform()->position() + away, eye.up());
}

Routine CameraFog::BeforeFirstFrame() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) co_return;
  // Must be read before the change of parent, which gives the local position another meaning. An
  // authored (0, 3, 4) puts the veil 5 units ahead.
  const float distance = glm::length(transform()->localPosition());
  Transform& eye = *camera->transform();
  transform()->SetParent(&eye, Keep::World);
  transform()->setPosition(eye.position() + eye.forward() * distance);
  // No turn of its own relative to the camera, so the veil stays square to the view.
  transform()->setLocalRotation(Quaternion(1, 0, 0, 0));
}

void DisableRendererAtStart::Describe(Type<DisableRendererAtStart>& type) {
  type.Field("myRenderer", &DisableRendererAtStart::myRenderer);
}

void DisableRendererAtStart::WhenCreated() {
  // Only the drawing stops; the object and its other components stay active.
  if (myRenderer) myRenderer->setEnabled(false);
}

void AnimationPoseForIcon::Describe(Type<AnimationPoseForIcon>& type) {
  type.Field("poseAnimation", &AnimationPoseForIcon::poseAnimation)
      .Field("time", &AnimationPoseForIcon::time)
      .Field("myanimators", &AnimationPoseForIcon::myanimators);
}

void AnimationPoseForIcon::setAnimationFrame(Animator* animator, const std::string& animationName, int /*layer*/,
                                             float normalizedAnimationTime) {
  // An empty entry in the list is passed over, and the remaining animators still get their pose.
  if (!animator) return;
  animator->speed = 0;
  animator->Play(animationName, normalizedAnimationTime);
  // With no speed the step moves no time on: it only lays the pose down now rather than at the next frame.
  animator->Advance(Time::delta());
}

Routine AnimationPoseForIcon::BeforeFirstFrame() {
  for (const Ref<Animator>& animator : myanimators) setAnimationFrame(animator, poseAnimation, 0, time);
  co_return;
}

}  // namespace zeppit
