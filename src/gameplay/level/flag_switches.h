// Small components through which content follows the A/B flags.
#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"

namespace platform {
class Label;
}  // namespace platform

namespace zeppit {

/// Keeps its object upright, and its bodies falling the same way on the screen, when the view is upside down.
class InverseRotation : public Component {
 public:
  static void Describe(Type<InverseRotation>& type);

  bool inverseRotation = true;
  bool inverseGravityScale = true;

 private:
  void WhenCreated() override;
};

/// Deactivates its object when any of the flags is on.
class DeactivateWithABTest : public Component {
 public:
  static void Describe(Type<DeactivateWithABTest>& type);

  std::vector<Ref<GlobalBool>> globalBoolList;

 private:
  void WhenCreated() override;
};

/// A debug button that shows the player's cohort, and opens the publisher's menu of cohorts.
class ButtonRaveloABtestDebugMenu : public LHBehaviour {
 public:
  static void Describe(Type<ButtonRaveloABtestDebugMenu>& type);

  void OnClicked();

  Ref<Label> text;

 private:
  void WhenEnabled() override { ShowCohort(); }
  void WhenDisabled() override { ShowCohort(); }
  void ShowCohort();
};

}  // namespace zeppit
