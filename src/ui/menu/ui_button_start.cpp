/*
 * Shows and hides the start button through its container, while the component's own object stays
 * alive to receive later calls. Creation picks the container, and destroys the whole object where
 * the button is not used. After that the button withdraws when it is clicked, when a game starts,
 * when the upgrade hand or an upgrade needs the room, or when another scene loads. It comes back
 * directly or through one pending timer, which has to be cancelled whenever something else settles
 * whether the button shows.
 */
#include "ui/menu/ui_button_start.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "platform/scene/scenes.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

/// From this level on, the button comes back at once after the upgrades' hand.
constexpr int kQuickReturnLevel = 10;
constexpr float kReturnSeconds = 10.0f;
// Added once, at creation: an anchored y of -300 becomes -50.
constexpr float kRoomForUpgrades = 250.0f;

}  // namespace

REGISTER_TYPE(UIButtonStart);

void UIButtonStart::Describe(Type<UIButtonStart>& type) {
  using B = UIButtonStart;
  type.Field("buttonStartGO", &B::buttonStartGO)
      .Field("isShowingUpgradeHandTuto", &B::isShowingUpgradeHandTuto)
      .Field("useButtonToStart", &B::useButtonToStart)
      .Field("container", &B::container)
      .Field("sagaModeContainer", &B::sagaModeContainer)
      .Field("buttonStartLarge", &B::buttonStartLarge)
      .Field("onClickedStartButton", &B::onClickedStartButton)
      .Field("imageOutline", &B::imageOutline)
      .Field("imageMain", &B::imageMain)
      .Field("text", &B::text);
  type.Operation("OnClicked", &B::OnClicked)
      .Operation("OnGameManagerStarted", &B::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &B::OnGameHasStarted)
      .Operation("OnShowUiHandUpgradeTuto", &B::OnShowUiHandUpgradeTuto)
      .Operation("OnHideUiHandUpgradeTuto", &B::OnHideUiHandUpgradeTuto)
      .Operation("OnUpgradeCompetenceLevel", &B::OnUpgradeCompetenceLevel)
      .Operation("OnAnimUpgradeCompleted", &B::OnAnimUpgradeCompleted)
      .Operation("Show", &B::Show);
}

void UIButtonStart::WhenCreated() {
  instance = this;
  if (buttonStartGO) buttonStartGO->value = object();
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  // The large variant stays only if settings exist and ask for it.
  if ((!settings || !settings->buttonStartSettings.largeButtonStart) && buttonStartLarge) Destroy(buttonStartLarge);
  if (Flags::SAGA_MAP() && sagaModeContainer) {
    // The swap comes before `ActivateLogic`, which acts on the current container. The old one is
    // switched off here because the member no longer points to it afterwards.
    if (container) container->SetActive(false);
    container = sagaModeContainer;
  }
  ActivateLogic();
  // It belongs to a level: the other scenes, the home screen above all, have play buttons of their own.
  Scenes::loaded().Subscribe(this, [this](int scene) {
    // This only hides the button. Loading the game scene again does not show it by itself.
    if (scene != kGameScene) Withdraw();
  });
  if (Flags::INCREMENTAL()) {
    if (const Ref<RectTransform> rect = rectTransform()) {
      rect->setAnchoredPosition(rect->anchoredPosition() + Vector2(0, kRoomForUpgrades));
    }
  }
}

void UIButtonStart::ActivateLogic() {
  if (IsOn(useButtonToStart)) {
    if (container) container->SetActive(Scenes::active() == kGameScene);
    return;
  }
  if (container) container->SetActive(false);
  Destroy(object());
}

Routine UIButtonStart::BeforeFirstFrame() {
  Setup();
  if (IsOn(useButtonToStart) && Scenes::active() == kGameScene) Show();
  co_return;
}

void UIButtonStart::Setup() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  // Without settings, the parts keep the colours they already have.
  if (!settings) return;
  const ButtonStartSettings& look = settings->buttonStartSettings;
  if (imageOutline) imageOutline->setColor(look.buttonStartOulineColor);
  if (text) text->setColor(look.buttonStartTextColor);
  if (imageMain) imageMain->setColor(look.buttonStartMainCOlor);
}

void UIButtonStart::Withdraw() {
  if (container) container->SetActive(false);
}

void UIButtonStart::OnGameManagerStarted() {
  // Tested first, so on level 1 the button shows even while the upgrade hand is up.
  if (CurrentLevel::Get() == 1) {
    object()->SetActive(true);
    Show();
  } else if (!IsOn(useButtonToStart)) {
    Withdraw();
  } else if (IsOn(isShowingUpgradeHandTuto)) {
    Withdraw();
    ReactivateLogic();
  } else {
    Show();
  }
}

void UIButtonStart::ReactivateLogic() {
  // Leaves one timer at most: a second call after 6 s starts the 10 s again.
  pendingActivateAfterUpgradeCompetence.Kill();
  if (CurrentLevel::Get() >= kQuickReturnLevel) return Show();
  pendingActivateAfterUpgradeCompetence = CallAfter(this, kReturnSeconds, &UIButtonStart::Show).Unscaled();
}

void UIButtonStart::OnClicked() {
  HapticHelper::MediumImpact();
  if (onClickedStartButton) onClickedStartButton->Raise();
  Withdraw();
}

void UIButtonStart::OnGameHasStarted(bool isStarted) {
  if (!isStarted) return;
  Withdraw();
  // Otherwise a wait begun below level 10 would bring the button up during play: with the hand at
  // 0 s and the start at 4 s, it would appear at 10 s.
  pendingActivateAfterUpgradeCompetence.Kill();
}

void UIButtonStart::OnShowUiHandUpgradeTuto() {
  Withdraw();
  ReactivateLogic();
}

void UIButtonStart::OnUpgradeCompetenceLevel(const std::string&) {
  Withdraw();
  // The timer must not show the button in the middle of the upgrade's animation;
  // `OnAnimUpgradeCompleted` brings it back.
  pendingActivateAfterUpgradeCompetence.Kill();
}

void UIButtonStart::OnAnimUpgradeCompleted() {
  Show();
  pendingActivateAfterUpgradeCompetence.Kill();
}

}  // namespace zeppit
