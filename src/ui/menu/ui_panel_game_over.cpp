/*
 * Takes a lost level from the loss to a retry. With the revive popup on, the continue screen comes
 * first and the panel waits for a separate call to `DOOnGameOver`; otherwise that runs directly.
 * It prepares the buttons, waits for the configured delay, and then lets `ComeUp` animate the
 * panel. The retry is a button, a click raised by the code, or an automatic reload, depending on
 * flags and settings.
 */
#include "ui/menu/ui_panel_game_over.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "meta/home/skip_level_rv_button.h"
#include "platform/animation/animate.h"
#include "ui/menu/continue_screen.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/menu/revive_button_at_game_over.h"
#include "ui/menu/ui_bandeau_success_game_over.h"
#include "ui/menu/ui_button_next_level.h"

namespace zeppit {
namespace {

constexpr float kShineRest = -158.5f;
constexpr float kRetryPopDelay = 1.0f;
constexpr float kRetryPopSeconds = 0.15f;
constexpr float kAutoReloadDelay = 1.0f;

// Needs both the flag and the activation value; without a `GlobalVariables` instance the answer is
// no.
bool InSurvival() {
  const Ref<GlobalVariables> variables = GlobalVariables::instance();
  return Flags::SURVIVAL_MODE() && variables && variables->survivalModeActivation;
}

bool RetryButtonOffered() { return !Flags::instance() || Flags::instance()->BTN_RETRY_GAME_OVER; }

}  // namespace

REGISTER_TYPE(UIPanelGameOver);

void UIPanelGameOver::Describe(Type<UIPanelGameOver>& type) {
  type.Base<UIPanelLevelEndInterface>();
  type.Field("buttonHomeSurvivalModeOnly", &UIPanelGameOver::buttonHomeSurvivalModeOnly)
      .Field("reviveButtonAtGameOver", &UIPanelGameOver::reviveButtonAtGameOver)
      .Field("buttonSkipLevelWithRV", &UIPanelGameOver::buttonSkipLevelWithRV)
      .Field("buttonSkipLevelWithoutRV", &UIPanelGameOver::buttonSkipLevelWithoutRV)
      .Field("retryButtonparent", &UIPanelGameOver::retryButtonparent)
      .Field("retryButton", &UIPanelGameOver::retryButton)
      .Field("retryButtonContainer", &UIPanelGameOver::retryButtonContainer)
      .Field("onClickRetryEvent", &UIPanelGameOver::onClickRetryEvent)
      .Field("uiButtonNextLevel", &UIPanelGameOver::uiButtonNextLevel)
      .Field("containerRetryButton", &UIPanelGameOver::containerRetryButton)
      .Field("continueScreen", &UIPanelGameOver::continueScreen)
      .Field("tutoGameOver", &UIPanelGameOver::tutoGameOver);
  type.Operation("GameOverWhy", &UIPanelGameOver::GameOverWhy)
      .Operation("DOOnGameOver", &UIPanelGameOver::DOOnGameOver);
}

const PanelGameOverSettings& UIPanelGameOver::panelGameOverSettings() {
  static const PanelGameOverSettings kDefaults;
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? settings->panelGameOverSettings : kDefaults;
}

bool UIPanelGameOver::autoReloadWithoutButtonAtGameOver() {
  return IsOn(panelGameOverSettings().autoReloadWithoutButtonAtGameOver);
}

void UIPanelGameOver::WhenCreated() {
  instance = this;
  // The hint and the offers start hidden, so none of them shows before a loss calls for it.
  SetShown(tutoGameOver, false);
  if (buttonSkipLevelWithRV) buttonSkipLevelWithRV->Hide();
  if (buttonSkipLevelWithoutRV) buttonSkipLevelWithoutRV->SetActive(false);
  if (reviveButtonAtGameOver) reviveButtonAtGameOver->Hide();
  if (continueScreen) {
    continueScreen->DOAwake();
    continueScreen->Desactivate();
  }
}

void UIPanelGameOver::Setup() {
  UIPanelLevelEndInterface::Setup();
  // Comes after the base set-up, so the colours of a loss have the last word.
  if (uiButtonNextLevel) uiButtonNextLevel->SetupGameOver();
  const PanelGameOverSettings& look = panelGameOverSettings();
  if (uiBandeau) {
    uiBandeau->SetLook(look.panelGameOverMainColor, look.panelGameOverBorderColor, look.panelGameOverTextColor,
                       look.anglePanelGameOVer);
  }
  // The retry container and the automatic reload exclude each other. The same test is repeated
  // when the loss comes and when the panel animates, so a changed value is picked up.
  if (containerRetryButton) containerRetryButton->SetActive(!autoReloadWithoutButtonAtGameOver());
}

void UIPanelGameOver::OnGameOver() {
  if (Flags::REVIVE_POPUP() && continueScreen) {
    // Counted before the offer appears; `PopRetryIn` allows for this extra step.
    ++GameManager::GameOverCount;
    if (container) container->Hide();
    continueScreen->Show();
    return;
  }
  DOOnGameOver();
}

void UIPanelGameOver::DOOnGameOver() {
  const bool survival = InSurvival();
  if (buttonHomeSurvivalModeOnly) buttonHomeSurvivalModeOnly->SetActive(survival);
  if (uiButtonNextLevel) uiButtonNextLevel->SetupGameOver();
  if (containerRetryButton) {
    containerRetryButton->SetActive(!autoReloadWithoutButtonAtGameOver());
    // Has to come before `PopRetryIn`: a scale animation left from an earlier loss would overwrite
    // the scale set there.
    KillAnimations(containerRetryButton->transform());
  }
  PopRetryIn(survival);
  if (HasRetryControls()) ShowRetryControls(RetryButtonOffered());
  // The buttons above are ready before the panel comes up. The wait is unscaled, so a stopped game
  // clock does not hold it back.
  CallAfter(this, panelGameOverSettings().delay, &UIPanelGameOver::ComeUp).Unscaled();
}

void UIPanelGameOver::PopRetryIn(bool survival) {
  if (!containerRetryButton) return;
  Transform* retry = containerRetryButton->transform();
  // `OnGameOver` adds one to the count when the popup is on, so the limit is one higher: a count
  // of 2 still delays retry and 3 does not. With the popup off, 1 delays it and 2 does not.
  const int repeatedFrom = Flags::REVIVE_POPUP() ? 2 : 1;
  if (survival) {
    SetShown(buttonSkipLevelWithRV, false);
  } else if (GameManager::GameOverCount <= repeatedFrom && Flags::RV_DELAY_REVIVE_REPLAY()) {
    // A first failure leaves the revive a moment alone before retry comes.
    retry->setLocalScale(kZero);
    // Retry reaches full size 1.15 s after this call. That time runs from the loss and not from
    // the moment the panel comes up.
    AnimateScale(retry, 1.0f, kRetryPopSeconds).Delay(kRetryPopDelay);
    return;
  }
  // Also undoes the zero scale that an earlier delayed entry may have left.
  retry->setLocalScale(kOne);
}

bool UIPanelGameOver::HasRetryControls() const {
  // `ShowRetryControls` uses the first and third of these without checking them, so callers ask
  // here first.
  return retryButtonparent && retryButton && retryButtonContainer && Flags::instance();
}

void UIPanelGameOver::ShowRetryControls(bool show) {
  retryButtonparent->SetActive(show);
  retryButtonContainer->SetActive(show);
  SetShown(uiButtonNextLevel, show);
  SetShown(buttonNextLevel, show);
}

void UIPanelGameOver::ComeUp() {
  DoAnimPanel();
  if (HasRetryControls() && GlobalVariables::instance() && !RetryButtonOffered()) {
    // With no retry button on offer, its click is raised in code, so its listeners run as they
    // would for a tap.
    retryButton->onClick.Raise();
    ShowRetryControls(false);
  }
}

void UIPanelGameOver::DoAnimPanel() {
  if (panelParent) KillAnimations(panelParent->transform());
  // The banner's own motion is stopped before the base class animates the panel.
  if (uiBandeau) uiBandeau->Settle(kShineRest);
  UIPanelLevelEndInterface::DoAnimPanel();
  const bool autoReload = autoReloadWithoutButtonAtGameOver();
  if (containerRetryButton) containerRetryButton->SetActive(!autoReload);
  if (uiButtonNextLevel) uiButtonNextLevel->SetupGameOver();
  if (autoReload && onClickRetryEvent) {
    // Raised 1 s after the animation begins, so a panel delay of 2 s means a reload 3 s after
    // `DOOnGameOver`. The lambda keeps its own reference to the event and does not read the member
    // later.
    CallAfter(this, kAutoReloadDelay, [event = onClickRetryEvent] {
      if (event) event->Raise();
    }).Unscaled();
  }
}

void UIPanelGameOver::GameOverWhy(const std::string& s) {
  if (!tutoGameOver) return;
  // An empty reason hides the hint and leaves its old text in place.
  tutoGameOver->object()->SetActive(!s.empty());
  if (!s.empty()) tutoGameOver->SetText(LHLocalizationManager::Translate(s));
}

}  // namespace zeppit
