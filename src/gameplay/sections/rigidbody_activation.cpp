/*
 * Turns a still body dynamic when a current balloon touches it while its level is activated. Body
 * and level are looked up in the hierarchy on creation unless already set, and once the body is
 * dynamic further contacts change nothing.
 */
#include "gameplay/sections/rigidbody_activation.h"

#include "framework/base/layers.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/sections/level.h"

namespace zeppit {

REGISTER_TYPE(RigidbodyActivation);

void RigidbodyActivation::Describe(Type<RigidbodyActivation>& type) {
  type.Field("rigidbody2D", &RigidbodyActivation::rigidbody2D)
      .Field("_currentLevel", &RigidbodyActivation::_currentLevel)
      .Field("activateWithBalloons", &RigidbodyActivation::activateWithBalloons);
}

void RigidbodyActivation::WhenCreated() {
  if (!rigidbody2D) rigidbody2D = GetInChildren<Body2D>();
  if (!_currentLevel) _currentLevel = GetInParents<Level>();
}

void RigidbodyActivation::OnContactBegin(const Contact2D& contact) {
  if (!rigidbody2D || rigidbody2D->isDynamic() || !activateWithBalloons || contact.otherLayer() != LayersInt::BALLOON)
    return;
  // Only balloons of the section being played wake it.
  if (_currentLevel && !_currentLevel->activated) return;
  const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>();
  // Balloons marked `oldBall` do not wake it. Without a level above it, the section test is
  // skipped.
  if (balloon && !balloon->oldBall) rigidbody2D->setKinematic(false);
}

}  // namespace zeppit
