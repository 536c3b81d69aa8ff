#pragma once

#include "platform/canvas/graphic.h"

namespace platform {

/// A rectangle with round corners, filled with its colour.
class RectangleShape : public Graphic {
 public:
  static void Describe(Type<RectangleShape>& type);
  void DrawOnCanvas(const CanvasPainter& painter) const override;

  float radius = 0;   ///< At most half the shorter side, which makes a pill or a disc.
  float outline = 0;  ///< Its width, inside the rectangle.
  Color outlineColor{0.153f, 0.157f, 0.353f, 1};
};

/// A slice of the largest disc or ring that fits its rectangle, filled with its colour.
class ArcShape : public Graphic {
 public:
  static void Describe(Type<ArcShape>& type);
  void DrawOnCanvas(const CanvasPainter& painter) const override;

  float baseAngle = 0;  ///< Where it begins, in turns clockwise from the top.
  float length = 1;     ///< In turns, clockwise.
  float thickness = 0;  ///< From the rim inwards; 0 reaches the centre.
  float outline = 0;    ///< Its width, along the round edges.
  Color outlineColor{0.153f, 0.157f, 0.353f, 1};
};

}  // namespace platform
