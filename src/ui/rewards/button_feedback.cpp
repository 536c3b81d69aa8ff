/*
 * Two kinds of button feedback, an endless pulse and a squash at each click. Both record the scale
 * the object starts with and work from that, so repeated use does not make the button drift in
 * size. The pulse is an animation that lives between WhenEnabled and WhenDisabled and depends on
 * the menu settings. The squash is a routine that stops the button answering and lets it answer
 * again as it ends.
 */
#include "ui/rewards/button_feedback.h"

#include "framework/utilities/haptic_helper.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

bool PulsesButtons() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings && settings->animScaleButton;
}

}  // namespace

REGISTER_TYPE(ButtonScaleAnim);
REGISTER_TYPE(AnimButton);
REGISTER_TYPE_AS("MenuButtonAnimation", Internal::ButtonAnimation);

void ButtonScaleAnim::Describe(Type<ButtonScaleAnim>& type) {
  type.Base<LHBehaviour>();
  type.Field("scaleTo", &ButtonScaleAnim::scaleTo);
  type.Operation("Init", &ButtonScaleAnim::Init);
}

void ButtonScaleAnim::Init() {
  // Creation, enabling, disabling and content can all call this, but only the first call reads the
  // scale. A later reading could catch the object in mid-pulse and take a shrunken size as its
  // normal one.
  if (!isFirstEnabled) return;
  isFirstEnabled = false;
  defaultScale = transform()->localScale();
}

void ButtonScaleAnim::WhenEnabled() {
  Init();
  if (!PulsesButtons()) return;
  Rest();
  // With the default scaleTo the object swings between 1 and 0.95 of its resting size, 0.3 seconds
  // each way.
  AnimateScale(transform(), defaultScale * scaleTo, 0.3f).Loops(kForever, Looping::Yoyo);
}

void ButtonScaleAnim::WhenDisabled() {
  Init();
  if (PulsesButtons()) Rest();
}

void ButtonScaleAnim::Rest() {
  KillAnimations(transform());
  transform()->setLocalScale(defaultScale);
}

namespace Internal {

void ButtonAnimation::Describe(Type<ButtonAnimation>& type) {
  type.Operation("OnClicked", &ButtonAnimation::OnClicked)
      .Operation("OnGameStart", &ButtonAnimation::OnGameStart)
      .Operation("OnGameOver", &ButtonAnimation::OnGameOver)
      .Operation("SetInterectable", &ButtonAnimation::SetInterectable)
      .Operation("SetNonInterectable", &ButtonAnimation::SetNonInterectable);
}

void ButtonAnimation::WhenCreated() {
  defaultLocalScale = transform()->localScale();
  button = GetComponent<Button>();
}

void ButtonAnimation::WhenEnabled() {
  if (button) button->onClick.Subscribe(this, &ButtonAnimation::OnClicked);
  // A squash cut short by the object going away leaves nothing behind: the routine's last step has put it right.
  squashing.Stop();
}

void ButtonAnimation::WhenDisabled() {
  // Pairs with WhenEnabled, so switching the object off and on leaves one subscription and not
  // two.
  if (button) button->onClick.Unsubscribe(this);
  squashing.Stop();
}

void ButtonAnimation::OnClicked() {
  HapticHelper::MediumImpact();
  // The old squash is stopped before the new one starts, so that its restoring step cannot undo
  // the new one's changes.
  squashing.Stop();
  squashing = StartRoutine(Squash());
}

// The restoring step is tied to leaving the routine, so the scale and the touches come back
// whether it runs out or is stopped.
Routine ButtonAnimation::Squash() {
  // Driven by hand rather than by a value animation, so that the reload's sweep of every animation cannot leave the
  // button small and deaf for good.
  const Finally rest([this] {
    transform()->setLocalScale(defaultLocalScale);
    SetInterectable();
  });
  SetNonInterectable();
  constexpr float kHalf = 0.1f;  // seconds, there and again back
  // Unscaled time keeps the squash moving while the game's time stands still.
  for (float elapsed = 0; elapsed < 2 * kHalf; elapsed += Time::unscaledDelta()) {
    // The phase climbs to 1 and falls back: 0.05 seconds gives 0.5 and a scale of 0.925, 0.1 gives
    // 1 and 0.85, and 0.15 gives 0.5 and 0.925 again.
    const float phase = elapsed < kHalf ? elapsed / kHalf : 2 - elapsed / kHalf;
    transform()->setLocalScale(defaultLocalScale * Lerp(1.0f, 0.85f, phase));
    co_await NextFrame();
  }
}

void ButtonAnimation::SetAnswering(bool answering) {
  // Content may call this before WhenCreated has looked the button up.
  if (!button) button = GetComponent<Button>();
  if (!button) return;
  button->setInteractable(answering);
  if (const Ref<Graphic> graphic = button->GetComponent<Graphic>()) graphic->setTakesTouches(answering);
}

// Unlike SetAnswering, this changes only the button's interactable flag and leaves its graphic
// taking touches.
void ButtonAnimation::OnGameStart() {
  if (button) button->setInteractable(false);
}

void ButtonAnimation::OnGameOver() {
  if (button) button->setInteractable(true);
}

}  // namespace Internal
}  // namespace zeppit
