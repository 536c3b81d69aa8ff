/*
 * Brings up the panel of a won level and decides which way on the player gets. A win reaches
 * OnSuccess, which calls ShowSuccessPanel after a delay or at once; that resets and pops the
 * panel, then picks the reward box or the next button. onSuccessAlreadyCalled lets this happen
 * once until the active scene changes. The helper at the end waits for the flags, then sets the
 * panel's delay mode and reward box.
 */
#include "ui/menu/ui_panel_success.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/startup/ab_test_handler.h"
#include "meta/skins/skin_progression_popup.h"
#include "platform/animation/animate.h"
#include "platform/scene/scenes.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/menu/ui_bandeau_success_game_over.h"
#include "ui/menu/ui_button_next_level.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/ui_collect_reward_container.h"

namespace zeppit {
namespace {

constexpr float kShineRest = -263.93f;

const PanelSuccessSettings& Look() {
  // Static because a reference to it is returned; it serves when there is no settings asset.
  static const PanelSuccessSettings kDefaults;
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? settings->panelSuccessSettings : kDefaults;
}

bool CoinsWaitForTheEnd() {
  const Ref<RewardManagerSettings> settings = RewardManagerSettings::instance();
  return settings && settings->useCoins && settings->giveCoinsWhenLevelCompleted;
}

}  // namespace

REGISTER_TYPE(UIPanelSuccess);
REGISTER_TYPE(UIPAnelSuccessABTestHelper);

void UIPanelSuccess::Describe(Type<UIPanelSuccess>& type) {
  type.Base<UIPanelLevelEndInterface>();
  type.Field("_SkinProgressionView", &UIPanelSuccess::SkinProgressionView_)
      .Field("uiButtonReset", &UIPanelSuccess::uiButtonReset)
      .Field("useRewardManager", &UIPanelSuccess::useRewardManager)
      .Field("useResetButton", &UIPanelSuccess::useResetButton)
      .Field("AutoSpawnSuccess", &UIPanelSuccess::AutoSpawnSuccess)
      .Field("uiCollectRewardContainer", &UIPanelSuccess::uiCollectRewardContainer);
  type.Operation("ShowSuccessPanel", &UIPanelSuccess::ShowSuccessPanel);
}

void UIPanelSuccess::WhenCreated() {
  instance = this;
  // A scene change rearms the panel; otherwise the guard in ShowSuccessPanel would block the next
  // win.
  Scenes::activeChanged().Subscribe(this, [this](int, int) { onSuccessAlreadyCalled = false; });
}

Routine UIPanelSuccess::BeforeFirstFrame() {
  co_await UIPanelLevelEndInterface::BeforeFirstFrame();
  if (container) container->object()->SetActive(false);
  SetShown(SkinProgressionView_, false);
}

void UIPanelSuccess::Setup() {
  UIPanelLevelEndInterface::Setup();
  const PanelSuccessSettings& look = Look();
  if (uiBandeau) {
    uiBandeau->SetLook(look.panelSuccessMainColor, look.panelSuccessBorderColor, look.panelSuccessTextColor,
                       look.anglePanelSuccess);
  }
  if (uiCollectRewardContainer && uiCollectRewardContainer->imageRadialRayon) {
    uiCollectRewardContainer->imageRadialRayon->setColor(look.panelSuccessRaduialRayonColor);
  }
}

void UIPanelSuccess::OnSuccess() {
  if (AutoSpawnSuccess) {
    // Unscaled time keeps the delay running when the game's time is slowed or stopped.
    CallAfter(this, Look().delay, &UIPanelSuccess::ShowSuccessPanel).Unscaled();
  } else {
    ShowSuccessPanel();
  }
}

void UIPanelSuccess::ShowSuccessPanel() {
  // The exchange sets the flag and returns its old value, so the first call passes and a repeat
  // changes nothing.
  if (std::exchange(onSuccessAlreadyCalled, true)) return;
  DoAnimPanel();
  // Must follow DoAnimPanel, which shows the next button: the reward box case then hides it again.
  ShowWayOn();
  if (IsOn(useResetButton) && uiButtonReset) {
    if (Transform* parent = uiButtonReset->transform()->parent()) parent->object()->SetActive(true);
    uiButtonReset->Show();
  }
}

void UIPanelSuccess::ShowWayOn() {
  // The box needs both coin settings, the reward switch and the box itself; if one is missing, the
  // next button is the way on.
  if (CoinsWaitForTheEnd() && IsOn(useRewardManager) && uiCollectRewardContainer) {
    SetShown(uiCollectRewardContainer, true);
    uiCollectRewardContainer->Show();
    SetShown(buttonNextLevel, false);
    return;
  }
  SetShown(uiCollectRewardContainer, false);
  if (!buttonNextLevel) return;
  // An active object under an inactive parent stays unseen, so the parent is switched on too.
  if (Transform* parent = buttonNextLevel->transform()->parent()) parent->object()->SetActive(true);
  buttonNextLevel->object()->SetActive(true);
}

void UIPanelSuccess::DoAnimPanel() {
  if (uiBandeau) {
    // Animations left from an earlier showing would keep changing the scale, so they are stopped
    // before it goes back to 1.
    KillAnimations(uiBandeau->transform());
    uiBandeau->transform()->setLocalScale(kOne);
    uiBandeau->Settle(kShineRest);
  }
  if (panelParent) {
    KillAnimations(panelParent->transform());
    panelParent->transform()->setLocalScale(kOne);
  }
  UIPanelLevelEndInterface::DoAnimPanel();
}

void UIPanelSuccess::TryOpenSkinProgression(Callback<> callback) {
  if (Flags::SKIN_SHOP() && SkinProgressionView_) {
    SkinProgressionView_->Show(callback);
  } else {
    callback();
  }
}

void UIPAnelSuccessABTestHelper::Describe(Type<UIPAnelSuccessABTestHelper>& type) {
  type.Field("DefaultContainer", &UIPAnelSuccessABTestHelper::DefaultContainer)
      .Field("ABTestContainer", &UIPAnelSuccessABTestHelper::ABTestContainer)
      .Field("UIPanelSuccess", &UIPAnelSuccessABTestHelper::uIPanelSuccess);
}

// Checks once a frame until the flags are ready; choosing earlier could keep the wrong box.
Routine UIPAnelSuccessABTestHelper::BeforeFirstFrame() {
  while (!ABTestHandlerInterface::isInit) co_await NextFrame();
  const Ref<ABTestHandlerSO> flags = Flags::instance();
  const bool skinEnd = flags && IsOn(flags->USE_PROGRESSION_SKIN_END_);
  const Ref<UICollectRewardContainer> kept = skinEnd ? ABTestContainer : DefaultContainer;
  const Ref<UICollectRewardContainer> dropped = skinEnd ? DefaultContainer : ABTestContainer;
  if (uIPanelSuccess) {
    // Flag on: the panel waits for its delay and uses the test box. Flag off: it shows at once
    // with the default one.
    uIPanelSuccess->AutoSpawnSuccess = skinEnd;
    uIPanelSuccess->uiCollectRewardContainer = kept;
  }
  // Both fields may name the same box, and destroying it would then take away the one just kept.
  if (dropped && dropped != kept) {
    dropped->object()->SetActive(false);
    Destroy(dropped->object());
  }
}

}  // namespace zeppit
