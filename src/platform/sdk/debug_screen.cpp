/*
 * Finds the debug screen or makes it on first use, then shows its panel, whose active state
 * HidePanel changes together with an input capture and a signal.
 */
#include "platform/sdk/debug_screen.h"

#include "platform/input/capture.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/sdk_answers.h"

namespace platform {

REGISTER_TYPE(DebuggerCanvas);
REGISTER_TYPE(HidePanel);
REGISTER_TYPE(DebugAccessButton);

void DebuggerCanvas::TryToOpen() {
  SdkJournal::Record("TryToOpen");
  Ref<DebuggerCanvas> screen = FindComponent<DebuggerCanvas>();
  if (!screen) {
    screen = Instantiate(LoadResource<DebuggerCanvas>("sdk/DebugScreen"));
    KeepAlive(screen);
  }
  screen->GetInChildren<HidePanel>()->Show();
}

void HidePanel::Describe(Type<HidePanel>& type) {
  type.Field("panel", &HidePanel::panel);
  type.Operation("Show", &HidePanel::Show).Operation("Hide", &HidePanel::Hide);
}

void HidePanel::Show() {
  // A repeated Show stops here, so it takes no second capture and raises no second signal.
  if (panel->activeSelf()) return;
  panel->SetActive(true);
  Input::Capture({this, &HidePanel::Hide});
  HideChangeState.Raise(true);
}

void HidePanel::Hide() {
  if (!panel->activeSelf()) return;
  // The panel goes inactive before the capture ends, so a Hide called again from there returns at
  // the test above.
  panel->SetActive(false);
  Input::EndCapture(this);
  HideChangeState.Raise(false);
}

void DebugAccessButton::Describe(Type<DebugAccessButton>& type) {
  type.Operation("OnClicked", &DebugAccessButton::OnClicked);
}

void DebugAccessButton::OnClicked() { PublisherSdk::ShowCohortMenu(); }

}  // namespace platform
