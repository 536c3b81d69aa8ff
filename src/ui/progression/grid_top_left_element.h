#pragma once

#include "platform/runtime.h"

namespace platform {
class Canvas;
class CanvasGroup;
}  // namespace platform

namespace zeppit {

/// The base of the small option buttons that fold out from under the gear.
class GridTopLeftElement : public Component {
 public:
  static void Describe(Type<GridTopLeftElement>& type);

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace zeppit
