#pragma once

#include "platform/canvas/canvas_drawable.h"
#include "platform/render/label.h"

namespace platform {

/// A label set in its rectangle. It takes no touches unless told to.
class Text : public Label, public CanvasDrawable {
 public:
  static void Describe(Type<Text>& type);

  Rect box() const override;
  bool isVisible() const override;
  void DrawOnCanvas(const CanvasPainter& painter) const override;
  /// Where its letters lie, not the whole box.
  bool PaintsAt(const Rect& rect, Vector2 local, float alpha) const override;

  /// Blinks after the last character, for a text field.
  bool showsCaret = false;

 private:
  void WhenTextChanged() override;
};

}  // namespace platform
