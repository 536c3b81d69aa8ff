/*
 * Applies A/B flags to objects in a scene. The two switches read their flags once, on creation, so
 * a flag that changes later has no effect on an object already made; the debug button reads the
 * cohort afresh whenever it is enabled, disabled or clicked.
 */
#include "gameplay/level/flag_switches.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "platform/physics/body_2d.h"
#include "platform/render/label.h"

namespace zeppit {

REGISTER_TYPE(InverseRotation);
REGISTER_TYPE(DeactivateWithABTest);
REGISTER_TYPE(ButtonRaveloABtestDebugMenu);

void InverseRotation::Describe(Type<InverseRotation>& type) {
  type.Field("inverseRotation", &InverseRotation::inverseRotation)
      .Field("inverseGravityScale", &InverseRotation::inverseGravityScale);
}

void InverseRotation::WhenCreated() {
  if (!Flags::INVERSION()) return;
  if (inverseRotation) {
    const Vector3 angles = transform()->localEulerAngles();
    // Only the roll changes, by a half turn.
    transform()->setLocalEulerAngles({angles.x, angles.y, angles.z + 180.0f});
  }
  if (inverseGravityScale) {
    // Inactive bodies are turned too, as nothing here would do it when they wake.
    for (const Ref<Body2D>& body : GetAllInChildren<Body2D>(Inactive::Include)) {
      body->setGravityScale(-body->gravityScale());
    }
  }
}

void DeactivateWithABTest::Describe(Type<DeactivateWithABTest>& type) {
  type.Field("globalBoolList", &DeactivateWithABTest::globalBoolList);
}

void DeactivateWithABTest::WhenCreated() {
  // One flag that is on is enough; an empty list leaves the object active.
  if (std::ranges::any_of(globalBoolList, [](const Ref<GlobalBool>& flag) { return IsOn(flag); })) {
    object()->SetActive(false);
  }
}

void ButtonRaveloABtestDebugMenu::Describe(Type<ButtonRaveloABtestDebugMenu>& type) {
  type.Base<LHBehaviour>();
  type.Field("text", &ButtonRaveloABtestDebugMenu::text);
  type.Operation("OnClicked", &ButtonRaveloABtestDebugMenu::OnClicked);
}

void ButtonRaveloABtestDebugMenu::ShowCohort() {
  if (text) text->setText(RaveloFrumo::GetPlayerCohort());
}

void ButtonRaveloABtestDebugMenu::OnClicked() {
  ShowCohort();
  RaveloFrumo::ShowCohortDebugMenu();
}

}  // namespace zeppit
