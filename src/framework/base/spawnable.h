/*
 * Places pooled copies of a template under this object, one for each entry of localPositions. The
 * pool is prepared on creation, the copies are spawned before the first frame, and either scene
 * reload operation returns them. The prefab must be set, since it is used without a test.
 */
#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/game/hooks.h"

namespace zeppit {

/// Lays instances of a pooled template `T` at authored places under its own object.
template <class T>
class Spawnable : public LHBehaviour {
 public:
  static void Describe(Type<Spawnable>& type) {
    // The type depends on T, so the template keyword is needed for Base to parse as a template.
    type.template Base<LHBehaviour>();
    type.Field("prefab", &Spawnable::prefab).Field("localPositions", &Spawnable::localPositions);
    type.Operation("SpawnAll", &Spawnable::SpawnAll).Operation("DespawnAll", &Spawnable::DespawnAll);
    type.Operation("MainSceneWillBeReloaded", &Spawnable::MainSceneWillBeReloaded);
    type.Operation("LHGameEvent_MainSceneWillBeReloaded", &Spawnable::LHGameEvent_MainSceneWillBeReloaded);
  }

  virtual void SpawnAll() {
    // Forgets the old references without returning the instances to the pool; DespawnAll does
    // that.
    spawnedList.clear();
    for (const Vector3& place : localPositions) spawnedList.push_back(Spawn(place));
  }

  virtual Ref<T> Spawn(Vector3 localPosition) {
    const Ref<T> spawned = prefab->template GetPooledInstance<T>();
    spawned->transform()->SetParent(transform(), Keep::World);
    // Must follow SetParent: keeping the world placement leaves an arbitrary local position, which
    // this line replaces. Rotation and scale stay as the parenting left them.
    spawned->transform()->setLocalPosition(localPosition);
    // Done last, so that an inactive instance does not show up at its previous place.
    spawned->object()->SetActive(true);
    return spawned;
  }

  /// Returns every instance of the template to its pool, also those of other spawners.
  virtual void DespawnAll() { prefab->DespawnAll(); }
  virtual void MainSceneWillBeReloaded() { DespawnAll(); }
  virtual void LHGameEvent_MainSceneWillBeReloaded() { DespawnAll(); }

  Ref<T> prefab;
  std::vector<Vector3> localPositions;
  std::vector<Ref<T>> spawnedList;

 protected:
  void WhenCreated() override {
    spawnedList.clear();
    // Has to happen before SpawnAll asks the pool for instances.
    prefab->InitPool(hooks().poolParent());
  }

  Routine BeforeFirstFrame() override {
    SpawnAll();
    // Makes this a coroutine that ends at once, as the Routine return type needs; nothing is
    // awaited.
    co_return;
  }
};

}  // namespace zeppit
