/*
 * Takes the coins of a level from spawn to pick-up. Coin3D is picked up by 2D contact with a
 * balloon and NewCoin3D by 3D contact with the player's layer; both raise onCollectCoinEvent and
 * leave the counting to its listeners. Coin3D and Coin3D_GFX go back to a pool, so their flags,
 * tweens or pose have to be reset between uses, whereas NewCoin3D is switched off and
 * Coin3DPrefabWTF is destroyed. The isCollected flag keeps repeated contacts from acting twice on
 * one coin.
 */
#include "ui/rewards/coins_3d.h"

#include "framework/base/layers.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "platform/animation/animate.h"
#include "platform/math/random.h"
#include "platform/physics/physics_3d.h"

namespace zeppit {
namespace {

/// A turn about the up axis of a whole number of degrees.
Quaternion RandomTurn() { return Euler({0, static_cast<float>(RandomRange(0, 360)), 0}); }

}  // namespace

REGISTER_TYPE(Coin3D);
REGISTER_TYPE(Coin3D_GFX);
REGISTER_TYPE(NewCoin3D);
REGISTER_TYPE(Coin3DPrefabWTF);
REGISTER_TYPE(Diamond);
REGISTER_TYPE_AS("UnlockableItem", Internal::Item);

void Coin3D::Describe(Type<Coin3D>& type) {
  type.Base<PooledBehaviour>()
      .Field("particlesGO", &Coin3D::particlesGO)
      .Field("onCollectCoinEvent", &Coin3D::onCollectCoinEvent);
  type.Operation("OnPicked", &Coin3D::OnPicked)
      .Operation("StartRotation", &Coin3D::StartRotation)
      .Operation("DestroyCoin", &Coin3D::DestroyCoin);
}

void Coin3D::OnSpawned() {
  isCollected = false;
  RewardPrefab::OnSpawned();
  object()->SetActive(true);
  // Drops the parent but keeps the place in the world. RewardManager::SpawnCoin sets its container
  // only once it has the coin from the pool, so this does not undo that.
  transform()->SetParent(nullptr, Keep::World);
}

void Coin3D::WhenEnabled() {
  if (particlesGO) particlesGO->SetActive(false);
}

void Coin3D::WhenDisabled() {
  // The spin of StartRotation has no end of its own, so it has to be killed when the coin is
  // switched off.
  KillAnimations(transform());
  isCollected = false;
}

void Coin3D::OnTriggerBegin(Collider2D* other) {
  if (other && other->object()->layer() == LayersInt::BALLOON) OnPicked();
}

void Coin3D::OnCollect(int index, Callback<> callback) {
  // A coin counts once for each spawn, however many balloons touch it in one step.
  if (isCollected) return;
  isCollected = true;
  if (onCollectCoinEvent) onCollectCoinEvent->Raise();
  HapticHelper::MediumImpact();
  ReturnToPool();
}

void Coin3D::StartRotation() {
  transform()->setRotation(Quaternion(1, 0, 0, 0));
  transform()->setLocalScale(kOne);
  // One full turn a second; linear easing keeps the speed even where one loop meets the next.
  AnimateSpin(transform(), {0, 360, 0}, 1.0f).Ease(Ease::Linear).Loops(kForever);
}

// Raises the same event as a pick-up, but without the haptic.
void Coin3D::DestroyCoin() {
  if (onCollectCoinEvent) onCollectCoinEvent->Raise();
  KillAnimations(transform());
  ReturnToPool();
}

void Coin3D_GFX::Describe(Type<Coin3D_GFX>& type) {
  type.Base<PooledBehaviour>().Field("child", &Coin3D_GFX::child);
  type.Operation("Animate", &Coin3D_GFX::Animate).Operation("DestroyCoin", &Coin3D_GFX::DestroyCoin);
}

void Coin3D_GFX::OnSpawned() {
  RewardPrefab::OnSpawned();
  object()->SetActive(true);
  transform()->SetParent(nullptr, Keep::World);
}

// Puts the picture back to its starting pose with a new random turn. A `scale` of 0 hides it until
// the jump begins, and 1 leaves it whole for the next use. Running tweens are killed first, since
// they would write over the pose set here.
void Coin3D_GFX::Rest(float scale) {
  sequence.Kill();
  if (!child) return;
  KillAnimations(child);
  child->setLocalPosition(kZero);
  child->setLocalScale(Vector3(scale));
  child->setLocalRotation(RandomTurn());
}

// After `delay` the picture rises to 4 in 0.5 s and falls to 2 by 0.75 s. It shrinks to half size
// between 0.25 s and 0.5 s, and one full turn spans the whole jump. With a delay of 1 the coin
// goes back to the pool after 1.75 s.
void Coin3D_GFX::Animate(float delay) {
  Rest(0);
  if (!child) return;
  const Ref<Transform> looks = child;
  sequence = Sequence(this)
                 .Append(AnimateLocalPositionY(child, 4, 0.5f)
                             .Ease(Ease::OutQuad)
                             .OnStart(this,
                                      [looks] {
                                        // Shown only now, so a delayed coin stays invisible while
                                        // it waits.
                                        if (looks) looks->setLocalScale(kOne);
                                        HapticHelper::MediumImpact();
                                      }))
                 .Append(AnimateLocalPositionY(child, 2, 0.25f).Ease(Ease::InQuad))
                 .Insert(0.25f, AnimateScale(child, 0.5f, 0.25f).Ease(Ease::InQuad))
                 .Insert(0, AnimateSpin(child, {0, 360, 0}, 0.75f).Ease(Ease::Linear))
                 .Call(this, &Coin3D_GFX::DestroyCoin);
  sequence.Delay(delay);
}

void Coin3D_GFX::DestroyCoin() {
  Rest(1);
  ReturnToPool();
}

void NewCoin3D::Describe(Type<NewCoin3D>& type) {
  type.Field("coinTransform", &NewCoin3D::coinTransform)
      .Field("particlesGO", &NewCoin3D::particlesGO)
      .Field("onCollectCoinEvent", &NewCoin3D::onCollectCoinEvent);
  type.Operation("StartRotation", &NewCoin3D::StartRotation);
}

void NewCoin3D::WhenEnabled() {
  StartRotation();
  if (particlesGO) particlesGO->SetActive(false);
}

void NewCoin3D::WhenDisabled() {
  // Both transforms are cleared, since the spin runs on `coinTransform` and not on the coin's own.
  KillAnimations(transform());
  if (coinTransform) KillAnimations(coinTransform);
  isCollected = false;
}

void NewCoin3D::StartRotation() {
  if (!coinTransform) return;
  coinTransform->setRotation(Quaternion(1, 0, 0, 0));
  coinTransform->setLocalScale(kOne);
  // A quarter turn each 0.25 s makes one turn a second. Incremental loops start where the last one
  // ended; a plain restart would snap back by 90 degrees each time.
  AnimateSpin(coinTransform, {0, 90, 0}, 0.25f).Ease(Ease::Linear).Loops(kForever, Looping::Incremental);
}

void NewCoin3D::OnTriggerEnter(Collider3D* other) {
  if (isCollected || !other || other->object()->layer() != layerPlayer) return;
  isCollected = true;
  // Spawned while the coin is still active and in its place; the spark is left out when there is
  // no pool manager.
  if (LHPoolManager::instance) LHPoolManager::instance->SpawnParticleSparkCoinCollected(transform()->position());
  if (onCollectCoinEvent) onCollectCoinEvent->Raise();
  HapticHelper::MediumImpact();
  KillAnimations(transform());
  if (coinTransform) KillAnimations(coinTransform);
  // Switched off rather than destroyed: WhenDisabled clears isCollected, so the coin can be picked
  // again once it is switched back on.
  object()->SetActive(false);
}

void Coin3DPrefabWTF::Describe(Type<Coin3DPrefabWTF>& type) {
  type.Base<LHBehaviour>()
      .Field("rigidbody", &Coin3DPrefabWTF::rigidbody)
      .Field("boxCollider", &Coin3DPrefabWTF::boxCollider);
  type.Operation("DOBounds", &Coin3DPrefabWTF::DOBounds)
      .Operation("DOCollisionEnterLogic", &Coin3DPrefabWTF::DOCollisionEnterLogic)
      .Operation("OnPicked", &Coin3DPrefabWTF::OnPicked)
      .Operation("ForceOnPicked", &Coin3DPrefabWTF::ForceOnPicked);
}

// Stores a copy of the size, so it has to run again after the collider changes. Without a collider
// `bounds` keeps its last value, at first zero.
void Coin3DPrefabWTF::DOBounds() {
  if (boxCollider) bounds = boxCollider->bounds().size;
}

void Coin3DPrefabWTF::Halt() {
  if (!rigidbody) return;
  rigidbody->setVelocity(kZero);
  rigidbody->setAngularVelocity(kZero);
}

void Coin3DPrefabWTF::WhenEnabled() {
  Halt();
  isCollected = false;
  object()->SetActive(true);
  canOverlapp = true;
}

void Coin3DPrefabWTF::OnPicked() {
  if (isCollected) return;
  isCollected = true;
  Halt();
  HapticHelper::MediumImpact();
  Destroy(object());
}

// Skips the isCollected check that OnPicked makes, so it acts even on a coin already marked as
// collected.
void Coin3DPrefabWTF::ForceOnPicked() {
  isCollected = true;
  HapticHelper::MediumImpact();
  Destroy(object());
}

void Internal::Item::Describe(Type<Item>& type) { type.Field("objectToShowInUI", &Item::objectToShowInUI); }

}  // namespace zeppit
