/*
 * Runs the 2D world: components register themselves, and a step carries their state into Box2D,
 * solves, and carries the results back. CatchUp brings bodies, then shapes, in line with the
 * transforms, and both the step and the queries start from it. Within a step, disabled things go
 * first, then bodies get their settings and masses, then joints are fitted, and contacts are
 * reported once the transforms are written. Records are owned here, and the lookup maps and joints
 * point into them, so a body's shapes and joints are let go before the body is.
 */
#include "platform/physics/internal/world_2d.h"

#include "platform/physics/internal/checks.h"

namespace platform::physics {

namespace {

b2BodyType ToBox2D(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// A collider disabled since the last step still has its fixtures, so queries must ask whether it
// is live.
bool InMask(b2Fixture* fixture, int mask) { return ShapeOf(fixture).live() && MaskHolds(mask, ShapeOf(fixture).layer); }

// Box2D reports fixtures whose bounding boxes meet the query's, and the exact test is made here.
// The search ends at the first hit, which need not be the nearest.
struct OverlapQuery : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(fixture, mask)) return true;
    const b2Transform origin(b2Vec2_zero, b2Rot(0.0f));
    // A point is tested exactly, because b2TestOverlap would count the skin around polygons as
    // well.
    const bool overlaps = circle.m_radius == 0.0f ? fixture->TestPoint(circle.m_p)
                                                  : b2TestOverlap(&circle, 0, fixture->GetShape(), 0, origin,
                                                                  fixture->GetBody()->GetTransform());
    if (overlaps) found = ShapeOf(fixture).collider;
    return !overlaps;
  }

  b2CircleShape circle;
  int mask = 0;
  Collider2D* found = nullptr;
};

struct RayQuery : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float kPassOver = -1.0f;
    const auto holdsOrigin = [this](b2Fixture* piece) { return piece->TestPoint(origin); };
    // A collider may consist of several fixtures. If any of them holds the ray's start, the whole
    // collider is passed over, or a ray from inside one piece would hit the next.
    if (!InMask(fixture, mask) || std::ranges::any_of(ShapeOf(fixture).fixtures, holdsOrigin)) return kPassOver;
    nearest = RayHit2D{ShapeOf(fixture).collider, FromBox2D(point), FromBox2D(normal), b2Distance(origin, point)};
    // Shortens the ray to this hit, so a later report can only be nearer and the last one kept is
    // the nearest.
    return fraction;
  }

  b2Vec2 origin;
  int mask = 0;
  std::optional<RayHit2D> nearest;
};

}  // namespace

World2D& World2D::Get() {
  // Never destroyed, because components may outlive any static.
  static World2D& world = *new World2D;
  return world;
}

// The ground is made by `world_`, which therefore has to be declared before `ground_`.
World2D::World2D() : ground_(CreateBody()) {
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(this);
  world_.SetContactListener(&contacts_);
}

void World2D::Add(Body2D& body) {
  BodyRecord*& record = bodyOf_[body.transform()];
  if (!record) {
    record =
        bodies_.emplace_back(std::make_unique<BodyRecord>(BodyRecord{&body, body.transform(), CreateBody()})).get();
    // The first flag has the settings applied before the next solve, and the second has colliders
    // look for their carrier again, since those at or below this transform may now belong to the
    // new body.
    body.changed_ = rearranged_ = true;
  }
  // Where the transform was put while the body was disabled is no movement, so the next change of
  // place is a jump.
  record->stepped = false;
}

void World2D::Add(Collider2D& collider) {
  ShapeRecord*& record = shapeOf_[&collider];
  if (record) return;
  record = shapes_.emplace_back(std::make_shared<ShapeRecord>()).get();
  record->collider = &collider;
  record->serial = ++serials_;
}

void World2D::Add(Joint2D& joint) {
  const auto known = std::ranges::find(joints_, joint.id(), [](const JointRecord& r) { return r.component.id(); });
  if (known == joints_.end()) {
    joints_.push_back({&joint});
  } else {
    // The rest state is kept, so a joint that is enabled again pulls back to its old pose.
    known->Release();
  }
}

