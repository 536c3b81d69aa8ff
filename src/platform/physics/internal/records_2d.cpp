/*
 * Keeps Box2D's bodies, fixtures and joints in line with the components and transforms they stand
 * for. A body's pose flows in through FollowTransform before the solve and out through
 * WriteTransform after it, while a body moved by its transform glides there between BeginGlide and
 * EndGlide. Fitting a shape marks its body's mass as stale, and ApplyMass then works it out from
 * the fixtures. Joints are fitted last, because they depend on the frames, poses and masses of
 * their bodies. Stored revisions and counters let unchanged things be skipped.
 */
#include "platform/physics/internal/records_2d.h"

#include "platform/physics/internal/checks.h"
#include "platform/scene/internal/lifecycle.h"

namespace platform::physics {

namespace {

// A faster move is a jump to a new place, which should fling nothing.
constexpr float kFastestGlide = 45.0f;
constexpr float kFastestTurn = 30.0f;
// After more steps than this without a move, the body is taken to have been at rest, and its next
// move is made in one step.
constexpr int kMostStepsInFrame = 6;

// The result lies within half a turn either way: 3.5 becomes 3.5 - 6.283 = -2.783.
float WrapAngle(float radians) { return std::remainder(radians, 2.0f * kPi); }

// Measures where the rotated x axis points once flattened onto the plane. The result holds no
// whole turns, so FollowTransform adds them back.
float TurnAboutZ(Quaternion rotation) {
  const Vector3 right = rotation * kRight;
  return std::atan2(right.y, right.x);
}

Quaternion RotationAboutZ(float radians) { return {std::cos(radians / 2.0f), 0.0f, 0.0f, std::sin(radians / 2.0f)}; }

Pose PoseOf(const b2Body& body) { return {FromBox2D(body.GetPosition()), body.GetAngle()}; }
void Place(b2Body& body, Pose pose) { body.SetTransform(ToBox2D(pose.position), pose.angle); }

bool IsUsable(const Matrix4& matrix) {
  return physics::IsUsable(Vector2(matrix[0])) && physics::IsUsable(Vector2(matrix[1])) &&
         physics::IsUsable(Vector2(matrix[3]));
}

// A kinematic body with a velocity of its own is moved by the solver, so its transform must not
// drive it as well.
bool MovesOnlyByTransform(const Body2D* body) {
  return !body || (body->isKinematic() && body->velocity() == kZero2 && body->angularVelocity() == 0.0f);
}

void ApplySurface(b2Fixture& fixture, const Collider2D& collider) {
  static const PhysicsMaterial kDefault;
  const PhysicsMaterial& surface = collider.material() ? *collider.material() : kDefault;
  // The comparison sends NaN to zero along with the negative values.
  fixture.SetFriction(surface.friction > 0.0f ? std::min(surface.friction, kLargestValue) : 0.0f);
  fixture.SetRestitution(surface.bounciness > 0.0f ? std::min(surface.bounciness, 1.0f) : 0.0f);
  // Slow hits are damped so that piles come to rest, but a perfect bounce must stay perfect.
  fixture.SetRestitutionThreshold(surface.bounciness >= 1.0f ? 0.0f : 1.0f);
}

// Rounding in a moving hierarchy must not count as a change, since a remade joint loses the
// impulses Box2D carries over from step to step.
bool SameFitting(const JointRecord::Fitting& a, const JointRecord::Fitting& b) {
  constexpr float kNoise = 2e-4f;
  return a.own == b.own && a.other == b.other && a.retunes == b.retunes &&
         Distance(a.ownAnchor, b.ownAnchor) < kNoise && Distance(a.otherAnchor, b.otherAnchor) < kNoise &&
         std::abs(a.angle - b.angle) < kNoise && std::abs(a.scale - b.scale) < kNoise;
}

template <class Definition>
Definition DefineJoint(const Joint2D& joint, const JointRecord::Fitting& fitting, b2Body* ground) {
  Definition definition;
  definition.bodyA = fitting.other ? fitting.other->body : ground;
  definition.bodyB = fitting.own->body;
  definition.localAnchorA = ToBox2D(fitting.otherAnchor);
  definition.localAnchorB = ToBox2D(fitting.ownAnchor);
  definition.collideConnected = joint.collideConnected;
  if constexpr (requires { definition.referenceAngle; }) {
    // Box2D's angles count whole turns.
    const float now = definition.bodyB->GetAngle() - definition.bodyA->GetAngle();
    // Picks the whole turn nearest to the bodies' present angles. With `now` at 6.5 and a wanted
    // angle of 0.1, the result is 6.383, so the joint corrects 0.117 radians and does not unwind a
    // full turn.
    definition.referenceAngle = now + WrapAngle(fitting.angle - now);
  }
  return definition;
}

/// The lesser and the greater of two limits.
std::optional<Vector2> Range(std::optional<Vector2> limits, float scale) {
  if (!limits || !physics::IsUsable(*limits)) return std::nullopt;
  return Vector2(std::min(limits->x, limits->y), std::max(limits->x, limits->y)) * scale;
}

b2Joint* MakeHinge(const HingeJoint2D& hinge, const JointRecord::Fitting& fitting, b2Body* ground) {
  auto definition = DefineJoint<b2RevoluteJointDef>(hinge, fitting, ground);
  // Box2D measures the limits from the reference angle, so zero is the angle the joint had at
  // rest.
  if (const auto range = Range(hinge.limits, kDegreesToRadians)) {
    definition.enableLimit = true;
    definition.lowerAngle = range->x;
    definition.upperAngle = range->y;
  }
  definition.enableMotor = hinge.motorTorque > 0.0f && Accept(hinge, "motor speed", hinge.motorSpeed);
  definition.motorSpeed = hinge.motorSpeed * kDegreesToRadians;
  definition.maxMotorTorque = hinge.motorTorque;
  return ground->GetWorld()->CreateJoint(&definition);
}

b2Joint* MakeSpring(const SpringJoint2D& spring, float length, const JointRecord::Fitting& fitting, b2Body* ground) {
  auto definition = DefineJoint<b2DistanceJointDef>(spring, fitting, ground);
  const Vector3 settings(spring.distance.value_or(length), spring.frequency, spring.dampingRatio);
  if (!Accept(spring, "spring", settings)) return nullptr;
  // Both a set distance and the rest length are in the parent's units: 2 under a parent scaled by
  // 1.5 becomes 3.
  definition.length = settings.x * fitting.scale;
  // The stiffness is worked out from the masses of both bodies, so these must be applied before
  // the joint is made. This is also why a change of `retunes` has the joint made again.
  b2LinearStiffness(definition.stiffness, definition.damping, spring.frequency, spring.dampingRatio, definition.bodyA,
                    definition.bodyB);
  return ground->GetWorld()->CreateJoint(&definition);
}

b2Joint* MakeSlider(const SliderJoint2D& slider, const JointRecord::Fitting& fitting, b2Body* ground) {
  auto definition = DefineJoint<b2PrismaticJointDef>(slider, fitting, ground);
  if (!Accept(slider, "axis", slider.axis)) return nullptr;
  // The axis is given in the own body's space, but Box2D wants it in body A's. With a reference
  // angle of a quarter turn, (1, 0) becomes (0, 1).
  definition.localAxisA = b2Mul(b2Rot(definition.referenceAngle), ToBox2D(Normalized(slider.axis)));
  if (const auto range = Range(slider.limits, fitting.scale)) {
    definition.enableLimit = true;
    definition.lowerTranslation = range->x;
    definition.upperTranslation = range->y;
  }
  return ground->GetWorld()->CreateJoint(&definition);
}

}  // namespace

// The pose is updated before the frame, which FrameOf measures against it. A changed scale raises
// `reshapes`, by which the world knows to rebuild the shapes on this body.
void BodyRecord::FollowTransform() {
  if (revision == transform->revision()) return;
  revision = transform->revision();
  // The flag remembers the last answer, so a placement that stays unusable is refused once and not
  // at every change. The former pose stays in force meanwhile.
  const bool wasMisplaced = std::exchange(misplaced, !IsUsable(transform->localToWorld()));
  if (misplaced) {
    if (!wasMisplaced) Refuse(*transform, "the placement");
    return;
  }

  const Pose before = pose;
  const Quaternion rotation = transform->rotation();
  const Vector3 position = transform->position();
  // Keeps the angle continuous across the half turn: from 3.1 to a measured -3.1 gives 3.183, a
  // turn of 0.083 and not one of 6.2.
  pose = {position, before.angle + WrapAngle(TurnAboutZ(rotation) - before.angle)};
  depth = position.z;
  // The rotation equals the turn about z times the tilt, and WriteTransform puts the two together
  // again in that order.
  tilt = RotationAboutZ(-pose.angle) * rotation;
  const Frame scale = FrameOf(*transform);
  const bool rescaled = !scale.Resembles(frame);
  if (rescaled) {
    frame = scale;
    ++reshapes;
    glideSteps = 0;
  }

  const float distance = Distance(pose.position, before.position);
  const float turn = std::abs(pose.angle - before.angle);
  // A change of depth or tilt alone moves nothing in the plane, and a glide under way runs on.
  if (distance < 1e-6f && turn < 1e-6f) return;

  // A frame's move is spread over as many steps as the frame before it held.
  const int steps = stepsSinceMove > kMostStepsInFrame ? 1 : std::max({stepsSinceMove, glideSteps, 1});
  const float seconds = Time::fixedStep() * static_cast<float>(steps);
  // A body that has not been stepped since it was added has no earlier place to glide from. Three
  // steps of 0.02 seconds allow 45 * 0.06 = 2.7 units; a longer move jumps.
  const bool glides = stepped && !rescaled && MovesOnlyByTransform(owner) && distance <= kFastestGlide * seconds &&
                      turn <= kFastestTurn * seconds;
  // A glide still under way goes on from where EndGlide left it, not from the pose it was heading
  // for.
  if (glides && glideSteps == 0) glideFrom = before;
  glideSteps = glides ? steps : 0;
  stepsSinceMove = 0;
  // The body stands at its goal at once, so that queries before the next step find it where its
  // transform is. BeginGlide takes it back for the solve.
  Place(*body, pose);
}

// Needs `glideSteps` above zero, as it divides by it. The owner is asked again because its type or
// velocity may have changed since the transform was followed.
void BodyRecord::BeginGlide(float seconds) {
  if (!MovesOnlyByTransform(owner)) {
    glideSteps = 0;
    return;
  }
  // What is left of the way is spread over the steps that are left: 0.9 units in three steps of
  // 0.02 seconds gives 15 units a second, or 0.3 a step.
  const float rate = 1.0f / (seconds * static_cast<float>(glideSteps));
  // A wall's body is created static, and Box2D does not move static bodies.
  body->SetType(b2_kinematicBody);
  Place(*body, glideFrom);
  body->SetLinearVelocity(ToBox2D((pose.position - glideFrom.position) * rate));
  body->SetAngularVelocity((pose.angle - glideFrom.angle) * rate);
}

void BodyRecord::EndGlide() {
  --glideSteps;
  // The place the solver reached is where the next part of the glide starts, so it must be read
  // before the body is put back at its goal.
  glideFrom = PoseOf(*body);
  body->SetLinearVelocity(b2Vec2_zero);
  body->SetAngularVelocity(0.0f);
  Place(*body, pose);
}

void BodyRecord::WriteTransform() {
  const Pose before = std::exchange(pose, PoseOf(*body));
  // A body that does not turn, as a balloon, is spared the rotation's sums, unless a body above it has moved it. The
  // depth was read when the transform was last followed, and moves in the plane leave it as it is.
  const bool rewrite = misplaced || transform->revision() != revision;
  if (rewrite || pose.position != before.position) {
    transform->setPosition(ToVector3(pose.position, misplaced ? 0.0f : depth));
  }
  if (rewrite || pose.angle != before.angle) transform->setRotation(RotationAboutZ(pose.angle) * tilt);
  // Takes note of its own writes, which FollowTransform would otherwise read as a move from
  // outside.
  revision = transform->revision();
}

// Spreads the given mass evenly over the area of the solid fixtures. Box2D recomputes a body's
// mass from its fixtures when one is destroyed or the type changes, and these have no density, so
// the mass has to be set again after that.
void BodyRecord::ApplyMass(float mass) {
  massStale = false;
  b2MassData total{0.0f, b2Vec2_zero, 0.0f};
  for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    // With a density of one the mass is the area, and the inertia is taken about the body's
    // origin, so the parts can simply be added.
    fixture->GetShape()->ComputeMass(&part, 1.0f);
    total.mass += part.mass;
    total.center += part.mass * part.center;
    total.I += part.I;
  }
  const bool solid = total.mass > 0.0f;
  const b2Vec2 center = solid ? (1.0f / total.mass) * total.center : b2Vec2_zero;
  const float offCenter = center.LengthSquared();
  // The inertia about the center for each unit of mass, kept above zero because Box2D asserts that
  // it is. A circle of radius 1 at (2, 0) has 4.5 - 4 = 0.5, and with a mass of 3 its inertia
  // about the origin is 3 * 4.5 = 13.5. Without solid fixtures the spread is one.
  const float spread = solid ? std::max(total.I / total.mass - offCenter, 1e-4f * (1.0f + offCenter)) : 1.0f;
  const b2MassData data{mass, center, mass * (spread + offCenter)};
  body->SetMassData(&data);
}

