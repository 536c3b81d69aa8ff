#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime.h"

namespace zeppit::fixed {

/// A pool of exactly `m_size` copies of one template, made when it is created. It never grows: once all are out,
/// `Get` gives none. Register an instance under a name of its own: `REGISTER_TYPE_AS("SplatPool", ObjectPool<Splat>)`.
template <class T>
class ObjectPool : public Component {
 public:
  static void Describe(Type<ObjectPool>& type) {
    type.Field("m_template", &ObjectPool::m_template).Field("m_size", &ObjectPool::m_size);
  }

  /// The copy last given back, still inactive: the caller activates it. None when every copy is out.
  Ref<T> Get() {
    if (m_freeList.empty()) return nullptr;
    const Ref<T> taken = m_freeList.back();
    m_freeList.pop_back();
    m_usedList.push_back(taken);
    return taken;
  }

  /// Takes a copy back under the pool, at its origin, and deactivates it.
  void ReturnObject(T* pooledObject) {
    const auto used = std::find_if(m_usedList.begin(), m_usedList.end(),
                                   [pooledObject](const Ref<T>& entry) { return entry.get() == pooledObject; });
    if (used == m_usedList.end()) return;
    m_usedList.erase(used);
    m_freeList.push_back(pooledObject);
    pooledObject->transform()->SetParent(transform(), Keep::Local);
    pooledObject->transform()->setLocalPosition(kZero);
    pooledObject->object()->SetActive(false);
  }

  Ref<T> m_template;
  int m_size = 0;
  /// Every copy is in exactly one of these.
  std::vector<Ref<T>> m_freeList;
  std::vector<Ref<T>> m_usedList;

 private:
  void WhenCreated() override {
    m_freeList.clear();
    m_usedList.clear();
    m_freeList.reserve(static_cast<size_t>(std::max(m_size, 0)));
    m_usedList.reserve(static_cast<size_t>(std::max(m_size, 0)));
    if (!m_template) return;
    for (int i = 0; i < m_size; ++i) {
      const Ref<T> copy = Instantiate(m_template, transform());
      copy->object()->SetActive(false);
      m_freeList.push_back(copy);
    }
  }
};

}  // namespace zeppit::fixed
