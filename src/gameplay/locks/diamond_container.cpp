#include "gameplay/locks/diamond_container.h"

#include "framework/utilities/haptic_helper.h"
#include "platform/animation/animate.h"

namespace zeppit {
namespace {

constexpr float kReach = 100.0f;
constexpr float kLegSeconds = 2.0f;

}  // namespace

REGISTER_TYPE(DiamondContainer);
REGISTER_TYPE(DiamondCollisionListener);

void DiamondContainer::Describe(Type<DiamondContainer>& type) {
  type.Field("col", &DiamondContainer::col).Field("t", &DiamondContainer::t).Field("parent", &DiamondContainer::parent);
}

void DiamondCollisionListener::Describe(Type<DiamondCollisionListener>& type) {
  type.Field("diamondContainer", &DiamondCollisionListener::diamondContainer);
}

Routine DiamondContainer::BeforeFirstFrame() {
  alreadyAnimated = false;
  co_return;
}

void DiamondContainer::WhenEnabled() {
  hasFlight = false;
  alreadyAnimated = false;
  // Back in place it can be sent flying again, which it could not be with the collider its last flight turned off.
  if (col) col->setEnabled(true);
  if (!t) return;
  t->setLocalRotation(kIdentity);
  t->setLocalScale({1, 3, 1});
  if (parent) t->setPosition(parent->position());
}

void DiamondContainer::StartFlight(Collider3D* other) {
  if (alreadyAnimated) return;
  alreadyAnimated = true;
  HapticHelper::Selection();
  if (col) col->setEnabled(false);

  // Away from a point below whatever came in, so that it flies up and off.
  const Transform* intruder = other->transform();
  const Vector3 from = intruder->position() - 3.0f * intruder->up();
  const Vector3 direction = Normalized((t ? t->position() : transform()->position()) - from);
  hasFlight = true;
  const Vector3 posTarget = kReach * direction;
  flightAnimation = AnimatePosition(transform(), posTarget, kLegSeconds)
                        .Relative()
                        .Ease(Ease::Linear)
                        .Loops(2, Looping::Incremental)
                        .OnComplete(this, [this] {
                          flightAnimation.Kill();
                          if (t && parent) t->setPosition(parent->position());
                          object()->SetActive(false);
                        });
}

}  // namespace zeppit
