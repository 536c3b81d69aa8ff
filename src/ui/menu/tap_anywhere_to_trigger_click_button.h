#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/canvas/button.h"
#include "platform/input/touch.h"

namespace zeppit {

/// With the TOUCH_TO_CONTINUE switch, presses a level-end button at the first touch anywhere.
class TapAnywhereToTriggerClickButton : public LHBehaviour {
 public:
  static void Describe(Type<TapAnywhereToTriggerClickButton>& type);

  void SimulateClick();
  void UnsubcribeTouch();
  /// The same for every such button, inactive ones too.
  static void UnsubscribeAll();

  /// Shared, so that one tap presses at most one button.
  static inline bool canClick = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { UnsubcribeTouch(); }
  void OnTapAnywhere(const Gesture& gesture);

  Ref<Button> button;
};

}  // namespace zeppit