void World2D::Remove(Body2D& body) {
  // Another body may own the record for this transform, and it must not lose it.
  if (BodyRecord* record = RecordOf(body.transform()); record && record->owner == &body) Drop(*record);
}

void World2D::Remove(Collider2D& collider) {
  const auto entry = shapeOf_.extract(&collider);
  if (!entry) return;
  ShapeRecord& shape = *entry.mapped();
  contacts_.EndAll(shape);
  shape.Detach();
  // Cleared last, as ending the contacts may still need the collider. The record itself stays
  // listed until ForgetIdleShapes finds that no touch names it.
  shape.collider = nullptr;
  anyIdle_ = true;
}

void World2D::SetLayersMeet(int layer, int other, bool meet) {
  layers().SetMeets(layer, other, meet);
  // Box2D asks ShouldCollide again for existing contacts only after a refilter.
  for (const auto& shape : shapes_) std::ranges::for_each(shape->fixtures, &b2Fixture::Refilter);
}

void World2D::Step(float seconds) {
  // A step from inside a contact handler would report the touches that are being reported.
  if (stepping_) return Log::Error("The physics cannot step inside its own step");
  stepping_ = true;
  // Comes before CatchUp, so that colliders of a dropped body find a new carrier or become walls
  // within the same step.
  DropDisabled();
  CatchUp();
  for (const auto& record : bodies_) BeforeSolve(*record, seconds);
  for (BodyRecord* wall : walls_) BeforeSolve(*wall, seconds);
  // Follows BeforeSolve, because a spring's stiffness is worked out from masses applied there.
  CatchUpJoints();

  // Box2D would look for the contacts of a body with a new type or layer only after this step's solve.
  const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
  world_.SetGravity(physics::ToBox2D(gravity));
  world_.Step(seconds, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);

  for (const auto& record : bodies_) AfterSolve(*record);
  for (BodyRecord* wall : walls_) AfterSolve(*wall);
  for (const JointRecord& record : joints_) {
    // Box2D's joint is let go by the next CatchUpJoints at the latest.
    if (record.Overloaded(seconds)) record.component->setEnabled(false);
  }
  contacts_.Report();
  ForgetIdleShapes();
  stepping_ = false;
}

Collider2D* World2D::Overlap(Vector2 center, float radius, int mask) {
  // Lets the query see what was written to the transforms since the last step.
  CatchUp();
  OverlapQuery query;
  query.circle.m_p = physics::ToBox2D(center);
  query.circle.m_radius = radius;
  query.mask = mask;
  world_.QueryAABB(&query, {physics::ToBox2D(center - radius), physics::ToBox2D(center + radius)});
  return query.found;
}

std::optional<RayHit2D> World2D::Raycast(Vector2 from, Vector2 to, int mask) {
  CatchUp();
  RayQuery query;
  query.origin = physics::ToBox2D(from);
  query.mask = mask;
  world_.RayCast(&query, query.origin, physics::ToBox2D(to));
  return query.nearest;
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) { return layers().Meets(ShapeOf(a).layer, ShapeOf(b).layer); }

LayerMatrix& World2D::layers() {
  if (!layers_) layers_ = LoadAsset<LayerMatrix>("physics/Layers");
  if (!layers_) {
    Log::Error("Nothing collides, because the asset physics/Layers is missing");
    // The empty matrix stands in from here on, so the error is logged once.
    layers_ = CreateAsset<LayerMatrix>();
  }
  return *layers_;
}

// The default is a static body, unturned at the origin, which matches the pose a new BodyRecord
// starts with.
b2Body* World2D::CreateBody() {
  const b2BodyDef definition;
  return world_.CreateBody(&definition);
}

BodyRecord* World2D::RecordOf(const Transform* transform) const {
  const auto found = bodyOf_.find(transform);
  return found == bodyOf_.end() ? nullptr : found->second;
}

// The nearest body wins, starting with the collider's own transform. Without one, Attach makes the
// collider a wall.
BodyRecord* World2D::CarrierOf(const Collider2D& collider) const {
  for (const Transform* transform = collider.transform(); transform; transform = transform->parent()) {
    if (BodyRecord* record = RecordOf(transform)) return record;
  }
  return nullptr;
}

