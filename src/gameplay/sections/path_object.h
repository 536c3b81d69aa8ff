#pragma once

#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/runtime.h"

namespace zeppit {

/// A hazard that pops the balloon being inflated. It stays where it is unless a `Path` carries it.
class PathObject : public Component, public ContactListener2D {
 public:
  static void Describe(Type<PathObject>& type);

  virtual void OnCreated();
  /// Makes it take part in play; one that a path carries must be `dynamic`.
  virtual void StartObject(bool dynamic);
  /// Shows the direction of travel.
  virtual void UpdateGFX(bool clockwise) {}
  virtual void DoUpdate(bool gameHasStarted) {}
  void OnContactBegin(const Contact2D& contact) override;
  virtual void OnLevelCompleted(int level, bool win, int score);
  /// Drops it off the screen, and destroys it five seconds later.
  virtual void Fall();

  Ref<Body2D> rigidbody;
  Ref<Transform> gfx;
  /// From its start until it falls.
  bool active = false;
  float distanceOnCurve = 0.0f;

 private:
  void WhenCreated() override { OnCreated(); }
};

/// A path object that spins the way it travels.
class Saw : public PathObject {
 public:
  static void Describe(Type<Saw>& type);

  void UpdateGFX(bool clockwise) override;
  void DoUpdate(bool gameHasStarted) override;

  /// It turns about 15 times this many degrees a second.
  float rotationSpeed = 10.0f;
};

}  // namespace zeppit
