#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/internal/contact_tracker.h"

namespace platform::physics {

/// Keeps Box2D's world in step with the components. They only note their changes; the world catches up before a step
/// or a query, so whatever is switched off and on again in between has never been away.
///
/// No body sleeps: levels are small, and their gravity, sizes and walls keep changing under resting bodies.
class World2D : private b2ContactFilter {
 public:
  static World2D& Get();

  void Add(Body2D& body);
  void Add(Collider2D& collider);
  void Add(Joint2D& joint);
  void Remove(Body2D& body);
  void Remove(Collider2D& collider);
  /// Some collider may belong to another body now.
  void NoteRearranged() { rearranged_ = true; }

  void SetLayersMeet(int layer, int other, bool meet);
  void Step(float seconds);
  /// A radius of 0 asks about a point.
  Collider2D* Overlap(Vector2 center, float radius, int mask);
  std::optional<RayHit2D> Raycast(Vector2 from, Vector2 to, int mask);

  Vector2 gravity{0.0f, -9.81f};
  bool simulating = true;

 private:
  World2D();
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  LayerMatrix& layers();
  b2Body* CreateBody();
  BodyRecord* RecordOf(const Transform* transform) const;
  BodyRecord* CarrierOf(const Collider2D& collider) const;
  void Drop(BodyRecord& record);

  void DropDisabled();
  void CatchUp();
  void SortParentsFirst();
  void Attach(ShapeRecord& shape);
  void CatchUp(ShapeRecord& shape);
  void ApplySettings(BodyRecord& record);
  void CatchUpJoints();
  void BeforeSolve(BodyRecord& record, float seconds);
  void AfterSolve(BodyRecord& record);
  void ForgetIdleShapes();

  b2World world_{b2Vec2_zero};
  b2Body* ground_;
  ContactTracker contacts_;
  std::shared_ptr<LayerMatrix> layers_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::shared_ptr<ShapeRecord>> shapes_;
  std::vector<JointRecord> joints_;
  /// The records of the shapes that are walls in this step.
  std::vector<BodyRecord*> walls_;
  std::unordered_map<const Transform*, BodyRecord*> bodyOf_;
  std::unordered_map<const Collider2D*, ShapeRecord*> shapeOf_;
  uint32_t serials_ = 0;
  bool rearranged_ = false;
  bool anyIdle_ = false;
  bool stepping_ = false;
};

}  // namespace platform::physics
