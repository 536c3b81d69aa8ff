// The base of the volumes that take away what falls into them.
#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/physics/physics_3d.h"

namespace zeppit {

/// A 3D trigger volume whose subclasses decide what becomes of what enters it. The object needs a trigger collider
/// and, unless what enters carries one, a kinematic body.
class DestroyerBase : public LHBehaviour, public ContactListener3D {
 public:
  static void Describe(Type<DestroyerBase>& type) { type.Base<LHBehaviour>(); }

  virtual void OnCreated() {}
  virtual void OnVolumeEntered(Collider3D* other) {}

 private:
  void WhenCreated() override { OnCreated(); }
  void OnTriggerEnter(Collider3D* other) override { OnVolumeEntered(other); }
};

}  // namespace zeppit
