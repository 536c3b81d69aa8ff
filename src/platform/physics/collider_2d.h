#pragma once

#include <memory>
#include <vector>

#include "platform/physics/body_2d.h"

namespace platform {

namespace physics {
class ShapeBuilder;
}

/// A shape in its object's space, on its object's layer; it follows the world scale and keeps its contacts meanwhile.
/// Without a body it is a wall, which pushes what is in its way when its transform moves.
/// A shape without area is left out, with a line in the log.
class Collider2D : public Component {
 public:
  static void Describe(Type<Collider2D>& type);

  /// The nearest body among its parents; empty for a wall.
  Ref<Body2D> body() const { return GetInParents<Body2D>(Inactive::Include); }
  /// A trigger stops nothing and only reports what overlaps it.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 offset);
  /// Null stands for the default surface.
  const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
  void setMaterial(std::shared_ptr<PhysicsMaterial> material);

 protected:
  virtual void Build(physics::ShapeBuilder& builder) const = 0;
  void Changed() { changed_ = true; }

 private:
  friend class physics::World2D;
  void WhenEnabled() override;
  void WhenDestroyed() override;
  void WhenReparented() override;

  std::shared_ptr<PhysicsMaterial> material_;
  Vector2 offset_ = kZero2;
  bool isTrigger_ = false;
  bool changed_ = true;
};

/// It stays round under an uneven scale, taking the greater of x and y.
class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Type<CircleCollider2D>& type);
  float radius() const { return radius_; }
  void setRadius(float radius);

 private:
  void Build(physics::ShapeBuilder& builder) const override;
  float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Type<BoxCollider2D>& type);
  Vector2 size() const { return size_; }
  void setSize(Vector2 size);

 private:
  void Build(physics::ShapeBuilder& builder) const override;
  Vector2 size_ = kOne2;
};

/// Fills `size`, with round ends on the longer axis.
class CapsuleCollider2D : public Collider2D {
 public:
  static void Describe(Type<CapsuleCollider2D>& type);
  Vector2 size() const { return size_; }
  void setSize(Vector2 size);

 private:
  void Build(physics::ShapeBuilder& builder) const override;
  Vector2 size_{0.5f, 1.0f};
};

/// The solid inside an outline of any number of points, concave or not, in either direction.
class PolygonCollider2D : public Collider2D {
 public:
  static void Describe(Type<PolygonCollider2D>& type);
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);

 private:
  void Build(physics::ShapeBuilder& builder) const override;
  std::vector<Vector2> points_;
  mutable std::vector<std::vector<Vector2>> convexPieces_;
};

struct ContactPoint2D {
  Vector2 point;
  /// Of length 1, pointing at the receiver.
  Vector2 normal;
};

/// Two colliders that touch, as one of them sees it. Neither is null.
struct Contact2D {
  /// The receiver's collider.
  Collider2D* own;
  Collider2D* other;
  /// At least one, except when the contact ends. They last only as long as the call.
  std::span<const ContactPoint2D> points;

  int otherLayer() const { return other->object()->layer(); }
};

/// A component that also derives from this hears the 2D contacts of its object's colliders, and of all the colliders
/// that a body on its object carries. Calls come after the solve, so a handler may change or destroy anything.
/// A disabled or inactive component hears only the ends.
class ContactListener2D {
 public:
  virtual void OnContactBegin(const Contact2D& contact) {}
  /// In every later step for as long as they touch, resting or not.
  virtual void OnContactStay(const Contact2D& contact) {}
  /// Also when either collider is disabled or destroyed.
  virtual void OnContactEnd(const Contact2D& contact) {}
  /// The same three where either collider is a trigger.
  virtual void OnTriggerBegin(Collider2D* other) {}
  virtual void OnTriggerStay(Collider2D* other) {}
  virtual void OnTriggerEnd(Collider2D* other) {}

 protected:
  ~ContactListener2D() = default;
};

}  // namespace platform
