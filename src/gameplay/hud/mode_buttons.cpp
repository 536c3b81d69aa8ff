/*
 * Decides by flag and level which extra modes and panels the player sees, and keeps the mode flags
 * in global state. Survival mode appears from a level set in the flags, the late canvases from
 * level 10 and the boosters' panel from level 3. Scene loads and game events drive what is
 * visible, while presses raise an event, change a mode flag or load the game scene.
 */
#include "gameplay/hud/mode_buttons.h"

#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/startup/lh_scene_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/scenes.h"
#include "ui/menu/ui_panel_container.h"

namespace zeppit {
namespace {

/// The first level that offers the late canvases.
constexpr int kLateLevel = 10;

}  // namespace

REGISTER_TYPE(ButtonSurvivalMode);
REGISTER_TYPE(ButtonHomeGameOverSurvivalModeOnly);
REGISTER_TYPE(ButtonEndlessMode);
REGISTER_TYPE(EasierOnboarding);
REGISTER_TYPE(UIPanelOnlyDuringPlay);

void ButtonSurvivalMode::Describe(Type<ButtonSurvivalMode>& type) {
  type.Field("onClickedButtonSurvivalMode", &ButtonSurvivalMode::onClickedButtonSurvivalMode)
      .Field("container", &ButtonSurvivalMode::container)
      .Field("iconNew", &ButtonSurvivalMode::iconNew);
  type.Operation("OnGameManagerStarted", &ButtonSurvivalMode::OnGameManagerStarted)
      .Operation("OnClicked", &ButtonSurvivalMode::OnClicked);
}

void ButtonSurvivalMode::WhenCreated() {
  if (!Flags::SURVIVAL_MODE()) {
    Destroy(object());
    // Leaves before the subscription, so a button that is being destroyed does not listen for
    // scene loads.
    return;
  }
  Scenes::loaded().Subscribe(this, [this](int) { OnGameManagerStarted(); });
}

void ButtonSurvivalMode::OnGameManagerStarted() {
  const Ref<ABTestHandlerSO> flags = Flags::instance();
  if (!flags || !Flags::SURVIVAL_MODE()) return;
  const int first = flags->SURVIVAL_MODE_LEVEL;
  const int level = CurrentLevel::Get();
  // With a first level of 5, level 4 hides the button, level 5 shows it with the icon and a pulse,
  // and level 6 shows it plain.
  if (iconNew) iconNew->SetActive(level == first);
  if (!container) return;
  container->SetActive(level >= first);
  if (level == first) {
    AnimateScale(container->transform(), 1.2f, 0.3f).Yoyo(2);
  } else if (level > first) {
    // Puts back the resting size, which the pulse of the first level changes.
    container->transform()->setLocalScale(kOne);
  }
}

void ButtonHomeGameOverSurvivalModeOnly::Describe(Type<ButtonHomeGameOverSurvivalModeOnly>& type) {
  type.Operation("OnClicked", &ButtonHomeGameOverSurvivalModeOnly::OnClicked);
}

void ButtonHomeGameOverSurvivalModeOnly::OnClicked() {
  // The count is static and outlasts the scene, so it is cleared here, even when there are no
  // globals to update.
  GameManager::GameOverCount = 0;
  if (const Ref<GlobalVariables> globals = GlobalVariables::instance()) globals->survivalModeActivation = false;
}

void LateLevelOffer::Describe(Type<LateLevelOffer>& type) {
  type.Field("canvasContainer", &LateLevelOffer::canvasContainer);
  type.Operation("Show", &LateLevelOffer::Show).Operation("OnGameStarted", &LateLevelOffer::OnGameStarted);
}

void LateLevelOffer::Show() {
  // Level 9 switches the canvas off and level 10 switches it on, so this call can hide as well as
  // show.
  if (canvasContainer) canvasContainer->object()->SetActive(CurrentLevel::Get() >= kLateLevel);
}

void LateLevelOffer::Hide() {
  if (canvasContainer) canvasContainer->object()->SetActive(false);
}

void ButtonEndlessMode::Describe(Type<ButtonEndlessMode>& type) {
  type.Base<LateLevelOffer>();
  type.Operation("OnClickedEndlessModeButton", &ButtonEndlessMode::OnClickedEndlessModeButton);
}

void ButtonEndlessMode::WhenCreated() {
  instance = this;
  Hide();
  // The flag is static and would outlast the scene, so each new button starts with the mode off.
  GlobalVariables::ENDLESS_MODE_ACTIVE = false;
}

void ButtonEndlessMode::OnClickedEndlessModeButton() {
  LHAnalytics::TrackCustomEvent("OnClicked", {{"source", "ButtonEndlessMode"}}, "custom");
  GlobalVariables::ENDLESS_MODE_ACTIVE = true;
  LHSceneManager::LoadSceneAsync(kGameScene);
}

void EasierOnboarding::WhenCreated() {
  instance = this;
  Hide();
}

void UIPanelOnlyDuringPlay::Describe(Type<UIPanelOnlyDuringPlay>& type) {
  type.Field("container", &UIPanelOnlyDuringPlay::container);
  type.Operation("OnGameManagerStarted", &UIPanelOnlyDuringPlay::OnGameManagerStarted)
      .Operation("OnGameStarted", &UIPanelOnlyDuringPlay::OnGameStarted);
}

// WhenCreated() runs this too, so the panel is hidden before play is reported to have started.
void UIPanelOnlyDuringPlay::OnGameManagerStarted() {
  if (container) container->object()->SetActive(false);
}

void UIPanelOnlyDuringPlay::OnGameStarted(bool started) {
  if (!container) return;
  // Level 2 fails this test and level 3 passes it. A report that play has not started hides the
  // panel at any level.
  if (started && Flags::BOOSTER_UI() && CurrentLevel::Get() > 2) {
    container->object()->SetActive(true);
    container->Show();
  } else {
    container->object()->SetActive(false);
    container->Hide();
  }
}

}  // namespace zeppit
