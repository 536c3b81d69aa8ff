/*
 * Moves the free 3D bodies and tells listeners which colliders have newly begun to overlap. A step
 * measures rods that have no length yet, moves the bodies, pulls each rod back to length, then
 * compares the overlaps with those of the step before. Nothing pushes colliders apart: the overlap
 * tests only feed the reports, which go out last.
 */
#include "platform/physics/internal/world_3d.h"

#include "platform/physics/internal/checks.h"

namespace platform::physics {

namespace {

constexpr float kFastestSpin = 7.0f;

// Looks for an axis with a gap between the boxes: the face directions of both, then the crosses of
// their edges. Upright unit cubes 1 apart reach 0.5 + 0.5, so touching counts. Parallel edges
// cross to about zero, where the slack keeps rounding from passing for a gap.
bool Overlap(const OrientedBox& a, const OrientedBox& b) {
  const auto separates = [&](Vector3 axis) {
    const float reach = Dot(glm::abs(axis * a.axes), a.extents) + Dot(glm::abs(axis * b.axes), b.extents);
    return std::abs(Dot(b.center - a.center, axis)) > reach + 1e-6f;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(Cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

bool Overlap(const Collider3D& a, const Collider3D& b) {
  const Bounds aroundA = a.bounds(), aroundB = b.bounds();
  if (!aroundA.Intersects(aroundB)) return false;
  if (dynamic_cast<const SphereCollider*>(&a)) return ReachesInto(b, aroundA.center, aroundA.extents().x);
  if (dynamic_cast<const SphereCollider*>(&b)) return ReachesInto(a, aroundB.center, aroundB.extents().x);
  return Overlap(BoxOf(a), BoxOf(b));
}

bool Notices(const Collider3D& a, const Collider3D& b) {
  const Ref<Body3D> bodyA = a.GetInParents<Body3D>(), bodyB = b.GetInParents<Body3D>();
  // Keeps a body's own colliders from noticing each other. Two colliders without bodies compare
  // equal too, so past here at least one has a body.
  if (bodyA == bodyB) return false;
  return a.isTrigger || b.isTrigger || (bodyA && !bodyA->isKinematic()) || (bodyB && !bodyB->isKinematic());
}

/// The components of its object, and of its body's, that listen.
std::vector<Ref<Component>> ListenersOf(const Collider3D& collider) {
  std::vector<Ref<Component>> listeners;
  const auto collect = [&](const SceneObject* object) {
    for (Component* component : object->componentList()) {
      if (dynamic_cast<ContactListener3D*>(component)) listeners.push_back(component);
    }
  };
  collect(collider.object());
  const Ref<Body3D> body = collider.GetInParents<Body3D>();
  if (body && body->object() != collider.object()) collect(body->object());
  return listeners;
}

struct Entry {
  Ref<Component> receiver;
  Ref<Collider3D> other;
  bool isTrigger;
};

// An earlier handler may have disabled or destroyed either side, so both are checked again here.
// The cast holds because ListenersOf picks only listeners.
void Deliver(const Entry& entry) {
  if (!entry.receiver || !entry.receiver->activeAndEnabled() || !entry.other) return;
  auto& listener = dynamic_cast<ContactListener3D&>(*entry.receiver);
  Guarded("a contact handler",
          [&] { entry.isTrigger ? listener.OnTriggerEnter(entry.other) : listener.OnCollisionEnter(entry.other); });
}

}  // namespace

OrientedBox BoxOf(const Collider3D& collider) {
  const Transform& transform = *collider.transform();
  const Bounds local = collider.localBounds();
  // A mirrored scale would make the extents negative: 0.5 at scale -2 must give 1.
  return {transform.TransformPoint(local.center), glm::mat3_cast(transform.rotation()),
          glm::abs(local.extents() * transform.worldScale())};
}

bool ReachesInto(const Collider3D& collider, Vector3 center, float radius) {
  // The slack lets a radius of 0 find a point on the surface despite rounding.
  const float reach = radius + 1e-5f;
  return Distance(collider.bounds().ClosestPoint(center), center) <= reach &&
         Distance(collider.ClosestPoint(center), center) <= reach;
}

World3D& World3D::Get() {
  static World3D& world = *new World3D;
  return world;
}

void World3D::Step(float seconds) {
  // Without a body no pair can be noticed. The pairs are forgotten, so they count as new once a
  // body is back.
  if (bodies.Enabled().empty()) return overlaps_.clear();
  for (Joint3D* joint : joints.Enabled()) {
    // Measured once, before the bodies move, or the first step's motion would be part of the
    // length.
    if (!joint->length_ && joint->connectedBody) {
      joint->length_ = Distance(joint->transform()->position(), joint->connectedBody->position());
    }
  }
  MoveBodies(seconds);
  for (Joint3D* joint : joints.Enabled()) Tighten(*joint, seconds);
  ReportEntries();
}

void World3D::MoveBodies(float seconds) {
  struct Move {
    Transform* transform;
    Vector3 position;
    Quaternion rotation;
  };
  // Parents go first, so that a body does not carry off a free one among its children.
  std::multimap<int, Move> moves;
  for (Body3D* body : bodies.Enabled()) {
    // Taken before the kinematic check, so that forces left from before a body became kinematic do
    // not act later.
    const Vector3 force = std::exchange(body->force_, kZero), torque = std::exchange(body->torque_, kZero);
    if (body->kinematic_) continue;
    // The new velocity already moves the body in this step: from rest, 0.02 s of default gravity
    // gives -0.1962 and a drop of 0.003924.
    body->velocity_ += (force / body->mass_ + (body->useGravity ? gravity : kZero)) * seconds;
    const Vector3 spin = body->angularVelocity_ =
        ClampLength(body->angularVelocity_ + torque / (body->mass_ * kInertiaPerMass) * seconds, kFastestSpin);
    const Quaternion turn = AngleAxis(Length(spin) * seconds * kRadiansToDegrees, spin);
    moves.emplace(DepthOf(*body->transform()), Move{body->transform(), body->position() + body->velocity_ * seconds,
                                                    Normalized(turn * body->transform()->rotation())});
  }
  for (const auto& [depth, move] : moves) move.transform->SetPositionAndRotation(move.position, move.rotation);
}

void World3D::Tighten(Joint3D& joint, float seconds) {
  Body3D* own = joint.GetComponent<Body3D>();
  Body3D* other = joint.connectedBody;
  if (!own || !other) return;
  const float ownGive = own->kinematic_ ? 0.0f : joint.massScale / own->mass_;
  const float otherGive = other->kinematic_ ? 0.0f : joint.connectedMassScale / other->mass_;
  if (!(ownGive + otherGive > 0.0f)) return;

  const Vector3 ownPosition = own->position(), otherPosition = other->position();
  const Vector3 rod = otherPosition - ownPosition;
  // The error is shared out by give. With masses 1 and 3, scales of 1 and a rod of 2 stretched to
  // 2.4, the gives are 1 and 1/3 and the pull is 0.3, so the ends move 0.3 and 0.1. A rod that is
  // too short gives a negative pull, which pushes them apart.
  const Vector3 pull = Normalized(rod) * (Length(rod) - *joint.length_) / (ownGive + otherGive);
  other->transform()->setPosition(otherPosition - pull * otherGive);
  // The velocity takes the same correction, or the next step would stretch the rod again.
  other->velocity_ -= pull * otherGive / seconds;
  own->transform()->setPosition(ownPosition + pull * ownGive);
  own->velocity_ += pull * ownGive / seconds;
}

void World3D::ReportEntries() {
  const auto before = std::exchange(overlaps_, {});
  std::vector<Entry> entries;
  const std::vector<Ref<Collider3D>>& all = colliders.Enabled();
  for (Collider3D* own : all) {
    const std::vector<Ref<Component>> listeners = ListenersOf(*own);
    if (listeners.empty()) continue;
    for (Collider3D* other : all) {
      if (other == own || !Overlap(*own, *other) || !Notices(*own, *other)) continue;
      overlaps_.emplace(own->id(), other->id());
      // The pair is stored above even when it is old, so it stays known until the two part.
      if (before.contains({own->id(), other->id()})) continue;
      for (const Ref<Component>& listener : listeners) {
        entries.push_back({listener, other, own->isTrigger || other->isTrigger});
      }
    }
  }
  // Delivered after the loops, since a handler that enables a collider would change the list they
  // walk.
  std::ranges::for_each(entries, Deliver);
}

}  // namespace platform::physics
