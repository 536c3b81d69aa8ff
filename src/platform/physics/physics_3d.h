// The little 3D physics that the game needs: queries, volumes that notice what enters them, and debris that falls
// through everything.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/layers.h"

namespace platform {

class Collider3D;
class Mesh;

namespace physics {
class World3D;
}

/// Flies and tumbles under gravity and forces. Nothing stops it. A value that is not finite is refused.
class Body3D : public Component {
 public:
  static void Describe(Type<Body3D>& type);

  /// A kinematic body moves only by its transform, and takes no force.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic) { kinematic_ = kinematic; }
  Vector3 position() const { return transform()->position(); }
  Vector3 velocity() const { return velocity_; }
  void setVelocity(Vector3 velocity);
  /// Radians per second, about the world's axes. Torques cannot take it past 7.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vector3 velocity);
  float mass() const { return mass_; }
  void setMass(float mass);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `center`, fading to nothing at `radius`; a radius of 0 does not fade.
  void AddExplosionForce(float strength, Vector3 center, float radius);

  bool useGravity = true;

 private:
  friend class physics::World3D;
  void WhenEnabled() override;

  Vector3 velocity_ = kZero;
  Vector3 angularVelocity_ = kZero;
  Vector3 force_ = kZero;
  Vector3 torque_ = kZero;
  float mass_ = 1.0f;
  bool kinematic_ = false;
};

/// A rod that keeps its object's body as far from another body as it was at the first step.
class Joint3D : public Component {
 public:
  static void Describe(Type<Joint3D>& type);

  Ref<Body3D> connectedBody;
  /// Each multiplies how readily its body gives way: 2 is as if it had half its mass.
  float massScale = 1.0f;
  float connectedMassScale = 1.0f;

 private:
  friend class physics::World3D;
  void WhenEnabled() override;

  std::optional<float> length_;
};

struct RayHit {
  Ref<Collider3D> collider;
  Vector3 point = kZero;
  Vector3 normal = kZero;
  float distance = 0.0f;
};

/// A shape in its object's space, on its object's layer.
class Collider3D : public Component {
 public:
  static void Describe(Type<Collider3D>& type);

  /// The box round it in the world.
  virtual Bounds bounds() const;
  /// Where a ray from outside first meets it.
  virtual std::optional<RayHit> Raycast(const Ray& ray) const = 0;
  /// Its point that is nearest to `point`, which is that point itself inside a box or sphere.
  virtual Vector3 ClosestPoint(Vector3 point) const = 0;
  /// The box round it in its own space.
  virtual Bounds localBounds() const = 0;

  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> material;

 private:
  void WhenEnabled() override;
};

class BoxCollider : public Collider3D {
 public:
  static void Describe(Type<BoxCollider>& type);
  std::optional<RayHit> Raycast(const Ray& ray) const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  Bounds localBounds() const override { return {center, size}; }

  Vector3 center = kZero;
  Vector3 size = kOne;
};

/// It stays round under an uneven scale, taking the greatest axis.
class SphereCollider : public Collider3D {
 public:
  static void Describe(Type<SphereCollider>& type);
  Bounds bounds() const override;
  std::optional<RayHit> Raycast(const Ray& ray) const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  Bounds localBounds() const override { return {center, Vector3(2.0f * radius)}; }

  Vector3 center = kZero;
  float radius = 0.5f;
};

/// Rays meet the fronts of its triangles. Against a box or another mesh it counts as the box round it.
class MeshCollider : public Collider3D {
 public:
  static void Describe(Type<MeshCollider>& type);
  std::optional<RayHit> Raycast(const Ray& ray) const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  Bounds localBounds() const override;

  std::shared_ptr<Mesh> sharedMesh;
  /// A convex one is solid; any other is only its surface.
  bool convex = false;
};

/// A component that also derives from this hears what begins to overlap a 3D collider of its object, or one that a
/// body on its object carries. One of the two needs a body; for a collision, one that is not kinematic.
class ContactListener3D {
 public:
  virtual void OnTriggerEnter(Collider3D* other) {}
  virtual void OnCollisionEnter(Collider3D* other) {}

 protected:
  ~ContactListener3D() = default;
};

namespace Physics3D {

enum class Triggers : bool { Ignore, Include };

/// (0, −9.81, 0) unless set.
Vector3 gravity();
void setGravity(Vector3 gravity);

/// The nearest hit on an enabled collider.
std::optional<RayHit> Raycast(const Ray& ray, float distance = kInfinity, int mask = kAllLayers,
                              Triggers triggers = Triggers::Include);
/// The enabled colliders that reach into the sphere.
std::vector<Ref<Collider3D>> OverlapSphere(Vector3 center, float radius, int mask = kAllLayers,
                                           Triggers triggers = Triggers::Include);

}  // namespace Physics3D

}  // namespace platform
