/*
 * Checks and stores what is set on a body, and enters the body in the shared World2D. Numbers and
 * vectors pass through Accept first, so a refused value leaves the old one standing. Type, mass,
 * rotation freeze and continuous mode also raise changed_, while velocity, drag and gravity scale
 * are just stored. Forces and torques add up in force_ and torque_.
 */
#include "platform/physics/body_2d.h"

#include "platform/physics/internal/checks.h"
#include "platform/physics/internal/world_2d.h"

namespace platform {

using physics::Accept;
using physics::World2D;

REGISTER_TYPE(Body2D);

void Body2D::Describe(Type<Body2D>& type) {
  type.WakesFirst()
      .Field("type", &Body2D::type_)
      .Property("velocity", &Body2D::velocity, &Body2D::setVelocity)
      .Property("angularVelocity", &Body2D::angularVelocity, &Body2D::setAngularVelocity)
      .Property("mass", &Body2D::mass, &Body2D::setMass)
      .Property("gravityScale", &Body2D::gravityScale, &Body2D::setGravityScale)
      .Property("drag", &Body2D::drag, &Body2D::setDrag)
      .Property("angularDrag", &Body2D::angularDrag, &Body2D::setAngularDrag)
      .Field("freezeRotation", &Body2D::freezeRotation_)
      .Field("continuous", &Body2D::continuous_);
}

void Body2D::setType(BodyType type) {
  if (type == type_) return;
  // isDynamic() still answers for the old type here, so this must come before type_ is assigned;
  // otherwise a body turned kinematic would keep its speed and gathered forces.
  if (isDynamic()) {
    velocity_ = force_ = kZero2;
    angularVelocity_ = torque_ = 0.0f;
  }
  type_ = type;
  changed_ = true;
}

void Body2D::setPosition(Vector2 position) {
  if (Accept(*this, "position", position)) transform()->setPosition(ToVector3(position, transform()->position().z));
}

void Body2D::setVelocity(Vector2 velocity) {
  if (Accept(*this, "velocity", velocity)) velocity_ = velocity;
}

void Body2D::setAngularVelocity(float velocity) {
  if (Accept(*this, "angular velocity", velocity)) angularVelocity_ = velocity;
}

void Body2D::setMass(float mass) {
  if (!Accept(*this, "mass", mass)) return;
  // The floor keeps the division by mass_ in AddForce finite: a mass of 0 or below becomes 1e-4.
  mass_ = std::max(mass, physics::kLeastMass);
  changed_ = true;
}

void Body2D::setGravityScale(float scale) {
  if (Accept(*this, "gravity scale", scale)) gravityScale_ = scale;
}

void Body2D::setDrag(float drag) {
  if (Accept(*this, "drag", drag)) drag_ = std::max(drag, 0.0f);
}

void Body2D::setAngularDrag(float drag) {
  if (Accept(*this, "angular drag", drag)) angularDrag_ = std::max(drag, 0.0f);
}

void Body2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  changed_ = true;
}

void Body2D::setContinuous(bool continuous) {
  continuous_ = continuous;
  changed_ = true;
}

void Body2D::AddForce(Vector2 force, ForceMode mode) {
  if (!isDynamic() || !Accept(*this, "force", force)) return;
  // Modes other than Force change the speed at once, simulating or not: an impulse of 6 on a mass
  // of 2 adds 3. The sum goes through setVelocity, so it is checked as well.
  if (mode != ForceMode::Force) {
    setVelocity(velocity_ + (mode == ForceMode::Impulse ? force / mass_ : force));
  } else if (World2D::Get().simulating) {
    force_ += force;
  }
}

void Body2D::AddTorque(float torque) {
  if (isDynamic() && Accept(*this, "torque", torque) && World2D::Get().simulating) torque_ += torque;
}

void Body2D::WhenEnabled() { World2D::Get().Add(*this); }
void Body2D::WhenDestroyed() { World2D::Get().Remove(*this); }
void Body2D::WhenReparented() { World2D::Get().NoteRearranged(); }

}  // namespace platform
