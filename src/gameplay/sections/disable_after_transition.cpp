/*
 * Switches its colliders off at once, then shrinks the object and deactivates it when the
 * animation ends.
 */
#include "gameplay/sections/disable_after_transition.h"

#include "platform/animation/animate.h"
#include "platform/physics/collider_2d.h"

namespace zeppit {

REGISTER_TYPE(DisableAfterTransition);

void DisableAfterTransition::Describe(Type<DisableAfterTransition>& type) {
  type.Field("collider", &DisableAfterTransition::collider);
  type.Operation("Disable", &DisableAfterTransition::Disable);
}

void DisableAfterTransition::WhenCreated() {
  if (!collider) collider = GetInChildren<Collider2D>();
  // Gathered once, at creation, so a collider added later is not switched off by Disable.
  colliders = GetAllInChildren<Collider2D>();
}

void DisableAfterTransition::Disable() {
  // Handled apart from the list, because an assigned collider need not be among the children.
  if (collider) collider->setEnabled(false);
  for (const Ref<Collider2D>& each : colliders) {
    if (each) each->setEnabled(false);
  }
  AnimateScale(transform(), 0.1f, 1.0f).Ease(Ease::Linear).OnComplete(this, [this] { object()->SetActive(false); });
}

}  // namespace zeppit
