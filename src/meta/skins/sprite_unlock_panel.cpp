/*
 * Opens a panel with an item's picture and translated name, once per name, and hands control back
 * through a callback when it closes. A Preferences key built from the name remembers the
 * announcement. Show raises the open event with true and Close raises it with false, so listeners
 * can follow the panel's state.
 */
#include "meta/skins/sprite_unlock_panel.h"

#include "framework/events/channels.h"
#include "framework/game/i_game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/math/text.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(SpriteUnlockPanel);

void SpriteUnlockPanel::Describe(Type<SpriteUnlockPanel>& type) {
  type.Field("unlockedText", &SpriteUnlockPanel::unlockedText)
      .Field("itemImage", &SpriteUnlockPanel::itemImage)
      .Field("containerGO", &SpriteUnlockPanel::containerGO)
      .Field("radialImages", &SpriteUnlockPanel::radialImages)
      .Field("onOpenEvent", &SpriteUnlockPanel::onOpenEvent);
  type.Operation("Close", &SpriteUnlockPanel::Close);
}

Ref<SpriteUnlockPanel> SpriteUnlockPanel::Instance() {
  // Inactive objects are searched too, so a panel that is switched off can still be found; the
  // result is kept for later calls.
  if (!instance) instance = FindComponent<SpriteUnlockPanel>(Inactive::Include);
  return instance;
}

void SpriteUnlockPanel::WhenCreated() {
  if (!instance) instance = this;
  if (containerGO) containerGO->SetActive(false);
}

void SpriteUnlockPanel::Show(std::shared_ptr<Sprite> sprite, const std::string& itemName, Callback<> onClose) {
  const std::string key = "SpriteUnlockPanel_" + itemName;
  // A repeated name leaves the panel untouched, including the callback of an announcement that may
  // still be open.
  if (Preferences::GetInt(key) != 0) return onClose();
  if (const Ref<IGameManager> game = FindComponent<IGameManager>()) game->ForceHideCrossPromo();
  Preferences::SetInt(key, 1);
  // Marked and saved before anything is shown, so the announcement does not return if the app ends
  // while the panel is open.
  Preferences::Save();
  HapticHelper::MediumImpact();
  _onCloseCallback = std::move(onClose);
  if (containerGO) containerGO->SetActive(true);
  if (unlockedText) {
    unlockedText->setText(ToUpper(LHLocalizationManager::Translate(itemName)) + " " +
                          ToUpper(LHLocalizationManager::Translate("UNLOCKED!")));
  }
  if (itemImage) itemImage->setSprite(std::move(sprite));
  SoundManager::PlayFX("SOUND_FANFARE");
  for (size_t i = 0; i < radialImages.size(); ++i) {
    Transform* rays = radialImages[i]->transform();
    // The spins loop forever, so those of an earlier showing must be stopped before new ones
    // start. Each image turns more slowly than the one before: 5, 8, then 11 seconds a turn.
    KillAnimations(rays);
    rays->setLocalEulerAngles(kZero);
    AnimateSpin(rays, Vector3(0, 0, -360), 5.0f + 3.0f * static_cast<float>(i)).Ease(Ease::Linear).Loops(kForever);
  }
  Log::Info("ON OPEN CANVAS, show item unlocked ");
  if (onOpenEvent) onOpenEvent->Raise(true);
}

void SpriteUnlockPanel::Close() {
  // Taken out and cleared first, so a second Close cannot run the same callback again. It runs
  // while the container is still visible; hiding and the event follow.
  const Callback<> done = std::move(_onCloseCallback);
  _onCloseCallback = {};
  done();
  if (containerGO) containerGO->SetActive(false);
  Log::Info("ON OPEN CANVAS, hide item unlocked ");
  if (onOpenEvent) onOpenEvent->Raise(false);
}

}  // namespace zeppit
