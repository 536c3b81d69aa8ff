#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/pools/object_pool.h"

namespace zeppit {

/// The base of every poolable template. Ask the template for instances, and tell an instance to return.
///
///     coin->InitPool(transform());
///     Ref<Coin> spawned = coin->GetPooledInstance<Coin>(position);
class PooledBehaviour : public TemplateBehaviour {
 public:
  static void Describe(Type<PooledBehaviour>& type);

  /// Makes and warms the template's pool; only the first call of a run counts.
  void InitPool(Transform* poolParent);
  /// Takes the arguments of any `ObjectPool::GetObject`. Throws before `InitPool`, and when the instance is no `T`.
  template <class T, class... Placement>
  Ref<T> GetPooledInstance(const Placement&... placement) {
    PooledBehaviour* instance = poolInstanceForPrefab->GetObject(placement...);
    return instance ? &dynamic_cast<T&>(*instance) : nullptr;
  }
  std::vector<Ref<PooledBehaviour>> GetAllObjects() const;
  /// Returns every active instance of this template.
  void DespawnAll();

  /// An object that came from no pool is destroyed instead.
  virtual void ReturnToPool();
  /// Each time it is handed out, before it is placed; and each time it is taken back.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

  /// How many instances the warm-up makes.
  int prepoolTotal = 0;
  /// Frames between two of them; 0 makes them all at once.
  int frameBetweenSpawn = 0;
  /// How many more than the first are made before the waiting starts.
  int numOfInstanceWithNoWait = 0;
  /// On the template: its pool.
  Ref<ObjectPool> poolInstanceForPrefab;
  /// On an instance: the pool that made it.
  Ref<ObjectPool> Pool;

 private:
  friend class ObjectPool;
  Routine WarmUp();
  Routine WarmUpOverFrames();

  /// Tells one hand-out of an instance from the next.
  int timesSpawned = 0;
  /// It is in its pool, waiting to be handed out.
  bool isAvailable = false;
};

}  // namespace zeppit
