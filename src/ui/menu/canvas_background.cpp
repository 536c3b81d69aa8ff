/*
 * Sets the look of the backdrop behind a level. At the first frame it may swap in a picture chosen
 * by the level number; otherwise the gradient's two colours decide, and other code sets or reads
 * them here.
 */
#include "ui/menu/canvas_background.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/utilities/s_util.h"

namespace zeppit {

REGISTER_TYPE(CanvasBackground);

void CanvasBackground::Describe(Type<CanvasBackground>& type) {
  type.Base<LHBehaviour>();
  type.Field("gradientEffect", &CanvasBackground::gradientEffect)
      .Field("canvas", &CanvasBackground::canvas)
      .Field("imageBackground", &CanvasBackground::imageBackground)
      .Field("backgroundSprites", &CanvasBackground::backgroundSprites);
  type.Operation("SetCanvasPlaneDistance", &CanvasBackground::SetCanvasPlaneDistance)
      .Operation("SetColor", &CanvasBackground::SetColor);
}

Routine CanvasBackground::BeforeFirstFrame() {
  // Without pictures there is nothing to choose from, and the gradient stays.
  if (Flags::BACKGROUNDS() && imageBackground && !backgroundSprites.empty()) {
    // Levels count from 1 and the list from 0, so level 1 asks for index 0.
    imageBackground->setSprite(SUtil::Get(backgroundSprites, CurrentLevel::Get() - 1));
  }
  co_return;
}

void CanvasBackground::SetColor(Color top, Color bottom) {
  if (!gradientEffect) return;
  // The gradient is off while both colours change, so whatever it does on being enabled sees the
  // new pair. It ends up active even if it was off before.
  gradientEffect->object()->SetActive(false);
  gradientEffect->top = top;
  gradientEffect->bottom = bottom;
  gradientEffect->object()->SetActive(true);
}

Color CanvasBackground::GetColor(int which) {
  if (!gradientEffect) return kWhite;
  // Reading also switches the gradient off and on, and leaves it active.
  gradientEffect->object()->SetActive(false);
  gradientEffect->object()->SetActive(true);
  return which == 0 ? gradientEffect->top : gradientEffect->bottom;
}

}  // namespace zeppit
