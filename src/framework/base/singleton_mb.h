#pragma once

#include <mutex>

#include "platform/runtime.h"

namespace zeppit {

/// A scene component of which one is expected: `Instance` finds the first active one of the loaded scenes and keeps
/// it. Unlike `Singleton`, it never makes one.
template <class T>
class SingletonMB : public Component {
 public:
  static Ref<T> Instance() {
    const std::lock_guard hold(_lock);
    if (!_instance) {
      const std::vector<Found<T>> found = FindComponents<T>();
      if (found.size() > 1)
        Log::Warning("There is more than one manager of this type in this scene : {}", TypeOf<T>().name);
      if (!found.empty()) _instance = found.front();
    }
    return _instance;
  }
  static void SetActive(bool active) {
    if (const Ref<T> instance = Instance()) instance->object()->SetActive(active);
  }

 protected:
  static bool isQuitting() { return _isQuitting; }
  void WhenQuitting() override { _isQuitting = true; }
  void WhenDestroyed() override { OnDestroySpecific(); }
  virtual void OnDestroySpecific() {}

 private:
  static inline Ref<T> _instance;
  static inline std::mutex _lock;
  static inline bool _isQuitting = false;
};

}  // namespace zeppit
