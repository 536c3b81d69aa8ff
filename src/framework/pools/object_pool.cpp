/*
 * Hands out copies of one template and takes them back for reuse. GetObject prefers an instance
 * from availableObjects and creates one when none is left; AddObject puts it back there, while
 * allObjects keeps those in use as well. The isAvailable mark on an instance and its place in
 * availableObjects have to agree, since the mark is what stops a second return from listing it
 * twice.
 */
#include "framework/pools/object_pool.h"

#include "framework/pools/pooled_behaviour.h"

namespace zeppit {

REGISTER_TYPE(ObjectPool);

Ref<ObjectPool> ObjectPool::GetPool(PooledBehaviour* prefab, Transform* poolParent) {
  // Interface holders need a rect and keep their local layout under the parent; others keep their
  // place in the world.
  const bool inInterface = poolParent && poolParent->asRect();
  const std::string name = prefab->name() + " Pool";
  const Ref<SceneObject> holder = inInterface ? SceneObject::CreateRect(name) : SceneObject::Create(name);
  KeepAlive(holder);
  const Ref<ObjectPool> pool = holder->AddComponent<ObjectPool>();
  holder->transform()->SetParent(poolParent, inInterface ? Keep::Local : Keep::World);
  pool->prefab = prefab;
  return pool;
}

Ref<PooledBehaviour> ObjectPool::CreateInstance() {
  const Ref<PooledBehaviour> instance = Instantiate(prefab, transform());
  instance->Pool = this;
  allObjects.push_back(instance);
  ++allObjectCount;
  return instance;
}

Ref<PooledBehaviour> ObjectPool::GetObject() {
  Ref<PooledBehaviour> instance;
  // Destroyed instances may still be listed; they read as null and are dropped on the way to a
  // live one.
  while (!instance && !availableObjects.empty()) {
    instance = availableObjects.back();
    availableObjects.pop_back();
  }
  if (!instance) instance = CreateInstance();
  // Cleared before OnSpawned, so that an instance returning itself from that hook is taken back.
  instance->isAvailable = false;
  ++instance->timesSpawned;
  instance->object()->SetActive(true);
  instance->OnSpawned();
  return instance;
}

Ref<PooledBehaviour> ObjectPool::GetObject(Transform* parent, bool worldPositionStays) {
  const Ref<PooledBehaviour> instance = GetObject();
  instance->transform()->SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
  return instance;
}

Ref<PooledBehaviour> ObjectPool::GetObject(Vector3 position) {
  const Ref<PooledBehaviour> instance = GetObject();
  instance->transform()->setPosition(position);
  return instance;
}

Ref<PooledBehaviour> ObjectPool::GetObject(Quaternion rotation) {
  const Ref<PooledBehaviour> instance = GetObject();
  instance->transform()->setRotation(rotation);
  return instance;
}

Ref<PooledBehaviour> ObjectPool::GetObject(Vector3 position, Quaternion rotation) {
  const Ref<PooledBehaviour> instance = GetObject();
  instance->transform()->SetPositionAndRotation(position, rotation);
  return instance;
}

void ObjectPool::AddObject(PooledBehaviour* instance) {
  // Marked first, since its own hooks may try to return it again.
  const bool wasAvailable = std::exchange(instance->isAvailable, true);
  instance->object()->SetActive(false);
  if (wasAvailable) return;
  instance->transform()->SetParent(transform(), instance->rectTransform() ? Keep::Local : Keep::World);
  instance->OnDespawned();
  // Listed after OnDespawned, so a GetObject made in that hook cannot hand out this same instance.
  availableObjects.push_back(instance);
}

// Marked by hand, since AddObject is not involved; GetObject clears the mark again.
void ObjectPool::DOInstantiate() { availableObjects.emplace_back(CreateInstance())->isAvailable = true; }

void ObjectPool::Prune() {
  const auto destroyed = [](const Ref<PooledBehaviour>& instance) { return !instance; };
  std::erase_if(availableObjects, destroyed);
  std::erase_if(allObjects, destroyed);
}

}  // namespace zeppit
