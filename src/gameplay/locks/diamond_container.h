#pragma once

#include "platform/animation/tween.h"
#include "platform/physics/physics_3d.h"

namespace zeppit {

/// A pickup that flies away from whatever enters it. Enabling it again puts it back.
class DiamondContainer : public Component {
 public:
  static void Describe(Type<DiamondContainer>& type);

  void StartFlight(Collider3D* other);

  bool hasFlight = false;

 private:
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;

  Ref<Collider3D> col;
  /// What is seen, and where it rests.
  Ref<Transform> t;
  Ref<Transform> parent;
  Tween flightAnimation;
  bool alreadyAnimated = false;
};

/// Tells a diamond what enters the trigger of this object.
class DiamondCollisionListener : public Component, public ContactListener3D {
 public:
  static void Describe(Type<DiamondCollisionListener>& type);

 private:
  void OnTriggerEnter(Collider3D* other) override { diamondContainer->StartFlight(other); }

  Ref<DiamondContainer> diamondContainer;
};

}  // namespace zeppit
