/*
 * Holds the state changes of 3D bodies and answers ray and sphere queries over the enabled
 * colliders. Bodies and joints enter World3D's rosters when enabled, and the rosters drop them
 * once they are disabled or gone. Forces gather in a body until the loop's physics phase steps the
 * world, while impulses and velocity changes alter its velocity at once.
 */
#include "platform/physics/physics_3d.h"

#include "platform/physics/internal/checks.h"
#include "platform/physics/internal/world_3d.h"
#include "platform/scene/loop.h"

namespace platform {

using physics::Accept;
using physics::IsUsable;
using physics::World3D;

REGISTER_TYPE(Body3D);
REGISTER_TYPE(Joint3D);

void Body3D::Describe(Type<Body3D>& type) {
  type.WakesFirst()
      .Field("isKinematic", &Body3D::kinematic_)
      .Field("useGravity", &Body3D::useGravity)
      .Property("mass", &Body3D::mass, &Body3D::setMass);
}

void Body3D::setVelocity(Vector3 velocity) {
  if (Accept(*this, "velocity", velocity)) velocity_ = velocity;
}

void Body3D::setAngularVelocity(Vector3 velocity) {
  if (Accept(*this, "angular velocity", velocity)) angularVelocity_ = velocity;
}

void Body3D::setMass(float mass) {
  // The floor also catches zero and negative masses, which keeps the divisions by mass_ sound.
  if (Accept(*this, "mass", mass)) mass_ = std::max(mass, physics::kLeastMass);
}

// At mass 2, an Impulse of 10 adds 5 to the speed and a VelocityChange adds 10. A Force of 10
// waits for the step and adds 0.1 over 0.02 s.
void Body3D::AddForce(Vector3 force, ForceMode mode) {
  if (kinematic_ || !Accept(*this, "force", force)) return;
  if (mode == ForceMode::Force) {
    force_ += force;
  } else {
    velocity_ += mode == ForceMode::Impulse ? force / mass_ : force;
  }
}

void Body3D::AddTorque(Vector3 torque, ForceMode mode) {
  if (kinematic_ || !Accept(*this, "torque", torque)) return;
  if (mode == ForceMode::Force) {
    torque_ += torque;
  } else {
    // At mass 2 the inertia is 1/3, so an impulse of 1 adds 3 radians per second. The limit on
    // spin is applied in the next step, not here.
    angularVelocity_ += mode == ForceMode::Impulse ? torque / (mass_ * World3D::kInertiaPerMass) : torque;
  }
}

void Body3D::AddExplosionForce(float strength, Vector3 center, float radius) {
  const Ref<Collider3D> collider = GetComponent<Collider3D>();
  const Vector3 away = (collider ? collider->bounds().center : position()) - center;
  // Fades in a straight line: at distance 1 of radius 4 the share is 0.75, and beyond the radius
  // it is 0.
  const float share = radius > 0.0f ? Clamp01(1.0f - Length(away) / radius) : 1.0f;
  // A body right at the center has no direction away from it, so it is thrown upwards. The push is
  // a Force: it waits for the next step and is divided by the mass there.
  AddForce((Near(away, kZero) ? kUp : Normalized(away)) * strength * share);
}

void Body3D::WhenEnabled() { World3D::Get().bodies.Add(this); }

void Joint3D::Describe(Type<Joint3D>& type) {
  type.WakesFirst()
      .Field("connectedBody", &Joint3D::connectedBody)
      .Field("massScale", &Joint3D::massScale)
      .Field("connectedMassScale", &Joint3D::connectedMassScale);
}

void Joint3D::WhenEnabled() { World3D::Get().joints.Add(this); }

namespace Physics3D {

namespace {

void StepPhysics3D() { World3D::Get().Step(Time::fixedStep()); }
REGISTER_LOOP_STEP(Phase::Physics, StepPhysics3D);

bool Answers(const Collider3D& collider, int mask, Triggers triggers) {
  return MaskHolds(mask, collider.object()->layer()) && (triggers == Triggers::Include || !collider.isTrigger);
}

}  // namespace

Vector3 gravity() { return World3D::Get().gravity; }

void setGravity(Vector3 gravity) {
  if (!IsUsable(gravity)) return Log::Warning("The physics refused a gravity");
  World3D::Get().gravity = gravity;
}

std::optional<RayHit> Raycast(const Ray& ray, float distance, int mask, Triggers triggers) {
  // With a direction of length 1, hit distances are in world units and compare with the limit.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (!IsUsable(unit.origin) || !IsUsable(unit.direction) || unit.direction == kZero) {
    Log::Warning("The physics refused a ray");
    return std::nullopt;
  }
  std::optional<RayHit> nearest;
  for (Collider3D* collider : World3D::Get().colliders.Enabled()) {
    if (!Answers(*collider, mask, triggers)) continue;
    const std::optional<RayHit> hit = collider->Raycast(unit);
    // Written as a negated comparison so that a NaN distance is dropped as well. On a tie the
    // collider that was listed first stays.
    if (!hit || !(hit->distance <= distance) || (nearest && nearest->distance <= hit->distance)) continue;
    nearest = hit;
    // Filled in here for every shape, after the copy above has replaced the whole hit.
    nearest->collider = collider;
  }
  return nearest;
}

std::vector<Ref<Collider3D>> OverlapSphere(Vector3 center, float radius, int mask, Triggers triggers) {
  std::vector<Ref<Collider3D>> found;
  for (Collider3D* collider : World3D::Get().colliders.Enabled()) {
    if (Answers(*collider, mask, triggers) && physics::ReachesInto(*collider, center, radius))
      found.push_back(collider);
  }
  return found;
}

}  // namespace Physics3D

}  // namespace platform
