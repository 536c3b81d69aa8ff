#pragma once

#include <string>
#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class GlobalPlayerPrefsListString;
class PanelNewItemUnlocked;
namespace Internal {
class Item;
}

/// Announces each new item once, for the lifetime of the save, with its model in a popup.
class PanelNewItemUnlockedControllerSO : public LHBehaviour {
 public:
  static void Describe(Type<PanelNewItemUnlockedControllerSO>& type);

  static inline Ref<PanelNewItemUnlockedControllerSO> instance;

  /// Announces the first item of the list that has not been announced yet.
  void DONewItemPanelLogic(const std::vector<Ref<Internal::Item>>& items) { Show(items); }
  void Show(const std::vector<Ref<Internal::Item>>& items);
  /// Announces this one item, unless it has been already; an item without a model is passed over.
  /// Answers whether it was announced.
  bool Show(const Internal::Item* item);
  /// Takes the list of announced items, when none is set yet.
  void Set_listItemsAlreadyUnlocked(const Ref<GlobalPlayerPrefsListString>& list);
  void ActiveContainer();
  /// How an item is told apart in the list of announced ones, and named in the caption.
  static std::string TextOf(const Internal::Item& item);

  Ref<SceneObject> myGameObject;
  Ref<PanelNewItemUnlocked> panelNewItemUnlocked;
  Ref<GlobalPlayerPrefsListString> _listItemsAlreadyUnlocked;

 private:
  void WhenCreated() override { instance = this; }
};

/// The popup of a new item: its turning model under rays and "… UNLOCKED!".
class PanelNewItemUnlocked : public LHBehaviour {
 public:
  static void Describe(Type<PanelNewItemUnlocked>& type);

  void Show(const Ref<SceneObject>& model, const std::string& itemText);
  void Close();
  /// "RED BALLOON UNLOCKED!" for "red_balloon", in the player's language.
  static std::string Caption(const std::string& itemText);

  Ref<Label> text;
  Ref<SceneObject> container;
  Ref<PanelNewItemUnlockedControllerSO> controller;
  Ref<SceneObject> containerGO;
  std::vector<Ref<Image>> radialImages;
  Ref<Transform> objectToShowParent;
  Ref<LHGameEvent> OnCloseUnlockPopup;
  Ref<LHGameEventBool> onOpenEvent;
  Ref<SceneObject> instantiateObjectToShow;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void HandOver();
};

}  // namespace zeppit
