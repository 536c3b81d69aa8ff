/*
 * Introduces a newly unlocked booster and records that the player has seen it. TryToShow finds the
 * booster due on this level, ShowUnlock fills the popup and keeps it as current, and
 * OnCollectClicked marks that one as seen, which also sets off its icon's flight.
 */
#include "gameplay/hud/booster_unlock_popup.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/hud/booster_config.h"
#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"

namespace zeppit {

REGISTER_TYPE(BoosterUnlockPopup);

void BoosterUnlockPopup::Describe(Type<BoosterUnlockPopup>& type) {
  type.Field("Root", &BoosterUnlockPopup::Root)
      .Field("Icon", &BoosterUnlockPopup::Icon)
      .Field("Desc", &BoosterUnlockPopup::Desc)
      .Field("Configs", &BoosterUnlockPopup::Configs)
      .Field("StartButtonClick", &BoosterUnlockPopup::StartButtonClick)
      .Field("FX", &BoosterUnlockPopup::FX);
  type.Operation("TryToShow", &BoosterUnlockPopup::TryToShow)
      .Operation("OnCollectClicked", &BoosterUnlockPopup::OnCollectClicked);
}

void BoosterUnlockPopup::TryToShow() {
  if (!Flags::BOOSTER_UI()) return;
  const int level = CurrentLevel::Get();
  // On level 8 with boosters due at 5, 8 and 12, the first is marked as seen, the second is
  // presented and the third is left alone. The search ends at the one presented, so any listed
  // after it wait for another call.
  for (const Ref<GenericBoosterConfig>& config : Configs) {
    if (!config || config->HasShownTuto()) continue;
    if (level == config->LevelIndexRequiredToDisplay) {
      ShowUnlock(config);
      return;
    }
    // A level that offered it went by unseen: count it as seen, which still flies its icon into its button.
    if (config->LevelIndexRequiredToDisplay < level) config->setHasShownTuto(true);
  }
}

void BoosterUnlockPopup::ShowUnlock(GenericBoosterConfig* config) {
  if (Icon) Icon->setSprite(config->Icon);
  if (Desc) Desc->setText(LHLocalizationManager::Translate(config->Desc));
  Root->SetActive(true);
  if (FX) FX->SetActive(true);
  _current = config;
  const Ref<SceneObject> fx = FX;
  CallAfter(this, 2.0f, [fx] {
    if (fx) fx->SetActive(false);
  }).Unscaled();
}

void BoosterUnlockPopup::OnCollectClicked() {
  if (StartButtonClick) StartButtonClick->Raise();
  SoundManager::PlayFX("SOUND_CLICK");
  HapticHelper::LightImpact();
  // Marked on collecting rather than on showing, so a popup that was left uncollected can be
  // presented again.
  if (_current) _current->setHasShownTuto(true);
  Root->SetActive(false);
}

}  // namespace zeppit
