/*
 * Keeps boxes kinematic until something sets them off, then flashes them, hands them to physics
 * and, if asked, shrinks them away. A box touched by an inflating balloon shakes itself and starts
 * two chains in its pile. Each chain waits, sets off the nearest box still at rest and carries on
 * from there. `readyToShake` marks a box that a chain has claimed and `shakeEnabled` one that has
 * gone off, which keeps the chains from choosing the same box.
 */
#include "gameplay/sections/box.h"

#include <algorithm>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "platform/animation/animate.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(Box);
REGISTER_TYPE(Pile);

void Box::Describe(Type<Box>& type) {
  type.Field("renderer", &Box::renderer)
      .Field("flashColor", &Box::flashColor)
      .Field("shakeDuration", &Box::shakeDuration)
      .Field("rigidbody2D", &Box::rigidbody2D)
      .Field("activateWithBalloons", &Box::activateWithBalloons)
      .Field("destroyTimer", &Box::destroyTimer);
  type.Operation("Shake", &Box::Shake).Operation("ShrinkAndDestroy", &Box::ShrinkAndDestroy);
}

void Box::WhenCreated() {
  if (!rigidbody2D) rigidbody2D = GetInChildren<Body2D>(Inactive::Include);
  if (rigidbody2D) {
    rigidbody2D->setKinematic(true);
    if (Flags::INVERSION()) rigidbody2D->setGravityScale(-rigidbody2D->gravityScale());
  }
  if (renderer) _originalMaterial = renderer->sharedMaterial();
  if (_originalMaterial) {
    // The flash animates the colour of this box's own instance, so other boxes that share the
    // original material do not light up with it.
    _flashMaterial = _originalMaterial->Instantiate();
    _flashMaterial->setColor(flashColor);
  }
}

void Box::OnContactBegin(const Contact2D& contact) {
  if (readyToShake || shakeEnabled || !activateWithBalloons || contact.otherLayer() != LayersInt::BALLOON) return;
  if (rigidbody2D && rigidbody2D->isDynamic()) return;
  const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>();
  if (!balloon || !balloon->isInflating) return;
  Shake(true);
  if (const Ref<Pile> pile = GetInParents<Pile>()) {
    // Two chains, so that the shake spreads both ways through the pile.
    pile->Activate(this);
    // The first call has already claimed the nearest box, so this one takes the next nearest.
    pile->Activate(this);
  }
}

void Box::Shake(bool shake) {
  if (shakeEnabled || (rigidbody2D && rigidbody2D->isDynamic())) return;
  shakeEnabled = true;
  if (renderer && _flashMaterial && _originalMaterial) {
    renderer->setSharedMaterial(_flashMaterial);
    _flashMaterial->setColor(flashColor);
    AnimateMaterialColor(_flashMaterial, "_Color", _originalMaterial->color(), 0.25f)
        .Ease(Ease::Linear)
        .OnComplete(this, [this] { renderer->setSharedMaterial(_originalMaterial); });
  }
  // Without a rattle the box comes loose at once. Otherwise it stays kinematic until the rotation
  // shake has finished.
  if (!shake) {
    Release();
    return;
  }
  ShakeRotation(transform(), Vector3{40.0f}, shakeDuration, Shaking{.vibrato = 40, .randomness = 40, .fadeOut = true})
      .OnComplete(this, &Box::Release);
}

void Box::Release() {
  if (rigidbody2D) rigidbody2D->setKinematic(false);
  HapticHelper::MediumImpact();
  // The negative delay makes `ShrinkAndDestroy` use `destroyTimer`: at 3, the box waits a random 0
  // to 3 seconds and then shrinks for 5.
  if (destroyTimer > 0) ShrinkAndDestroy(5.0f, -1.0f);
}

void Box::ShrinkAndDestroy(float duration, float delay) {
  if (delay < 0.0f) delay = static_cast<float>(destroyTimer);
  // A delay still negative here means that `destroyTimer` is negative too, as it is by default,
  // and the box stays. `readyToDestroy` turns away repeated calls.
  if (delay < 0.0f || readyToDestroy) return;
  readyToDestroy = true;
  AnimateScale(transform(), 0.025f, duration)
      .Ease(Ease::Linear)
      .Delay(RandomRange(0.0f, delay))
      .OnComplete(this, [this] { Destroy(object()); });
}

void Box::Drop(float duration, float delay) {
  transform()->SetParent(nullptr);
  if (rigidbody2D) {
    rigidbody2D->setKinematic(false);
    rigidbody2D->setAngularVelocity(RandomRange(-180.0f, 180.0f));
  }
  // Cleared so that the call below is not turned away because of an earlier one.
  readyToDestroy = false;
  ShrinkAndDestroy(duration, delay);
}

void Pile::Describe(Type<Pile>& type) {
  type.Field("propagationSpeed", &Pile::propagationSpeed);
  type.Operation("OnLevelCompleted", &Pile::OnLevelCompleted).Operation("Fall", &Pile::Fall);
}

void Pile::GatherBoxes() {
  boxes.clear();
  for (const Ref<Box>& box : GetAllInChildren<Box>()) boxes.push_back(box);
}

void Pile::Activate(Box* box) {
  // Boxes that are gone, claimed or already set off leave the list, so it runs empty and the
  // chains end.
  std::erase_if(boxes, [](const Ref<Box>& b) { return !b || b->shakeEnabled || b->readyToShake; });
  if (boxes.empty()) return;
  // Nearest first; boxes as near as each other keep their order.
  const Vector3 from = box->transform()->position();
  std::vector<std::pair<float, size_t>> order;
  for (size_t i = 0; i < boxes.size(); ++i)
    order.emplace_back(SquaredLength(boxes[i]->transform()->position() - from), i);
  std::ranges::sort(order);
  std::vector<Ref<Box>> sorted;
  for (const auto& [distance, i] : order) sorted.push_back(boxes[i]);
  boxes = std::move(sorted);
  ActivateBox(propagationSpeed, boxes.front().get());
}

void Pile::ActivateBox(float delay, Box* box) {
  // Claimed now rather than when the timer fires, so the other chain passes over it during the
  // delay. With four boxes at rest, two are claimed at the start, and each of those claims one
  // more as it goes off.
  box->readyToShake = true;
  const Ref<Box> next = box;
  CallAfter(this, delay, [this, next] {
    if (!next) return;
    next->Shake(false);
    Activate(next.get());
  }).Unscaled();
}

void Pile::OnLevelCompleted(int /*level*/, bool win, int /*score*/) {
  if (win) Fall();
}

void Pile::Fall() {
  // The chains have been erasing boxes from the list, so it is filled again. `Shake` ignores those
  // that have already gone off.
  GatherBoxes();
  for (const Ref<Box>& box : boxes) box->Shake(false);
}

}  // namespace zeppit
