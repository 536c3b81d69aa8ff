/*
 * Registers the properties that graphics share and colours their vertices just before they are
 * drawn.
 */
#include "platform/canvas/graphic.h"

#include "platform/render/batch.h"

namespace platform {

REGISTER_TYPE(VerticalGradient);

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color_).Property("alpha", &Graphic::alpha, &Graphic::setAlpha);
  type.Property("takesTouches", &Graphic::takesTouches, &Graphic::setTakesTouches);
  type.Operation("setColor", &Graphic::setColor);
}

void Graphic::Shade(const CanvasPainter& painter, std::span<BatchVertex> vertices) const {
  const Ref<VerticalGradient> gradient = GetComponent<VerticalGradient>();
  for (BatchVertex& vertex : vertices) {
    // Compares all but the alpha: a vertex in another colour than the graphic's own is an outline
    // and gets no gradient. This must come before the tint is multiplied in, or tinted vertices
    // would pass for outlines.
    const bool isOutline = WithAlpha(vertex.color, color_.a) != color_;
    vertex.color = vertex.color * painter.tint;
    if (isOutline || !gradient || !gradient->enabled()) continue;
    // 0 at the rectangle's bottom, 1 at its top.
    const float height = InverseLerp(painter.rect.yMin(), painter.rect.yMax(), vertex.position.y);
    vertex.color = vertex.color * Lerp(gradient->bottom, gradient->top, height);
  }
}

void VerticalGradient::Describe(Type<VerticalGradient>& type) {
  type.Field("top", &VerticalGradient::top).Field("bottom", &VerticalGradient::bottom);
}

}  // namespace platform
