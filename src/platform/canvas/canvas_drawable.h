#pragma once

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

class Batch;

/// What a canvas hands to each thing that it draws.
struct CanvasPainter {
  /// Its transform takes the object's own space to the canvas's pass.
  Batch& batch;
  /// The object's rectangle; empty without a `RectTransform`.
  Rect rect;
  /// To multiply colours by: the groups' alpha, and the shade of a control that is switched off.
  Color tint;
};

/// The second base of a component that shows on a canvas. It is drawn while enabled, in the order of the tree.
class CanvasDrawable {
 public:
  /// Called only for frames that are really drawn, and must change nothing in the game.
  virtual void DrawOnCanvas(const CanvasPainter& painter) const = 0;

  /// Whether a frame would put any of it at `local`, a point of the object's rectangle `rect`, when drawn with an
  /// opacity of `alpha`. Only what is sure to be seen counts: a passing effect is no cover.
  virtual bool PaintsAt(const Rect& rect, Vector2 local, float alpha) const {
    return alpha > 0 && rect.Contains(local);
  }

  /// Whether its rectangle stops touches and hands them to the nearest control at or above it.
  bool takesTouches() const { return takesTouches_; }
  void setTakesTouches(bool on) { takesTouches_ = on; }

 protected:
  ~CanvasDrawable() = default;

 private:
  bool takesTouches_ = false;
};

}  // namespace platform
