/*
 * Shows a popup for the first item in a list whose name is not yet among the saved, announced
 * ones. The controller records the name, makes an interface copy of the item's model and passes
 * both to the panel, which builds the caption, starts the rays and holds the model until `Close`.
 * The panel must first register itself with the controller through `HandOver`; without it the copy
 * is destroyed at once.
 */
#include "ui/progression/new_item_popup.h"

#include <algorithm>
#include <cctype>

#include "framework/base/layers.h"
#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/lh_localization_manager.h"
#include "framework/values/persisted_values.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {
namespace {

std::string Upper(std::string text) {
  // The `unsigned char` matters: `std::toupper` is undefined for the negative values a plain char
  // can hold. It works byte by byte, so in the default C locale letters outside ASCII stay as they
  // are.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// A layer is set on one object at a time, so the whole tree below is walked.
void PutOnLayer(Transform* node, int layer) {
  node->object()->setLayer(layer);
  for (const Ref<Transform>& child : node->children()) PutOnLayer(child.get(), layer);
}

/// Makes a copy of a 3D model fit to be shown on the interface: no physics, its own colours, on the interface layer.
Ref<SceneObject> InterfaceCopyOf(const SceneObject& model) {
  const Ref<SceneObject> copy = Instantiate(&model);
  for (const auto& body : copy->transform()->GetAllInChildren<Body3D>(Inactive::Include)) Destroy(body.get());
  PutOnLayer(copy->transform(), LayersInt::UI);
  for (const auto& renderer : copy->transform()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (const auto shared = renderer->sharedMaterial()) {
      // The colour is read from the shared material and set on the renderer's own, which leaves
      // the shared one alone.
      const Color color = shared->color();
      renderer->material()->setColor(color);
    }
  }
  for (const auto& collider : copy->transform()->GetAllInChildren<Collider3D>(Inactive::Include)) {
    collider->setEnabled(false);
  }
  return copy;
}

}  // namespace

REGISTER_TYPE(PanelNewItemUnlockedControllerSO);
REGISTER_TYPE(PanelNewItemUnlocked);

void PanelNewItemUnlockedControllerSO::Describe(Type<PanelNewItemUnlockedControllerSO>& type) {
  type.Base<LHBehaviour>();
  type.Field("_listItemsAlreadyUnlocked", &PanelNewItemUnlockedControllerSO::_listItemsAlreadyUnlocked);
  type.Operation("DONewItemPanelLogic", &PanelNewItemUnlockedControllerSO::DONewItemPanelLogic)
      .Operation("ActiveContainer", &PanelNewItemUnlockedControllerSO::ActiveContainer);
}

// Two items with the same object name count as one, and a renamed one is announced again.
std::string PanelNewItemUnlockedControllerSO::TextOf(const Internal::Item& item) { return item.object()->name(); }

void PanelNewItemUnlockedControllerSO::Set_listItemsAlreadyUnlocked(const Ref<GlobalPlayerPrefsListString>& list) {
  if (!_listItemsAlreadyUnlocked) _listItemsAlreadyUnlocked = list;
}

void PanelNewItemUnlockedControllerSO::ActiveContainer() {
  if (myGameObject) myGameObject->SetActive(true);
}

void PanelNewItemUnlockedControllerSO::Show(const std::vector<Ref<Internal::Item>>& items) {
  if (!_listItemsAlreadyUnlocked) return;
  // An item without a model cannot be announced; passing over it keeps it from holding back every item after it.
  for (const Ref<Internal::Item>& item : items) {
    // One popup per call at most; the remaining items wait for later calls.
    if (item && Show(item.get())) return;
  }
}

bool PanelNewItemUnlockedControllerSO::Show(const Internal::Item* item) {
  if (!item || !item->GetObjectToShowInUI() || !_listItemsAlreadyUnlocked) return false;
  const std::string text = TextOf(*item);
  std::vector<std::string> announced = _listItemsAlreadyUnlocked->Value();
  if (std::find(announced.begin(), announced.end(), text) != announced.end()) return false;
  announced.push_back(text);
  // Stored before the popup is built, so an item counts as announced even when no panel is
  // registered. The list above is a local copy, hence the write back.
  _listItemsAlreadyUnlocked->setValue(announced);
  const Ref<SceneObject> copy = InterfaceCopyOf(*item->GetObjectToShowInUI());
  ActiveContainer();
  if (panelNewItemUnlocked) {
    panelNewItemUnlocked->Show(copy, text);
  } else {
    // The panel destroys the copy in `Close`; with no panel, that has to happen here.
    Destroy(copy.get());
  }
  return true;
}

void PanelNewItemUnlocked::Describe(Type<PanelNewItemUnlocked>& type) {
  type.Base<LHBehaviour>();
  type.Field("text", &PanelNewItemUnlocked::text)
      .Field("container", &PanelNewItemUnlocked::container)
      .Field("containerGO", &PanelNewItemUnlocked::containerGO)
      .Field("radialImages", &PanelNewItemUnlocked::radialImages)
      .Field("objectToShowParent", &PanelNewItemUnlocked::objectToShowParent)
      .Field("OnCloseUnlockPopup", &PanelNewItemUnlocked::OnCloseUnlockPopup)
      .Field("onOpenEvent", &PanelNewItemUnlocked::onOpenEvent);
  type.Operation("Close", &PanelNewItemUnlocked::Close);
}

void PanelNewItemUnlocked::WhenCreated() {
  HandOver();
  if (containerGO) containerGO->SetActive(false);
}

Routine PanelNewItemUnlocked::BeforeFirstFrame() {
  // Tried again because the controller's `instance` may not have been set when this panel was
  // created.
  HandOver();
  co_return;
}

void PanelNewItemUnlocked::HandOver() {
  controller = PanelNewItemUnlockedControllerSO::instance;
  if (!controller) return;
  controller->myGameObject = container;
  controller->panelNewItemUnlocked = this;
}

std::string PanelNewItemUnlocked::Caption(const std::string& itemText) {
  // Underscores are replaced only after the lookup, since the key still contains them.
  std::string name = Upper(LHLocalizationManager::Translate(Upper(itemText)));
  std::replace(name.begin(), name.end(), '_', ' ');
  return name + " " + Upper(LHLocalizationManager::Translate("UNLOCKED!"));
}

// The popup takes charge of `model`, which `Close` destroys, so call `Close` before showing
// another.
void PanelNewItemUnlocked::Show(const Ref<SceneObject>& model, const std::string& itemText) {
  if (text) text->setText(Caption(itemText));
  instantiateObjectToShow = model;
  SoundManager::PlayFX(SoundFX::SOUND_FANFARE);
  for (size_t i = 0; i < radialImages.size(); ++i) {
    if (!radialImages[i]) continue;
    Transform* rays = radialImages[i]->transform();
    KillAnimations(rays);
    rays->setLocalRotation(kIdentity);
    // Turns take 5, 8 and 11 seconds for the first three images, so the rays drift apart.
    AnimateSpin(rays, {0, 0, 360}, 5.0f + 3.0f * static_cast<float>(i))
        .Ease(Ease::Linear)
        .Loops(kForever, Looping::Incremental);
  }
  if (model && objectToShowParent) {
    Transform* shown = model->transform();
    shown->SetParent(objectToShowParent.get(), Keep::Local);
    shown->setLocalPosition(kZero);
    shown->setLocalRotation(kIdentity);
    // Multiplied, not set, so the model keeps its proportions: a scale of 0.5 becomes 100.
    shown->setLocalScale(shown->localScale() * 200.0f);
  }
  if (containerGO) containerGO->SetActive(true);
  if (onOpenEvent) onOpenEvent->Raise(true);
}

void PanelNewItemUnlocked::Close() {
  if (instantiateObjectToShow) Destroy(instantiateObjectToShow.get());
  // Cleared so that a second `Close` does not destroy the model again.
  instantiateObjectToShow = {};
  if (containerGO) containerGO->SetActive(false);
  if (OnCloseUnlockPopup) OnCloseUnlockPopup->Raise();
  if (onOpenEvent) onOpenEvent->Raise(false);
}

}  // namespace zeppit