// Box2D frees a body's fixtures and joints with it, so the records let go of theirs first.
// `record` is destroyed by the erase from `bodies_` and must not be read after it.
void World2D::Drop(BodyRecord& record) {
  for (const auto& shape : shapes_) {
    if (shape->body == &record) shape->Detach();
  }
  for (JointRecord& joint : joints_) {
    if (joint.fitting.own == &record || joint.fitting.other == &record) joint.Release();
  }
  world_.DestroyBody(record.body);
  bodyOf_.erase(record.transform);
  std::erase_if(bodies_, [&](const auto& other) { return other.get() == &record; });
  anyIdle_ = true;
}

void World2D::DropDisabled() {
  // Runs backwards because Drop erases the entry from the list.
  for (size_t i = bodies_.size(); i-- > 0;) {
    if (!bodies_[i]->owner->activeAndEnabled()) Drop(*bodies_[i]);
  }
  for (const auto& shape : shapes_) {
    if (shape->live()) continue;
    shape->Detach();
    anyIdle_ = true;
  }
}

void World2D::CatchUp() {
  const bool rearranged = std::exchange(rearranged_, false);
  if (rearranged) SortParentsFirst();
  // Bodies come before shapes, whose frames are measured against their body's pose.
  for (const auto& record : bodies_) record->FollowTransform();
  // Gathered anew each time, since Attach may destroy a wall that the old list points to.
  walls_.clear();
  for (const auto& shape : shapes_) {
    if (!shape->live()) continue;
    if (rearranged || !shape->body) Attach(*shape);
    if (shape->wall) {
      shape->wall->FollowTransform();
      walls_.push_back(shape->wall.get());
    }
    CatchUp(*shape);
  }
}

// Equal depths keep their order in the multimap. The records themselves do not move in memory, so
// pointers to them stay good.
void World2D::SortParentsFirst() {
  std::multimap<int, std::unique_ptr<BodyRecord>> byDepth;
  for (auto& record : std::exchange(bodies_, {})) byDepth.emplace(DepthOf(*record->transform), std::move(record));
  for (auto& [depth, record] : byDepth) bodies_.push_back(std::move(record));
}

void World2D::Attach(ShapeRecord& shape) {
  BodyRecord* carrier = CarrierOf(*shape.collider);
  if (carrier ? carrier == shape.body : shape.wall != nullptr) return;
  shape.Detach();
  if (!carrier)
    shape.wall = std::make_unique<BodyRecord>(BodyRecord{nullptr, shape.collider->transform(), CreateBody()});
  shape.body = carrier ? carrier : shape.wall.get();
  // Detach has removed the fixtures, so the shape must be built even if its frame looks the same.
  shape.collider->changed_ = true;
}

void World2D::CatchUp(ShapeRecord& shape) {
  Collider2D& collider = *shape.collider;
  const BodyRecord& body = *shape.body;
  // The new layer is stored before the refilter, which leads Box2D to ask ShouldCollide, and that
  // reads it from the record.
  if (const int layer = collider.object()->layer(); std::exchange(shape.layer, layer) != layer) {
    std::ranges::for_each(shape.fixtures, &b2Fixture::Refilter);
  }
  // A pending change stays marked and is taken up once the body has a usable placement.
  if (body.misplaced) return;

  const Transform& transform = *collider.transform();
  const bool isOnBody = &transform == body.transform;
  // A collider on the body's own transform depends on its scale alone, so moving costs nothing.
  // One on a child sees a new revision whenever the body moves, and its frame is then compared
  // below.
  const bool mayDiffer = isOnBody ? shape.reshapes != body.reshapes : shape.revision != transform.revision();
  if (!mayDiffer && !collider.changed_) return;
  shape.reshapes = body.reshapes;
  shape.revision = transform.revision();

  Frame frame = isOnBody ? body.frame : body.FrameOf(transform);
  frame.origin = frame.Apply(collider.offset());
  // The comparison is with the frame last built from, so slow changes add up until they force a
  // rebuild.
  if (!std::exchange(collider.changed_, false) && frame.Resembles(shape.frame)) return;
  shape.frame = frame;
  ShapeBuilder builder(frame);
  collider.Build(builder);
  shape.Fit(builder);
}

