/*
 * Turns the first touch anywhere into a click on the assigned button. WhenEnabled checks the
 * switches and subscribes; the touch unsubscribes again and goes to SimulateClick, which raises
 * the button's onClick.
 */
#include "ui/menu/tap_anywhere_to_trigger_click_button.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/startup/ab_test_handler.h"
#include "gameplay/level/game_manager.h"

namespace zeppit {
namespace {

// Missing flags count as the switch being off.
bool TouchToContinue() { return Flags::instance() && Flags::instance()->TOUCH_TO_CONTINUE; }

}  // namespace

REGISTER_TYPE(TapAnywhereToTriggerClickButton);

void TapAnywhereToTriggerClickButton::Describe(Type<TapAnywhereToTriggerClickButton>& type) {
  type.Base<LHBehaviour>();
  type.Field("button", &TapAnywhereToTriggerClickButton::button);
  type.Operation("SimulateClick", &TapAnywhereToTriggerClickButton::SimulateClick)
      .Operation("UnsubcribeTouch", &TapAnywhereToTriggerClickButton::UnsubcribeTouch);
}

void TapAnywhereToTriggerClickButton::WhenEnabled() {
  const Ref<GameManager> game = GameManager::instance;
  if (!game) return;
  const Ref<ABTestHandlerSO> flags = Flags::instance();
  // With TOUCH_TO_CONTINUE on and TOUCH_TO_CONTINUE_GAMEOVER off, a won level listens for the
  // touch and a lost one does not.
  const bool lostWithoutTouch =
      ABTestHandler::instance && !game->isSuccess && flags && !flags->TOUCH_TO_CONTINUE_GAMEOVER;
  if (lostWithoutTouch || !flags || !flags->TOUCH_TO_CONTINUE) {
    UnsubcribeTouch();
    return;
  }
  // Dropping an earlier subscription first keeps one touch from being delivered twice.
  UnsubcribeTouch();
  Touch::start().Subscribe(this, &TapAnywhereToTriggerClickButton::OnTapAnywhere);
  canClick = true;
}

void TapAnywhereToTriggerClickButton::OnTapAnywhere(const Gesture&) {
  // The touch is used up even if the button turns out not to be interactable.
  UnsubcribeTouch();
  if (TouchToContinue()) SimulateClick();
}

void TapAnywhereToTriggerClickButton::SimulateClick() {
  if (!TouchToContinue()) {
    UnsubcribeTouch();
    return;
  }
  if (button && button->IsInteractable() && canClick) {
    // Cleared before the raise, so a listener that calls SimulateClick again cannot click twice.
    canClick = false;
    button->onClick.Raise();
  }
}

void TapAnywhereToTriggerClickButton::UnsubcribeTouch() {
  Touch::start().Unsubscribe(this, &TapAnywhereToTriggerClickButton::OnTapAnywhere);
}

void TapAnywhereToTriggerClickButton::UnsubscribeAll() {
  for (const Ref<TapAnywhereToTriggerClickButton>& tap :
       FindComponents<TapAnywhereToTriggerClickButton>(Inactive::Include)) {
    tap->UnsubcribeTouch();
  }
}

}  // namespace zeppit
