#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class PooledBehaviour;

/// The instances of one template, on a holder object that outlives scenes. The last one returned is the first out.
class ObjectPool : public Component {
 public:
  /// Makes the holder under `poolParent`, which may be null.
  static Ref<ObjectPool> GetPool(PooledBehaviour* prefab, Transform* poolParent);

  /// An active instance whose `OnSpawned` has run. The other forms place it after that.
  Ref<PooledBehaviour> GetObject();
  Ref<PooledBehaviour> GetObject(Transform* parent, bool worldPositionStays);
  Ref<PooledBehaviour> GetObject(Vector3 position);
  Ref<PooledBehaviour> GetObject(Quaternion rotation);
  Ref<PooledBehaviour> GetObject(Vector3 position, Quaternion rotation);
  /// Takes an instance back; one that is already back is left alone.
  void AddObject(PooledBehaviour* instance);
  /// Adds one instance to those available, without running its hooks.
  void DOInstantiate();
  /// Forgets the instances that have been destroyed.
  void Prune();

  Ref<PooledBehaviour> prefab;
  std::vector<Ref<PooledBehaviour>> availableObjects;
  std::vector<Ref<PooledBehaviour>> allObjects;
  /// How many were created; `DespawnAll` takes the destroyed ones off.
  int allObjectCount = 0;

 private:
  Ref<PooledBehaviour> CreateInstance();
};

}  // namespace zeppit
