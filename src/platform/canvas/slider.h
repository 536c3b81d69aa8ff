#pragma once

#include "platform/canvas/control.h"

namespace platform {

/// A number that is dragged from left to right.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);
  Slider() { squash = 0; }

  float value() const { return value_; }
  /// Held to the range. Raises `onValueChanged` on a real change.
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0 to 1.
  float normalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Stretched from the left of its parent to the value.
  Ref<RectTransform> fill;
  /// Anchored at the value across its parent.
  Ref<RectTransform> handle;
  Response<float> onValueChanged;

 private:
  void WhenEnabled() override;
  void Follow(Vector2 screen);

  float value_ = 0;
};

}  // namespace platform
