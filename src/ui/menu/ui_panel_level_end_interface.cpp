/*
 * Runs the shared life of an end-of-level panel: hidden at the start, told the outcome, then
 * popped in. OnLevelCompleted readies the button and calls a hook that is empty here, so a
 * subclass reacts only to the outcome it overrides. The panel stays hidden until DoAnimPanel is
 * called.
 */
#include "ui/menu/ui_panel_level_end_interface.h"

#include "platform/animation/animate.h"
#include "ui/menu/ui_bandeau_success_game_over.h"
#include "ui/menu/ui_button_next_level.h"

namespace zeppit {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kShineSlide = 1000.0f;

}  // namespace

REGISTER_TYPE(UIPanelLevelEndInterface);

void UIPanelLevelEndInterface::Describe(Type<UIPanelLevelEndInterface>& type) {
  type.Base<UIPanelInterface>();
  type.Field("buttonNextLevel", &UIPanelLevelEndInterface::buttonNextLevel)
      .Field("uiBandeau", &UIPanelLevelEndInterface::uiBandeau)
      .Field("panelParent", &UIPanelLevelEndInterface::panelParent);
  type.Operation("OnLevelCompleted", &UIPanelLevelEndInterface::OnLevelCompleted)
      .Operation("Setup", &UIPanelLevelEndInterface::Setup);
}

Routine UIPanelLevelEndInterface::BeforeFirstFrame() {
  if (container) container->Hide();
  co_return;
}

void UIPanelLevelEndInterface::OnLevelCompleted(int level, bool success, int score) {
  if (success) {
    // The button is set for the outcome before the hook runs, since the hook may show the panel at
    // once.
    if (buttonNextLevel) buttonNextLevel->Setup();
    OnSuccess();
  } else {
    if (buttonNextLevel) buttonNextLevel->SetupGameOver();
    OnGameOver();
  }
}

void UIPanelLevelEndInterface::Setup() {
  if (buttonNextLevel) buttonNextLevel->Hide();
  if (container) container->Hide();
}

void UIPanelLevelEndInterface::DoAnimPanel() {
  if (container) container->Show();
  if (panelParent) {
    Transform* body = panelParent->transform();
    body->setLocalScale(kOne);
    // Read before the scale goes to zero: it is the size, 1 here, that the pop must come back to.
    const float scale = body->localScale().x;
    body->setLocalScale(kZero);
    // OutBack overshoots its target, so the end value is written once more to leave the panel at
    // exactly 1.
    AnimateScale(body, scale, kPopSeconds).Ease(Ease::OutBack).OnComplete(body, [body, scale] {
      body->setLocalScale(Vector3(scale));
    });
  }
  if (uiBandeau) uiBandeau->SlideIn(kShineSlide);
  if (buttonNextLevel) buttonNextLevel->Show();
}

}  // namespace zeppit
