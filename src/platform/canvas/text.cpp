/*
 * Draws a label inside its rectangle on a canvas and tells whether it can be seen or touched. The
 * layout places letters relative to the lower left of box(), so drawing, the caret and the hit
 * test each add that corner.
 */
#include "platform/canvas/text.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout.h"
#include "platform/render/batch.h"

namespace platform {
namespace {

constexpr float kFaintestAlpha = 0.01f;
constexpr float kCaretWidth = 0.07f;  // ems

}  // namespace

REGISTER_TYPE(Text);

void Text::Describe(Type<Text>& type) {
  type.Base<Label>().Property("takesTouches", &Text::takesTouches, &Text::setTakesTouches);
}

Rect Text::box() const {
  const RectTransform* rect = transform()->asRect();
  return rect ? rect->rect() : Rect{};
}

bool Text::isVisible() const {
  const RectTransform* rect = transform()->asRect();
  if (!activeAndEnabled() || !rect || alpha() * GroupState::Of(*rect).alpha < kFaintestAlpha) return false;
  const Vector3 scale = rect->worldScale();
  return scale.x != 0 && scale.y != 0 && ShownRect(*rect).has_value();
}

void Text::DrawOnCanvas(const CanvasPainter& painter) const {
  // A copy, so that the painter's tint does not build up in the label's own paint from one draw to
  // the next.
  TextPaint tinted = paint;
  tinted.color = paint.color * painter.tint;
  if (tinted.color.a <= 0) return;
  layout().Draw(painter.batch, box().min(), tinted);

  // Lit for the first 0.6 of each second.
  if (!showsCaret || Repeat(Time::unscaled(), 1) > 0.6f) return;
  const Vector2 middle = box().min() + layout().end();
  const float em = fontSize();
  // One caret width right of the last letter, one em tall and centred on the line: at size 100 it
  // is 7 wide and reaches 50 up and down.
  painter.batch.Quad(nullptr, Rect{middle.x + em * kCaretWidth, middle.y - em / 2, em * kCaretWidth, em}, tinted.color);
}

bool Text::PaintsAt(const Rect&, Vector2 local, float alpha) const {
  if (alpha * paint.color.a <= 0 || text().empty()) return false;
  const Rect& letters = layout().bounds();
  return Rect::FromMinMax(box().min() + letters.min(), box().min() + letters.max()).Contains(local);
}

void Text::WhenTextChanged() {
  if (activeAndEnabled()) Layout::MarkChanged(*transform());
}

}  // namespace platform
