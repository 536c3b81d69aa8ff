// The short forms of value animation for canvases. `AnimateAlpha` and `AnimateColor` take groups, graphics and texts,
// and those of rectangles come with animate.h too.
#pragma once

#include "platform/animation/animate.h"
#include "platform/canvas/image.h"

namespace platform {

inline Tween AnimateFill(Image* target, float to, float seconds) {
  return AnimateProperty(target, &Image::fillAmount, &Image::setFillAmount, to, seconds);
}

}  // namespace platform
