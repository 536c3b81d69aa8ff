/*
 * Pointer clicks and the "Click" operation take the same path, which raises `onClick` only while
 * the button is interactable.
 */
#include "platform/canvas/button.h"

namespace platform {

REGISTER_TYPE(Button);

void Button::Describe(Type<Button>& type) {
  type.Base<Control>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent& event) { Click(); }

}  // namespace platform
