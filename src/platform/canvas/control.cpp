/*
 * Tracks the press of a control and derives its squash from the time since the last press or
 * release, with no update per frame.
 */
#include "platform/canvas/control.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/internal/arming.h"

namespace platform {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.3f;
/// The width gives way less than the height, which is what makes it a squash.
constexpr Vector2 kSquashShares{0.4f, 1};

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.WakesFirst().Field("interactable", &Control::interactable_);
  type.Field("squash", &Control::squash).Field("disabledTint", &Control::disabledTint);
  type.Operation("setInteractable", &Control::setInteractable);
}

// `HasSettledAt` answers false for a control that is not on this list.
void Control::WhenCreated() { canvas::Watch(*this); }

bool Control::IsInteractable() const {
  return interactable_ && activeAndEnabled() && GroupState::Of(*transform()).interactable;
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // Read before the time and the flag change, since it depends on both; a press during the spring
  // then starts from the depth shown.
  depthAtChange_ = PressDepth();
  changedAt_ = Time::unscaled();
  pressed_ = true;
}

void Control::OnPointerUp(const PointerEvent& event) {
  if (!pressed_) return;
  // Even the shortest tap springs back from a good depth.
  depthAtChange_ = std::max(PressDepth(), 0.7f);
  changedAt_ = Time::unscaled();
  pressed_ = false;
}

float Control::PressDepth() const {
  const float elapsed = Time::unscaled() - changedAt_;
  if (pressed_) return Lerp(depthAtChange_, 1.0f, elapsed / kSinkSeconds);
  // Before the first press `changedAt_` is minus infinity, which ends here too.
  if (elapsed >= kSpringSeconds) return 0;
  const float progress = elapsed / kSpringSeconds;
  // Swings through zero and fades out: a depth of 0.7 is about -0.25 at progress 0.4, drawn
  // slightly larger than normal.
  return depthAtChange_ * std::cos(progress * 2.5f * kPi) * (1 - progress) * (1 - progress);
}

Vector2 Control::drawnScale() const { return kOne2 - kSquashShares * squash * PressDepth(); }

}  // namespace platform
