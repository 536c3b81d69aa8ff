/*
 * Lays a periodic motion over an object's own position, rotation and scale. Each frame advances a
 * private clock, turns it into an angle and a size, and passes them to Offset, TurnBy and Resize.
 * Position and scale are rebuilt from a remembered rest value, while rotation is changed by
 * differences only. Disabling sends neutral values through the same three methods, which leaves
 * the spin made so far in place.
 */
#include "platform/animation/idle_motion.h"

#include "platform/animation/ease.h"

namespace platform {

REGISTER_TYPE(IdleMotion);

void IdleMotion::Describe(Type<IdleMotion>& type) {
  type.Field("spin", &IdleMotion::spin).Field("sway", &IdleMotion::sway).Field("axis", &IdleMotion::axis);
  type.Field("bob", &IdleMotion::bob).Field("pulse", &IdleMotion::pulse);
  type.Field("period", &IdleMotion::period).Field("phase", &IdleMotion::phase);
  type.Field("popIn", &IdleMotion::popIn).Field("popDelay", &IdleMotion::popDelay);
  type.Field("unscaled", &IdleMotion::unscaled);
}

void IdleMotion::WhenEnabled() { time_ = 0; }

void IdleMotion::LateInFrame() {
  const float seconds = unscaled ? Time::unscaledDelta() : Time::delta();
  time_ += seconds;
  // A period of 0 keeps the angle at 0, which stills the sway, bob and pulse. With a period of 1.6
  // and no phase, 0.4 seconds make a quarter turn, where bob and sway are farthest out.
  const float turn = period > 0 ? (time_ / period + phase) * 2 * kPi : 0;
  // During popDelay the share is negative, which Eased turns into a size of 0.
  const float grown = popIn > 0 ? Eased(Ease::OutBack, (time_ - popDelay) / popIn) : 1;
  Offset(bob * std::sin(turn));
  TurnBy(spin * seconds, sway * std::sin(turn));
  // The pulse only swells: at 0.1 the size runs between 1 and 1.1.
  Resize(grown * (1 + pulse * (1 - std::cos(turn)) / 2));
}

void IdleMotion::WhenDisabled() {
  Offset(kZero);
  TurnBy(0, 0);
  Resize(1);
}

// In each of these, a value that differs from the one last shown was set by somebody else, and is the new rest.

void IdleMotion::Offset(Vector3 offset) {
  if (offset == offset_) return;
  const Vector3 position = transform()->localPosition();
  if (position != shownPosition_ || offset_ == kZero) restPosition_ = position;
  transform()->setLocalPosition(restPosition_ + offset);
  shownPosition_ = transform()->localPosition();
  offset_ = offset;
}

void IdleMotion::TurnBy(float spun, float swayed) {
  // Takes back the sway shown last: with a spin of 1 and a sway going from 3 to 5, it turns by 1 +
  // 5 - 3 = 3 degrees.
  const float degrees = spun + swayed - std::exchange(swayed_, swayed);
  if (degrees != 0) transform()->setLocalRotation(Normalized(transform()->localRotation() * AngleAxis(degrees, axis)));
}

void IdleMotion::Resize(float size) {
  if (size == 1 && size_ == 1) return;
  const Vector3 scale = transform()->localScale();
  // The rest is stored, not divided out of the current scale, since a size of 0 could not be
  // undone that way.
  if (scale != shownScale_ || size_ == 1) restScale_ = scale;
  shownScale_ = restScale_ * size;
  transform()->setLocalScale(shownScale_);
  size_ = size;
}

}  // namespace platform
