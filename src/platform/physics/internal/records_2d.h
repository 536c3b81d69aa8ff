// What the 2D world keeps about each body, collider and joint. The components hold the settings; a record holds
// Box2D's side of them, and what was last seen of the transform.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/internal/shape_builder.h"
#include "platform/physics/physics_2d.h"

namespace platform::physics {

/// Radians, counter-clockwise.
struct Pose {
  Vector2 position = kZero2;
  float angle = 0.0f;
};

struct BodyRecord {
  /// Takes over what was written to the transform since the last look.
  void FollowTransform();
  /// Sets a body that was moved by its transform back, with the velocity that takes it there, so that it pushes.
  void BeginGlide(float seconds);
  void EndGlide();
  void WriteTransform();
  void ApplyMass(float mass);
  /// Where another transform lies in this body's space.
  Frame FrameOf(const Transform& other) const;

  /// None for a wall.
  Body2D* owner = nullptr;
  Transform* transform = nullptr;
  b2Body* body = nullptr;
  std::optional<uint32_t> revision;
  Pose pose;
  /// The transform's world z, which the body's own moves leave as it is.
  float depth = 0.0f;
  /// The transform's own scale, and a count of its changes.
  Frame frame;
  uint32_t reshapes = 0;
  /// What is left of the transform's rotation without its turn about z.
  Quaternion tilt = kIdentity;
  /// Counts the changes of type and mass, which a joint is tuned to.
  uint32_t retunes = 0;
  bool massStale = true;
  bool stepped = false;
  bool misplaced = false;
  Pose glideFrom;
  int glideSteps = 0;
  int stepsSinceMove = 0;
};

/// Shared by the world, while the collider is known to it, and by the contact tracker's touches that name it.
struct ShapeRecord : std::enable_shared_from_this<ShapeRecord> {
  struct Listener {
    Ref<Component> component;
    ContactListener2D* listener;
  };

  /// Gives the body these shapes in place of the former ones.
  void Fit(const ShapeBuilder& shapes);
  void Detach();
  /// Finds the listeners again if a component has come or gone.
  void RefreshListeners();
  bool live() const { return collider && collider->activeAndEnabled(); }

  /// None once it is destroyed.
  Collider2D* collider = nullptr;
  std::vector<Listener> listeners;
  uint32_t listenersStep = 0;
  std::array<uint64_t, 4> listenersKey{};
  /// The body and the count of component changes that the listeners were last found for.
  const BodyRecord* listenersBody = nullptr;
  uint32_t listenersChanges = 0;
  BodyRecord* body = nullptr;
  /// Its body, when no component gives it one.
  std::unique_ptr<BodyRecord> wall;
  std::vector<b2Fixture*> fixtures;
  Frame frame;
  uint32_t revision = 0;
  uint32_t reshapes = 0;
  uint32_t serial = 0;
  int layer = 0;
  bool refused = false;
};

inline ShapeRecord& ShapeOf(b2Fixture* fixture) {
  return *reinterpret_cast<ShapeRecord*>(fixture->GetUserData().pointer);
}

struct JointRecord {
  /// Makes or remakes Box2D's joint between the two; without `other`, between `own` and `ground`.
  void Fit(BodyRecord& own, BodyRecord* other, b2Body* ground);
  void Release();
  bool Overloaded(float seconds) const;

  /// What was found at the first step, in spaces that scale with the section.
  struct Rest {
    Vector2 connectedAnchor;
    float angle;
    float length;
  };
  /// What Box2D's joint was made from.
  struct Fitting {
    BodyRecord* own = nullptr;
    BodyRecord* other = nullptr;
    Vector2 ownAnchor = kZero2;
    Vector2 otherAnchor = kZero2;
    float angle = 0.0f;
    float scale = 1.0f;
    uint32_t retunes = 0;
  };

  Ref<Joint2D> component;
  b2Joint* joint = nullptr;
  std::optional<Rest> rest;
  Fitting fitting;
};

}  // namespace platform::physics
