/*
 * Runs hazards through three states: waiting, started and falling. They are created inactive and
 * kinematic, StartObject wakes them, and winning the section makes them drop, shrink and
 * disappear. Saw adds a spin whose direction follows the path's.
 */
#include "gameplay/sections/path_object.h"

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/balloons/balloon.h"
#include "platform/animation/animate.h"

namespace zeppit {

REGISTER_TYPE(PathObject);
REGISTER_TYPE(Saw);

void PathObject::Describe(Type<PathObject>& type) {
  type.Field("rigidbody", &PathObject::rigidbody).Field("gfx", &PathObject::gfx);
  type.Operation("StartObject", &PathObject::StartObject)
      .Operation("DoUpdate", &PathObject::DoUpdate)
      .Operation("OnLevelCompleted", &PathObject::OnLevelCompleted)
      .Operation("Fall", &PathObject::Fall);
}

void PathObject::OnCreated() {
  active = false;
  if (!rigidbody) rigidbody = GetComponent<Body2D>();
  if (rigidbody) rigidbody->setKinematic(true);
}

void PathObject::StartObject(bool dynamic) {
  active = true;
  // Passing false leaves the body as it is, so it does not undo an earlier release.
  if (dynamic && rigidbody) rigidbody->setKinematic(false);
}

void PathObject::OnContactBegin(const Contact2D& contact) {
  if (contact.otherLayer() != LayersInt::BALLOON) return;
  const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>();
  // Only a balloon still being inflated bursts, and a steel one not even then.
  if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(nullptr, this);
}

void PathObject::OnLevelCompleted(int /*level*/, bool win, int /*score*/) {
  if (win) Fall();
}

void PathObject::Fall() {
  // A hazard that was never started stays put, and a second call does nothing.
  if (!active) return;
  if (rigidbody) {
    rigidbody->setKinematic(false);
    // Gravity points up the screen, so a negative scale drops it.
    rigidbody->setGravityScale(Flags::INVERSION() ? 2.0f : -2.0f);
  }
  // Stops the path from steering it and lets the path drop it from its list.
  active = false;
  AnimateScale(transform(), transform()->localScale() * 0.75f, 5.0f).Ease(Ease::Linear).OnComplete(this, [this] {
    KillAnimations(transform());
    Destroy(object());
  });
}

void Saw::Describe(Type<Saw>& type) {
  type.Base<PathObject>();
  type.Field("rotationSpeed", &Saw::rotationSpeed);
}

void Saw::UpdateGFX(bool clockwise) {
  if (gfx) gfx->setLocalScale(clockwise ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
  // The sign is set from the absolute value, so repeating a direction changes nothing: 20 becomes
  // -20 for clockwise and stays so.
  rotationSpeed = clockwise ? -std::abs(rotationSpeed) : std::abs(rotationSpeed);
}

void Saw::DoUpdate(bool /*gameHasStarted*/) {
  if (!active) return;
  const Quaternion current = transform()->rotation();
  const Quaternion target = Euler(EulerAngles(current) + Vector3{0, 0, rotationSpeed});
  // Covers only part of the way to the target: at 60 frames a second a quarter of rotationSpeed
  // each frame, or about 15 times rotationSpeed in a second. Blending quaternions linearly changes
  // their length, hence the normalizing.
  transform()->setRotation(Normalized(Lerp(current, target, Time::delta() * 15.0f)));
}

}  // namespace zeppit
