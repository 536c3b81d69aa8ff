#pragma once

#include "platform/math/shapes.h"
#include "ui/menu/ui_panel_container.h"

namespace platform {
class Camera;
class Image;
class Label;
}  // namespace platform

namespace zeppit {

/// One slot of the feature preview: a holder for the previewed object, a camera and picture for it, and a title.
class UIFeatureElement : public Component {
 public:
  static void Describe(Type<UIFeatureElement>& type);

  /// The panel's contents are authored, so the slot places nothing of its own.
  void Show(const Ref<SceneObject>& objectToSpawn, bool isNext) {}
  void CleanChildOfObjectToShowParent();
  /// The box around every enabled renderer of the object and below; an empty box at the origin when there is none.
  static Bounds GetBounds(const SceneObject& object);

  Ref<Camera> cam;
  Ref<Image> rawImage;
  Ref<Transform> objectToShowParent;
  Ref<Label> title;
};

/// A panel that previews a feature of the next level, or of a later one.
class UILevelFeaturePreviewPanel : public UIPanelContainer {
 public:
  static void Describe(Type<UILevelFeaturePreviewPanel>& type);

  void DOOPENLevelFeaturePreviewPanel(Ref<SceneObject> objectToSpawn);
  void DOOPENLevelFeaturePreviewPanelLATER(Ref<SceneObject> objectToSpawn);
  void DOCLOSELevelFeaturePreviewPanel();
  void Hide() override;

  Ref<UIFeatureElement> nextFeature;
  Ref<UIFeatureElement> laterFeature;

 private:
  void WhenCreated() override;
  void Open();
  void HideGroupObject();
};

}  // namespace zeppit
