// Everything of the 2D physics. The world steps after the components' `EachFixedStep`.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/joint_2d.h"

namespace platform {

struct RayHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
};

/// Queries see the enabled colliders, triggers included, as their transforms have them now.
namespace Physics2D {

/// The solver's passes in each step.
inline constexpr int kVelocityIterations = 24;
inline constexpr int kPositionIterations = 8;

/// (0, −9.81) unless set.
Vector2 gravity();
void setGravity(Vector2 gravity);
/// While false nothing moves and no contact is reported; fixed-step hooks and queries go on.
bool simulating();
void setSimulating(bool simulating);
/// Changes one pair of the layer matrix.
void SetLayersMeet(int layer, int other, bool meet);
/// Advances the world. The loop calls it in every fixed step while `simulating`.
void Step(float seconds);

/// A collider that holds the point; empty when there is none.
Ref<Collider2D> OverlapPoint(Vector2 point, int mask = kAllLayers);
/// A collider that reaches into the circle; empty when there is none.
Ref<Collider2D> OverlapCircle(Vector2 center, float radius, int mask = kAllLayers);
/// The nearest hit. A collider that the ray starts in is passed over.
std::optional<RayHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity, int mask = kAllLayers);

}  // namespace Physics2D

}  // namespace platform
