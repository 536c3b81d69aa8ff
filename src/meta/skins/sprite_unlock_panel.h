#pragma once

#include "platform/runtime.h"

namespace platform {
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace zeppit {

class LHGameEventBool;

/// Announces once, for each item name, that the item was unlocked.
class SpriteUnlockPanel : public Component {
 public:
  static void Describe(Type<SpriteUnlockPanel>& type);
  static Ref<SpriteUnlockPanel> Instance();

  /// Calls back at once for an item that was announced before.
  void Show(std::shared_ptr<Sprite> sprite, const std::string& itemName, Callback<> onClose = {});
  void Close();

 private:
  void WhenCreated() override;

  static inline Ref<SpriteUnlockPanel> instance;
  Ref<Label> unlockedText;
  Ref<Image> itemImage;
  Ref<SceneObject> containerGO;
  std::vector<Ref<Image>> radialImages;
  Ref<LHGameEventBool> onOpenEvent;
  Callback<> _onCloseCallback;
};

}  // namespace zeppit
