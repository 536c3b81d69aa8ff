/*
 * Counts taps for two hidden gestures and asks the publisher's debug screen to open when one is
 * complete. ButtonEventHandler adds up taps on a child button and returns to zero when a scene
 * loads, unloads or becomes active, or when its object is disabled or paused. HiddenMenuLogic
 * wants taps on the right button before those on the left, and opens the screen once. The stored
 * tools switch decides whether the debug buttons show at first, but neither gesture asks for it.
 */
#include "ui/creative/debug_entry_points.h"

#include "framework/flags/global_variables.h"
#include "framework/values/preference_arrays.h"
#include "platform/canvas/button.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/debug_screen.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr int kTapsBeforeDebug = 10;
constexpr int kRightTapsNeeded = 5;
constexpr int kLeftTapsNeeded = 6;

bool ToolsAllowed() { return PreferenceArrays::GetBool(ButtonEventHandler::kToolsKey); }

}  // namespace

REGISTER_TYPE(ButtonEventHandler);
REGISTER_TYPE(HiddenMenuLogic);

void ButtonEventHandler::Describe(Type<ButtonEventHandler>& type) {
  type.Base<LHBehaviour>();
  type.Field("buttonTestAppUARavelo", &ButtonEventHandler::buttonTestAppUARavelo)
      .Field("buttonRaveloABtestDebugMenu", &ButtonEventHandler::buttonRaveloABtestDebugMenu)
      .Field("buttonGive1000Coins", &ButtonEventHandler::buttonGive1000Coins);
  type.Operation("OnClicked", &ButtonEventHandler::OnClicked)
      .Operation("ResetCounter", &ButtonEventHandler::ResetCounter);
}

// Without the global settings the result is an empty reference, so callers must test it.
Ref<SceneObject> ButtonEventHandler::canvasTestAppPrefab() const {
  const Ref<GlobalVariables> settings = GlobalVariables::instance();
  return settings ? settings->Canvas_Creative_Test_App : Ref<SceneObject>{};
}

void ButtonEventHandler::WhenCreated() {
  ShowDebugButtons();
  if (const Ref<Button> button = GetInChildren<Button>(Inactive::Include)) {
    button->onClick.Subscribe(this, &ButtonEventHandler::OnClicked);
  }
  // Any change of screen starts the count again, so the taps must fall within one visit.
  Unregister();
  // The handlers capture this, so Unregister has to run before the object goes away.
  Scenes::loaded().Subscribe(this, [this](int) { ResetCounter(); });
  Scenes::unloaded().Subscribe(this, [this](int) { ResetCounter(); });
  Scenes::activeChanged().Subscribe(this, [this](int, int) { ResetCounter(); });
}

void ButtonEventHandler::WhenEnabled() { ShowDebugButtons(); }

void ButtonEventHandler::WhenDestroyed() { Unregister(); }

void ButtonEventHandler::WhenQuitting() { Unregister(); }

void ButtonEventHandler::Unregister() {
  Scenes::loaded().Unsubscribe(this);
  Scenes::unloaded().Unsubscribe(this);
  Scenes::activeChanged().Unsubscribe(this);
}

// Runs at creation and at each enabling, so with the switch off it hides again the buttons that
// the taps revealed.
void ButtonEventHandler::ShowDebugButtons() {
  const bool allowed = ToolsAllowed();
  SetShown(buttonTestAppUARavelo, allowed);
  SetShown(buttonRaveloABtestDebugMenu, allowed);
  SetShown(buttonGive1000Coins, allowed);
}

void ButtonEventHandler::OnClicked() {
  // The count rises before the test: the tenth tap still returns and the eleventh goes on. It is
  // not zeroed here, so a twelfth opens the screen again.
  if (++touchCount <= kTapsBeforeDebug) return;
  DebuggerCanvas::TryToOpen();
  SetShown(buttonRaveloABtestDebugMenu, true);
  SetShown(buttonGive1000Coins, true);
  Preferences::Save();
}

void HiddenMenuLogic::Describe(Type<HiddenMenuLogic>& type) {
  type.Base<LHBehaviour>();
  type.Field("buttonLeft", &HiddenMenuLogic::buttonLeft).Field("buttonRight", &HiddenMenuLogic::buttonRight);
  type.Operation("OnGameManagerStarted", &HiddenMenuLogic::OnGameManagerStarted)
      .Operation("OnClickedButtonRight", &HiddenMenuLogic::OnClickedButtonRight)
      .Operation("OnClickedButtonLeft", &HiddenMenuLogic::OnClickedButtonLeft);
}

void HiddenMenuLogic::OnGameManagerStarted() {
  if (isActivated) return;
  countRight = 0;
  countLeft = 0;
}

void HiddenMenuLogic::OnClickedButtonRight() {
  if (!isActivated) ++countRight;
}

void HiddenMenuLogic::OnClickedButtonLeft() {
  if (isActivated) return;
  // A left tap that comes too early clears only the left count. Three right, one left, two right
  // and six left therefore still opens the screen.
  if (countRight < kRightTapsNeeded) {
    countLeft = 0;
    return;
  }
  if (++countLeft < kLeftTapsNeeded) return;
  isActivated = true;
  DebuggerCanvas::TryToOpen();
}

}  // namespace zeppit
