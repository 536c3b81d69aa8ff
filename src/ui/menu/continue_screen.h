#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/math/keyframes.h"
#include "platform/runtime.h"

namespace zeppit {

class ReviveButtonAtGameOver;

/// The countdown that offers a revive before the game-over panel.
class ContinueScreen : public Component {
 public:
  static void Describe(Type<ContinueScreen>& type);

  void DOAwake();
  /// Goes straight on to `Skip` at level 1, and without a video.
  void Show();
  /// Declines the offer and hands over to the game-over panel.
  void Skip();
  void Desactivate();

  static inline Ref<ContinueScreen> instance;

 private:
  void WhenCreated() override { instance = this; }
  void StartCountdown();

  Ref<ReviveButtonAtGameOver> ReviveButtonAtGameOver_;
  Ref<RectTransform> parentFillImage;
  Curve animCurveScale;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> fillImageCountdown;
};

}  // namespace zeppit
