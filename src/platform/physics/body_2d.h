#pragma once

#include "platform/physics/layers.h"

namespace platform {

namespace physics {
class World2D;
}

/// A dynamic body is moved by forces and contacts, a kinematic one by its velocity or its transform.
enum class BodyType { Dynamic, Kinematic, Static };

/// Moves its object in the xy plane. It carries the colliders of its tree that have no nearer body.
/// What is written to its transform reaches it before the next step. A value that is not finite is refused.
class Body2D : public Component {
 public:
  static void Describe(Type<Body2D>& type);

  BodyType type() const { return type_; }
  /// A dynamic body stops when it gets another type.
  void setType(BodyType type);
  bool isDynamic() const { return type_ == BodyType::Dynamic; }
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  /// Kinematic or dynamic.
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  Vector2 position() const { return transform()->position(); }
  void setPosition(Vector2 position);
  /// Units per second.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float velocity);

  /// It does not depend on the colliders' size.
  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// The share of its speed that it loses in a second, roughly.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  /// No body passes through a wall; a continuous one does not pass through dynamic bodies either, at some cost.
  bool continuous() const { return continuous_; }
  void setContinuous(bool continuous);

  /// At the centre of mass. Only a dynamic body feels these two.
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque);

 private:
  friend class physics::World2D;
  void WhenEnabled() override;
  void WhenDestroyed() override;
  void WhenReparented() override;

  BodyType type_ = BodyType::Dynamic;
  Vector2 velocity_ = kZero2;
  float angularVelocity_ = 0.0f;
  Vector2 force_ = kZero2;
  float torque_ = 0.0f;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool continuous_ = false;
  bool changed_ = true;
};

}  // namespace platform
