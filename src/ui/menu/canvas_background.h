#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"

namespace zeppit {

/// The backdrop of a level: a gradient, or with the BACKGROUNDS flag a picture for each level in turn.
class CanvasBackground : public LHBehaviour {
 public:
  static void Describe(Type<CanvasBackground>& type);

  void SetCanvasPlaneDistance(float distance) { canvas->setPlaneDistance(distance); }
  void SetColor(Color top, Color bottom);
  /// The top colour for 0, the bottom one for anything else.
  Color GetColor(int which);

  Ref<VerticalGradient> gradientEffect;
  Ref<Canvas> canvas;
  Ref<Image> imageBackground;
  std::vector<std::shared_ptr<Sprite>> backgroundSprites;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
