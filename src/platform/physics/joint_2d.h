#pragma once

#include <optional>

#include "platform/physics/body_2d.h"

namespace platform {

/// Ties the body of its object to another body or, without one, to a fixed point of its object's parent.
/// Anchors are local, so a joint survives the scaling and moving of the section that holds it.
class Joint2D : public Component {
 public:
  static void Describe(Type<Joint2D>& type);

  Ref<Body2D> connectedBody() const { return connectedBody_; }
  void setConnectedBody(Body2D* body);

  /// In its object's space.
  Vector2 anchor = kZero2;
  /// In the space of the connected body, or of the parent. Left out, it is wherever `anchor` is at the first step.
  std::optional<Vector2> connectedAnchor;
  /// The joint disables itself under a greater load; at 0 it lets go without one.
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool collideConnected = false;

 private:
  friend class physics::World2D;
  void WhenEnabled() override;

  Ref<Body2D> connectedBody_;
  bool changed_ = true;
};

/// A pin that both bodies turn about. Its settings are read when it is enabled.
class HingeJoint2D : public Joint2D {
 public:
  static void Describe(Type<HingeJoint2D>& type);

  /// The least and the greatest turn from where it started, in degrees counter-clockwise.
  std::optional<Vector2> limits;
  /// Degrees per second, which it reaches for with at most `motorTorque`.
  float motorSpeed = 0.0f;
  float motorTorque = 0.0f;
};

/// A spring between the two anchors. Its settings are read when it is enabled.
class SpringJoint2D : public Joint2D {
 public:
  static void Describe(Type<SpringJoint2D>& type);

  /// The length at rest, in the parent's units. Left out, it is the length at the first step.
  std::optional<float> distance;
  /// Swings a second.
  float frequency = 1.0f;
  /// 1 comes to rest without swinging.
  float dampingRatio = 0.0f;
};

/// A rail that the body slides along without turning. Its settings are read when it is enabled.
class SliderJoint2D : public Joint2D {
 public:
  static void Describe(Type<SliderJoint2D>& type);

  /// In its object's space.
  Vector2 axis = kUp2;
  /// The least and the greatest travel along `axis`, in the parent's units.
  std::optional<Vector2> limits;
};

}  // namespace platform
