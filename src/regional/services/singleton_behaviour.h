#pragma once

#include <string>

#include "platform/runtime.h"

namespace zeppit {

/// A component of which there is one for the whole run, made on first use. `T` must be a registered type, and a
/// subclass that has its own WhenCreated or WhenDestroyed calls these too.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Ref<T> inst() {
    if (!instance_) {
      const std::string& type = TypeOf<T>().name;
      SceneObject::Create(type.starts_with("KZ.") ? type : "KZ." + type)->template AddComponent<T>();
    }
    return instance_;
  }
  /// The instance, without making one.
  static Ref<T> existing() { return instance_; }

 protected:
  void WhenCreated() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      KeepAlive(this);
    }
    for (const Ref<T>& other : FindComponents<T>()) {
      if (other && other != instance_) DestroyNow(other->object());
    }
  }
  void WhenDestroyed() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Ref<T> instance_;
};

namespace KZ {

/// A plain object of which there is one for the whole process, made on first use from any thread. `T` may keep its
/// constructor private by befriending this class.
template <class T>
class Singleton {
 public:
  static T& inst() {
    static T instance;
    return instance;
  }
};

}  // namespace KZ

}  // namespace zeppit
