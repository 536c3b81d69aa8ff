#include "framework/behaviours/small_behaviours.h"

#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_random.h"
#include "framework/values/global_values.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/device/application.h"

namespace zeppit {

REGISTER_TYPE(ButtonAnimation);
REGISTER_TYPE(ButtonAnimationScale);
REGISTER_TYPE(ConstantRotation);
REGISTER_TYPE(Rotate);
REGISTER_TYPE(DisableIf);
REGISTER_TYPE(DevelopmentModeOnly);
REGISTER_TYPE(DontDestroyMeOnLoad);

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
  for (float elapsed = 0; elapsed < 2 * kSquashSeconds; elapsed += Time::unscaledDelta()) {
    const float phase = elapsed < kSquashSeconds ? elapsed / kSquashSeconds : 2 - elapsed / kSquashSeconds;
    transform()->setLocalScale(from + (squashed - from) * phase);
    co_await NextFrame();
  }
}

Ref<Button> ButtonAnimation::FindButton() {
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
  tweener = AnimateScale(transform(), scale * kPulse, kPulseSeconds).Loops(kForever, Looping::Yoyo);
}

void ButtonAnimationScale::WhenDisabled() {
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
  if (randomizeDirection && LHRandom::RandomValue() < 0.5f) rotSpeed = -rotSpeed;
}

void ConstantRotation::OnFixedUpdate() {
  if (rot) transform()->RotateLocal(axis * rotSpeed * Time::fixedStep());
}

void Rotate::Describe(Type<Rotate>& type) {
  type.Field("speed", &Rotate::speed).Field("eulerAngles", &Rotate::eulerAngles);
}

void DisableIf::Describe(Type<DisableIf>& type) { type.Field("condition", &DisableIf::condition); }

void DisableIf::EachFrame() {
  if (!condition->value) return setEnabled(false);
  if (object()->activeInHierarchy()) object()->SetActive(false);
}

void DevelopmentModeOnly::WhenCreated() {
  if (!Application::isDebugBuild()) object()->SetActive(false);
}

}  // namespace zeppit
