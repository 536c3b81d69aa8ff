/*
 * The public face of the 2D physics: it checks arguments, logs a warning and returns early on
 * unusable ones, and passes the rest to the one World2D. The loop's physics phase steps it through
 * the same Step that callers can use.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/internal/checks.h"
#include "platform/physics/internal/world_2d.h"
#include "platform/scene/loop.h"

namespace platform::Physics2D {

using physics::IsUsable;
using physics::World2D;

namespace {

void StepPhysics2D() {
  // The pause is checked here and not in Step below, which passes on a direct call regardless.
  if (simulating()) Step(Time::fixedStep());
}
REGISTER_LOOP_STEP(Phase::Physics, StepPhysics2D);

bool Accept(std::string_view what, bool usable) {
  if (!usable) Log::Warning("The physics refused {}", what);
  return usable;
}

}  // namespace

Vector2 gravity() { return World2D::Get().gravity; }

void setGravity(Vector2 gravity) {
  if (Accept("a gravity", IsUsable(gravity))) World2D::Get().gravity = gravity;
}

bool simulating() { return World2D::Get().simulating; }
void setSimulating(bool simulating) { World2D::Get().simulating = simulating; }
void SetLayersMeet(int layer, int other, bool meet) { World2D::Get().SetLayersMeet(layer, other, meet); }

void Step(float seconds) {
  if (Accept("a step", IsUsable(seconds) && seconds > 0.0f)) World2D::Get().Step(seconds);
}

Ref<Collider2D> OverlapPoint(Vector2 point, int mask) { return OverlapCircle(point, 0.0f, mask); }

Ref<Collider2D> OverlapCircle(Vector2 center, float radius, int mask) {
  if (!Accept("an overlap query", IsUsable(center) && IsUsable(radius) && radius >= 0.0f)) return nullptr;
  return World2D::Get().Overlap(center, radius, mask);
}

std::optional<RayHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int mask) {
  constexpr float kLongestRay = 1e4f;
  // An infinite distance is allowed, being the default; only NaN is refused.
  if (!Accept("a ray", IsUsable(origin) && IsUsable(direction) && !std::isnan(distance))) return std::nullopt;
  // The cap keeps the end finite: infinity times a zero component would be NaN. From (0, 0) along
  // (3, 4), a distance of 10 ends at (6, 8).
  const Vector2 end = origin + Normalized(direction) * Clamp(distance, 0.0f, kLongestRay);
  // Box2D needs a ray with some length; a distance of 0 or less ends up here.
  if (Near(origin, end)) return std::nullopt;
  return World2D::Get().Raycast(origin, end, mask);
}

}  // namespace platform::Physics2D
