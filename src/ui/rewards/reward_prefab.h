#pragma once

#include "framework/pools/pooled_behaviour.h"
#include "platform/physics/physics_3d.h"

namespace zeppit {

/// A pooled object that is picked by whatever runs into it.
class Pickable : public PooledBehaviour, public ContactListener3D {
 public:
  virtual void OnPicked() {}
  void OnTriggerEnter(Collider3D*) override { OnPicked(); }
  void OnCollisionEnter(Collider3D*) override { OnPicked(); }
};

/// The base of the coins, in the world and on the canvas.
class RewardPrefab : public Pickable {
 public:
  virtual void OnCollect(int index, Callback<> callback) {}
};

}  // namespace zeppit