void World2D::ApplySettings(BodyRecord& record) {
  Body2D& owner = *record.owner;
  owner.changed_ = false;
  record.body->SetType(ToBox2D(owner.type_));
  record.body->SetFixedRotation(owner.freezeRotation_);
  record.body->SetBullet(owner.continuous_);
  // Box2D recomputes the mass when the type or the fixed rotation changes. Raising `retunes` has
  // the joints made again to suit.
  record.massStale = true;
  ++record.retunes;
}

void World2D::CatchUpJoints() {
  for (JointRecord& record : joints_) {
    Joint2D* joint = record.component;
    if (joint && (joint->breakForce <= 0.0f || joint->breakTorque <= 0.0f)) joint->setEnabled(false);
    if (!joint || !joint->activeAndEnabled()) {
      record.Release();
      continue;
    }
    if (std::exchange(joint->changed_, false)) {
      // Changed settings are measured afresh from the bodies' present poses.
      record.Release();
      record.rest.reset();
    }
    BodyRecord* own = RecordOf(joint->transform());
    BodyRecord* other = joint->connectedBody_ ? RecordOf(joint->connectedBody_->transform()) : nullptr;
    // A joint whose other body was destroyed or disabled is let go, and not tied to the ground as
    // one that names no body would be.
    const bool lacksOther = !other && joint->connectedBody_.id() != ObjectId{};
    if (!own || own == other || lacksOther) {
      record.Release();
    } else {
      record.Fit(*own, other, ground_);
    }
  }
  // Destroyed components are erased after the loop, when their Box2D joints have been released.
  std::erase_if(joints_, [](const JointRecord& record) { return !record.component; });
}

void World2D::BeforeSolve(BodyRecord& record, float seconds) {
  if (Body2D* owner = record.owner) {
    b2Body& body = *record.body;
    if (owner->changed_) ApplySettings(record);
    // For other types the mass stays marked as stale until the body becomes dynamic.
    if (record.massStale && owner->isDynamic()) record.ApplyMass(owner->mass_);
    body.SetGravityScale(owner->gravityScale_);
    body.SetLinearDamping(owner->drag_);
    body.SetAngularDamping(owner->angularDrag_);
    body.SetLinearVelocity(physics::ToBox2D(owner->velocity_));
    body.SetAngularVelocity(owner->freezeRotation_ ? 0.0f : owner->angularVelocity_ * kDegreesToRadians);
    // Forces are taken out as they are applied, so each counts for one step.
    body.ApplyForceToCenter(physics::ToBox2D(std::exchange(owner->force_, kZero2)), true);
    body.ApplyTorque(std::exchange(owner->torque_, 0.0f), true);
  }
  // Must come last, since the owner's velocity, which is zero for a gliding body, would otherwise
  // replace the glide's.
  if (record.glideSteps > 0) record.BeginGlide(seconds);
}

void World2D::AfterSolve(BodyRecord& record) {
  record.stepped = true;
  if (record.stepsSinceMove < std::numeric_limits<int>::max()) ++record.stepsSinceMove;
  // The transform already holds the goal of the glide. Writing back here would overwrite it with a
  // place along the way.
  if (record.glideSteps > 0) return record.EndGlide();
  Body2D* owner = record.owner;
  if (!owner || owner->type_ == BodyType::Static) return;
  owner->velocity_ = FromBox2D(record.body->GetLinearVelocity());
  owner->angularVelocity_ = record.body->GetAngularVelocity() * kRadiansToDegrees;
  // A kinematic body at rest is not written back, which leaves its transform to whoever moves it.
  if (owner->isDynamic() || owner->velocity_ != kZero2 || owner->angularVelocity_ != 0.0f) record.WriteTransform();
}

void World2D::ForgetIdleShapes() {
  if (!std::exchange(anyIdle_, false)) return;
  std::erase_if(shapes_, [this](const std::shared_ptr<ShapeRecord>& shape) {
    // A record that some touch still names stays known, so that its collider, enabled again, finds it and its
    // contacts rather than a second record of its own.
    if (shape->body || shape->live() || shape.use_count() > 1) return false;
    shapeOf_.erase(shape->collider);
    return true;
  });
}

}  // namespace platform::physics