// Undoes the body's turn and position but no scale, because a Box2D body has none. The scale
// therefore stays in the axes and ends up in the shapes.
Frame BodyRecord::FrameOf(const Transform& other) const {
  const Matrix4& matrix = other.localToWorld();
  const b2Rot turn(pose.angle);
  const auto unturn = [&](Vector2 v) { return FromBox2D(b2MulT(turn, ToBox2D(v))); };
  return {unturn(matrix[0]), unturn(matrix[1]), unturn(Vector2(matrix[3]) - pose.position)};
}

void ShapeRecord::Fit(const ShapeBuilder& shapes) {
  b2Body& host = *body->body;
  body->massStale = true;
  const bool staysOneCircle = shapes.polygons.empty() && shapes.circles.size() == 1 && fixtures.size() == 1 &&
                              fixtures[0]->GetType() == b2Shape::e_circle &&
                              fixtures[0]->IsSensor() == collider->isTrigger();
  if (staysOneCircle) {
    // Changed in place, a growing balloon keeps the pressure on its contacts.
    *static_cast<b2CircleShape*>(fixtures[0]->GetShape()) = shapes.circles[0];
    // Setting the same transform again makes Box2D refresh the fixture's bounding box, which it
    // does not do by itself when a shape is changed in place.
    Place(host, PoseOf(host));
  } else {
    for (b2Fixture* fixture : std::exchange(fixtures, {})) host.DestroyFixture(fixture);
    const auto add = [&](const b2Shape& shape) {
      b2FixtureDef definition;
      definition.shape = &shape;
      definition.isSensor = collider->isTrigger();
      // ShapeOf reads this back as a plain pointer, so the record must outlive its fixtures.
      definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
      fixtures.push_back(host.CreateFixture(&definition));
    };
    std::ranges::for_each(shapes.polygons, add);
    std::ranges::for_each(shapes.circles, add);
  }
  for (b2Fixture* fixture : fixtures) ApplySurface(*fixture, *collider);
  // Reports a shape that left no fixtures once, and again only after one has fitted in between.
  if (!std::exchange(refused, fixtures.empty()) && refused) Refuse(*collider, "the shape");
}

