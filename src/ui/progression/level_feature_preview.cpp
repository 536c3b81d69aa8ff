/*
 * Opens and closes a panel with two preview slots and measures previewed objects. Hiding empties
 * both slots before the base hides the panel, and opening and closing also switch the group's
 * scene object on and off. The panel starts closed.
 */
#include "ui/progression/level_feature_preview.h"

#include "framework/utilities/s_util.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(UIFeatureElement);
REGISTER_TYPE(UILevelFeaturePreviewPanel);

void UIFeatureElement::Describe(Type<UIFeatureElement>& type) {
  type.Field("cam", &UIFeatureElement::cam)
      .Field("rawImage", &UIFeatureElement::rawImage)
      .Field("objectToShowParent", &UIFeatureElement::objectToShowParent)
      .Field("title", &UIFeatureElement::title);
  type.Operation("CleanChildOfObjectToShowParent", &UIFeatureElement::CleanChildOfObjectToShowParent);
}

// The holder itself stays, so the slot can be filled again.
void UIFeatureElement::CleanChildOfObjectToShowParent() {
  if (!objectToShowParent) return;
  for (const Ref<Transform>& child : objectToShowParent->children()) Destroy(child->object());
}

Bounds UIFeatureElement::GetBounds(const SceneObject& object) {
  const auto renderers = object.transform()->GetAllInChildren<Renderer>(Inactive::Include);
  Log::Info("Renderer {}", renderers.size());
  Bounds box{};
  // The first box is copied rather than merged: growing the default box at the origin would make a
  // renderer spanning x 5 to 6 count as 0 to 6. Inactive objects are measured too, but disabled
  // renderers are not.
  bool first = true;
  for (const auto& renderer : renderers) {
    if (!renderer->enabled()) continue;
    if (first) {
      box = renderer->bounds();
      first = false;
    } else {
      box.Encapsulate(renderer->bounds());
    }
  }
  return box;
}

void UILevelFeaturePreviewPanel::Describe(Type<UILevelFeaturePreviewPanel>& type) {
  type.Base<UIPanelContainer>();
  type.Field("nextFeature", &UILevelFeaturePreviewPanel::nextFeature)
      .Field("laterFeature", &UILevelFeaturePreviewPanel::laterFeature);
  type.Operation("DOOPENLevelFeaturePreviewPanel", &UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanel)
      .Operation("DOOPENLevelFeaturePreviewPanelLATER",
                 &UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanelLATER)
      .Operation("DOCLOSELevelFeaturePreviewPanel", &UILevelFeaturePreviewPanel::DOCLOSELevelFeaturePreviewPanel);
}

void UILevelFeaturePreviewPanel::WhenCreated() {
  Hide();
  HideGroupObject();
}

void UILevelFeaturePreviewPanel::HideGroupObject() {
  if (canvasGroup) canvasGroup->object()->SetActive(false);
}

void UILevelFeaturePreviewPanel::Open() {
  // `HideGroupObject` switched this object off, so it must be on again before the panel is shown.
  if (canvasGroup) canvasGroup->object()->SetActive(true);
  Show(1, false, false);
}

void UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanel(Ref<SceneObject>) { Open(); }

void UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanelLATER(Ref<SceneObject>) { Open(); }

void UILevelFeaturePreviewPanel::DOCLOSELevelFeaturePreviewPanel() {
  Hide();
  HideGroupObject();
}

// Also runs from `WhenCreated`, so anything authored under the holders is destroyed at the start;
// contents meant to last belong elsewhere in the panel.
void UILevelFeaturePreviewPanel::Hide() {
  if (nextFeature) nextFeature->CleanChildOfObjectToShowParent();
  if (laterFeature) laterFeature->CleanChildOfObjectToShowParent();
  UIPanelContainer::Hide();
}

}  // namespace zeppit
