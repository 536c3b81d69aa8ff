#pragma once

#include <span>

#include "platform/canvas/canvas_drawable.h"
#include "platform/runtime.h"

namespace platform {

struct BatchVertex;

/// A coloured picture or shape that fills its rectangle. It takes touches unless told otherwise.
class Graphic : public Component, public CanvasDrawable {
 public:
  static void Describe(Type<Graphic>& type);
  Graphic() { setTakesTouches(true); }

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  bool PaintsAt(const Rect& rect, Vector2 local, float alpha) const override {
    return CanvasDrawable::PaintsAt(rect, local, alpha * color_.a);
  }

 protected:
  /// Multiplies the colours by the painter's tint, and the graphic's own colour by the object's `VerticalGradient`.
  void Shade(const CanvasPainter& painter, std::span<BatchVertex> vertices) const;

 private:
  Color color_ = kWhite;
};

/// Multiplies the shape or unsliced image beside it by two colours.
class VerticalGradient : public Component {
 public:
  static void Describe(Type<VerticalGradient>& type);

  Color top = kWhite;
  Color bottom = kWhite;
};

}  // namespace platform