// The fixtures go before the wall, since destroying its body would free them as well. With `body`
// empty, the world attaches a live collider anew when it next catches up.
void ShapeRecord::Detach() {
  if (!body) return;
  for (b2Fixture* fixture : std::exchange(fixtures, {})) body->body->DestroyFixture(fixture);
  body->massStale = true;
  // A later record could lie at the same address, so the address alone must not vouch for the old
  // list.
  listenersBody = nullptr;
  if (wall) wall->body->GetWorld()->DestroyBody(wall->body);
  wall.reset();
  body = nullptr;
}

void ShapeRecord::RefreshListeners() {
  // Most steps, no component has come or gone anywhere, and the list stands without a look at either object.
  const uint32_t changes = Lifecycle::componentChanges();
  if (body && body == listenersBody && changes == listenersChanges) return;
  const SceneObject* own = collider->object();
  const SceneObject* carrier = body ? body->transform->object() : own;
  const auto newest = [](const SceneObject* object) {
    return uint64_t{std::hash<ObjectId>{}(object->componentList().back()->id())};
  };
  // The counts alone would miss one component replaced by another, so the newest one's id is
  // compared too.
  const std::array<uint64_t, 4> key{own->componentList().size(), newest(own), carrier->componentList().size(),
                                    newest(carrier)};
  // A detached collider's last body is still owed the ends of its contacts.
  if (!body) return;
  listenersBody = body;
  listenersChanges = changes;
  if (key == listenersKey) return;
  listenersKey = key;
  listeners.clear();
  const auto collect = [this](const SceneObject* object) {
    for (Component* component : object->componentList()) {
      if (auto* listener = dynamic_cast<ContactListener2D*>(component)) listeners.push_back({component, listener});
    }
  };
  collect(own);
  // A collider on the body's own object would otherwise have its listeners told twice.
  if (carrier != own) collect(carrier);
}

