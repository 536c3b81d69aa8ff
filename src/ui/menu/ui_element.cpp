/*
 * Switches a canvas group on or off and then calls the matching animation hook, so a subclass can
 * replace the fade or the animation and leave the order alone.
 */
#include "ui/menu/ui_element.h"

#include "framework/utilities/s_util.h"

namespace zeppit {

REGISTER_TYPE(UIElement);

void UIElement::Describe(Type<UIElement>& type) {
  type.Base<LHBehaviour>();
  type.Field("canvasGroup", &UIElement::canvasGroup);
  type.Operation("Show", &UIElement::Show).Operation("Hide", &UIElement::Hide);
}

void UIElement::Show() {
  FadeIn();
  StartAnim();
}

void UIElement::FadeIn() { SUtil::EnableCG(canvasGroup); }

void UIElement::Hide() {
  FadeOut();
  StopAnim();
}

void UIElement::FadeOut() { SUtil::DisableCG(canvasGroup); }

}  // namespace zeppit
