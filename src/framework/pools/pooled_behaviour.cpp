/*
 * Gives each template its own pool and lets instances find the way back to it. InitPool runs on
 * the template, makes the pool and warms it up, at once or spread over frames; instances then go
 * out through the pool and come back through ReturnToPool. DespawnAll sends back those that are
 * active.
 */
#include "framework/pools/pooled_behaviour.h"

#include "framework/base/static_coroutine.h"
#include "platform/scene/loop.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(PooledBehaviour);

void PooledBehaviour::Describe(Type<PooledBehaviour>& type) {
  type.Base<TemplateBehaviour>()
      .Field("prepoolTotal", &PooledBehaviour::prepoolTotal)
      .Field("frameBetweenSpawn", &PooledBehaviour::frameBetweenSpawn)
      .Field("numOfInstanceWithNoWait", &PooledBehaviour::numOfInstanceWithNoWait);
  type.Operation("ReturnToPool", &PooledBehaviour::ReturnToPool).Operation("DespawnAll", &PooledBehaviour::DespawnAll);
}

void PooledBehaviour::InitPool(Transform* poolParent) {
  if (poolInstanceForPrefab) return;
  poolInstanceForPrefab = ObjectPool::GetPool(this, poolParent);
  if (prepoolTotal > 0 && frameBetweenSpawn > 0) {
    StaticCoroutine::DoCoroutine(WarmUpOverFrames());
  } else {
    // No wait can be reached on this path, so a single step runs the whole warm-up.
    WarmUp().Step();
  }
  ObjectPool* pool = poolInstanceForPrefab;
  Scenes::unloaded().Subscribe(pool, [pool](int) { pool->Prune(); });
}

Routine PooledBehaviour::WarmUp() {
  // Instances are held until the end, because one returned early would be handed out again instead
  // of a new one being made.
  std::vector<std::pair<Ref<PooledBehaviour>, int>> made;
  // Warm-ups share one host, and the first to end stops the rest: what they have made must go back all the same. An
  // instance that was despawned and handed out again meanwhile is no longer this one's to return.
  const Finally returnAll([&made] {
    if (Loop::isQuitting()) return;
    for (const auto& [instance, handOut] : made) {
      if (instance && instance->timesSpawned == handOut && !instance->isAvailable) instance->ReturnToPool();
    }
  });
  // Lets the loop notice after a wait that the template has been destroyed.
  const Ref<PooledBehaviour> self = this;
  for (int i = 0; self && poolInstanceForPrefab && i < prepoolTotal; ++i) {
    const Ref<PooledBehaviour> instance = poolInstanceForPrefab->GetObject();
    made.emplace_back(instance, instance->timesSpawned);
    // The wait follows the making: with numOfInstanceWithNoWait at 2, i = 3 is the first to wait,
    // so four instances come in the first go.
    if (frameBetweenSpawn > 0 && i > numOfInstanceWithNoWait) co_await Frames(frameBetweenSpawn);
  }
}

Routine PooledBehaviour::WarmUpOverFrames() {
  co_await WarmUp();
  co_await NextFrame();
}

std::vector<Ref<PooledBehaviour>> PooledBehaviour::GetAllObjects() const {
  return poolInstanceForPrefab ? poolInstanceForPrefab->allObjects : std::vector<Ref<PooledBehaviour>>{};
}

void PooledBehaviour::DespawnAll() {
  if (!poolInstanceForPrefab) return;
  poolInstanceForPrefab->Prune();
  poolInstanceForPrefab->allObjectCount = static_cast<int>(poolInstanceForPrefab->allObjects.size());
  // A copy is walked, so hooks that create or prune instances cannot disturb the loop.
  for (const Ref<PooledBehaviour>& instance : GetAllObjects()) {
    if (instance && instance->object()->activeSelf()) instance->ReturnToPool();
  }
}

void PooledBehaviour::ReturnToPool() {
  if (Pool) {
    Pool->AddObject(this);
  } else {
    Destroy(object());
  }
}

}  // namespace zeppit
