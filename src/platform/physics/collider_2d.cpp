/*
 * Keeps the measures of the 2D colliders and hands them to a ShapeBuilder as a circle, a box, a
 * capsule or convex pieces. Setters store a value as given, without a range check, and raise
 * changed_; Build reads whatever is stored when it is called. Enabling, destroying and reparenting
 * are passed on to the shared World2D.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/internal/convex_pieces.h"
#include "platform/physics/internal/world_2d.h"

namespace platform {

using physics::World2D;

REGISTER_TYPE(CircleCollider2D);
REGISTER_TYPE(BoxCollider2D);
REGISTER_TYPE(CapsuleCollider2D);
REGISTER_TYPE(PolygonCollider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
  type.WakesFirst()
      .Field("isTrigger", &Collider2D::isTrigger_)
      .Field("offset", &Collider2D::offset_)
      .Field("material", &Collider2D::material_);
}

void Collider2D::setTrigger(bool trigger) {
  // The exchange yields the old flag, so setting the same value again does not raise changed_.
  if (std::exchange(isTrigger_, trigger) != trigger) Changed();
}

void Collider2D::setOffset(Vector2 offset) {
  offset_ = offset;
  Changed();
}

void Collider2D::setMaterial(std::shared_ptr<PhysicsMaterial> material) {
  material_ = std::move(material);
  Changed();
}

void Collider2D::WhenEnabled() { World2D::Get().Add(*this); }
void Collider2D::WhenDestroyed() { World2D::Get().Remove(*this); }
void Collider2D::WhenReparented() { World2D::Get().NoteRearranged(); }

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  Changed();
}

void CircleCollider2D::Build(physics::ShapeBuilder& builder) const { builder.AddCircle(radius_); }

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vector2 size) {
  size_ = size;
  Changed();
}

void BoxCollider2D::Build(physics::ShapeBuilder& builder) const { builder.AddBox(size_); }

void CapsuleCollider2D::Describe(Type<CapsuleCollider2D>& type) {
  type.Base<Collider2D>().Field("size", &CapsuleCollider2D::size_);
}

void CapsuleCollider2D::setSize(Vector2 size) {
  size_ = size;
  Changed();
}

void CapsuleCollider2D::Build(physics::ShapeBuilder& builder) const { builder.AddCapsule(size_); }

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Base<Collider2D>().Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  // Build splits the outline only when this list is empty; pieces left here would keep the old
  // outline in use.
  convexPieces_.clear();
  Changed();
}

void PolygonCollider2D::Build(physics::ShapeBuilder& builder) const {
  // Split on the first Build after a change and kept, hence the mutable list. No piece may exceed
  // Box2D's vertex limit for one polygon; with its usual 8, a convex outline of 12 points needs at
  // least two pieces.
  if (convexPieces_.empty()) convexPieces_ = physics::ConvexPieces(points_, b2_maxPolygonVertices);
  for (const std::vector<Vector2>& piece : convexPieces_) builder.AddConvex(piece);
}

}  // namespace platform