// The holder is the other body, else the parent, else the world. The rest state is measured once
// in the holder's space and kept, so the joint pulls back to it however the bodies have moved
// since.
void JointRecord::Fit(BodyRecord& own, BodyRecord* other, b2Body* ground) {
  const Transform* parent = own.transform->parent();
  const Transform* holder = other ? other->transform : parent;
  const float holderAngle = other ? other->pose.angle : parent ? TurnAboutZ(parent->rotation()) : 0.0f;
  const float scale = parent ? Length(Vector3(parent->localToWorld()[0])) : 1.0f;
  const auto toWorld = [holder](Vector2 point) {
    return holder ? Vector2(holder->TransformPoint(ToVector3(point))) : point;
  };
  if (!rest) {
    const Vector3 anchor = own.transform->TransformPoint(ToVector3(component->anchor));
    const Vector2 held = component->connectedAnchor.value_or(holder ? holder->InverseTransformPoint(anchor) : anchor);
    // Dividing by the scale lets a section be resized later without straining its springs.
    rest = Rest{held, own.pose.angle - holderAngle, Distance(Vector2(anchor), toWorld(held)) / scale};
  }

  // With no mass on either side, Box2D's joints divide by zero.
  if (!own.owner->isDynamic() && !(other && other->owner->isDynamic())) return Release();

  // The ground stands unturned at the world's origin, so without another body the anchor and angle
  // are given in world terms. When the parent moves they change, and the joint is made again at
  // the new place.
  const Fitting wanted{
      .own = &own,
      .other = other,
      .ownAnchor = own.frame.Apply(component->anchor),
      .otherAnchor = other ? other->frame.Apply(rest->connectedAnchor) : toWorld(rest->connectedAnchor),
      .angle = rest->angle + (other ? 0.0f : holderAngle),
      .scale = scale,
      .retunes = own.retunes + (other ? other->retunes : 0)};
  if (joint && SameFitting(wanted, fitting)) return;
  Release();
  fitting = wanted;
  if (Accept(*component, "anchor", Vector3(wanted.ownAnchor, wanted.angle)) &&
      Accept(*component, "connected anchor", Vector3(wanted.otherAnchor, scale))) {
    if (const auto hinge = component.As<HingeJoint2D>()) joint = MakeHinge(*hinge, fitting, ground);
    if (const auto spring = component.As<SpringJoint2D>()) joint = MakeSpring(*spring, rest->length, fitting, ground);
    if (const auto slider = component.As<SliderJoint2D>()) joint = MakeSlider(*slider, fitting, ground);
  }
  // A component whose joint could not be made is switched off, so that it is not tried at every
  // step.
  if (!joint) component->setEnabled(false);
}

// Must run before either body is destroyed, because Box2D destroys a body's joints with it and
// `joint` would be left dangling.
void JointRecord::Release() {
  if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
  joint = nullptr;
}

bool JointRecord::Overloaded(float seconds) const {
  // Box2D stores impulses, which the inverse of the step turns into forces: an impulse of 0.4 over
  // 0.02 seconds is a force of 20.
  return joint && (joint->GetReactionForce(1.0f / seconds).Length() > component->breakForce ||
                   std::abs(joint->GetReactionTorque(1.0f / seconds)) > component->breakTorque);
}

}  // namespace platform::physics
