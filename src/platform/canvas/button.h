#pragma once

#include "platform/canvas/control.h"

namespace platform {

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  /// Raises `onClick` if it is interactable, as a tap does.
  void Click();
  void OnPointerClick(const PointerEvent& event) override;

  Response<> onClick;
};

}  // namespace platform
