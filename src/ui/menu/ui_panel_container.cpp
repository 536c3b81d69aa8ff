/*
 * Shows a panel from the outside in, first its object, then its canvas, then its canvas group, and
 * hides the group before it disables the canvas.
 */
#include "ui/menu/ui_panel_container.h"

#include "framework/utilities/s_util.h"

namespace zeppit {

REGISTER_TYPE(UIPanelContainer);
REGISTER_TYPE(UIPanelInterface);

void UIPanelContainer::Describe(Type<UIPanelContainer>& type) {
  type.Base<LHBehaviour>();
  type.Field("canvasGroup", &UIPanelContainer::canvasGroup)
      .Field("canvas", &UIPanelContainer::canvas)
      .Field("containerObject", &UIPanelContainer::containerObject);
  // `Show` is overloaded, so the cast picks the one without arguments.
  type.Operation("Show", static_cast<void (UIPanelContainer::*)()>(&UIPanelContainer::Show))
      .Operation("Hide", &UIPanelContainer::Hide);
}

// Goes through the virtual overload, so overriding that one changes both.
void UIPanelContainer::Show() { Show(1.0f, true, true); }

void UIPanelContainer::Show(float alpha, bool interactable, bool blocksRaycasts) {
  if (containerObject && !containerObject->activeSelf()) containerObject->SetActive(true);
  if (canvas) canvas->setEnabled(true);
  SUtil::EnableCG(canvasGroup, alpha, interactable, blocksRaycasts);
}

void UIPanelContainer::Hide() {
  SUtil::DisableCG(canvasGroup);
  if (canvas) canvas->setEnabled(false);
}

void UIPanelInterface::Describe(Type<UIPanelInterface>& type) {
  type.Base<LHBehaviour>();
  type.Field("container", &UIPanelInterface::container);
}

}  // namespace zeppit
