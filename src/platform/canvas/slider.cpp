/*
 * Keeps a number within a range and mirrors it in the anchors of two rectangles. Presses and drags
 * go through Follow, which turns a screen position into a value for setValue; that stores it
 * through SetValueWithoutNotify and raises the event only if the stored number moved. Enabling
 * stores without the event, so a value read from content is clamped and shown.
 */
#include "platform/canvas/slider.h"

#include "platform/canvas/canvas.h"

namespace platform {

REGISTER_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>().Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers).Field("value", &Slider::value_);
  type.Field("fill", &Slider::fill).Field("handle", &Slider::handle);
  type.Field("onValueChanged", &Slider::onValueChanged).Operation("setValue", &Slider::setValue);
}

void Slider::WhenEnabled() { SetValueWithoutNotify(value_); }

void Slider::setValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Raise(float{value_});
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) return;
  // Rounds before clamping, so a bound that is not whole wins: with a maximum of 2.5, 2.7 rounds
  // to 3 and is stored as 2.5.
  value_ = Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
  const float across = normalizedValue();
  if (fill) {
    fill->setAnchorMin({0, fill->anchorMin().y});
    fill->setAnchorMax({across, fill->anchorMax().y});
  }
  if (handle) {
    handle->setAnchorMin({across, handle->anchorMin().y});
    handle->setAnchorMax({across, handle->anchorMax().y});
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  Follow(event.position);
}

void Slider::OnDrag(const PointerEvent& event) { Follow(event.position); }

void Slider::Follow(Vector2 screen) {
  // The handle's anchors are fractions of its parent, so the pointer is measured across that same
  // parent.
  const Ref<RectTransform> track = handle ? handle->parent()->rectTransform() : rectTransform();
  const std::optional<Vector2> local = ScreenToLocal(*track, screen);
  if (!local || !IsInteractable()) return;
  // On a track from -100 to 100, a local x of 50 lies at 0.75, which a range of 0 to 10 turns into
  // 7.5.
  setValue(Lerp(minValue, maxValue, InverseLerp(track->rect().xMin(), track->rect().xMax(), local->x)));
}

}  // namespace platform
