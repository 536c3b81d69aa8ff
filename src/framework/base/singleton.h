/*
 * Gives a component type one shared instance on demand. Instance returns the remembered one, else
 * adopts one found in the scenes, else creates one on a new object. Destroying an instance sets a
 * flag that makes later calls return null. Both statics belong to the template, so each T has its
 * own pair.
 */
#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// A component of which there is one, made on first use and kept across scenes. Once destroyed, it is not made again.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    // Tested first, so that code running during shutdown cannot bring a new object to life.
    if (applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeOf<T>().name);
      return nullptr;
    }
    if (!_instance) FindOrCreate();
    return _instance;
  }

 protected:
  // An override in a subclass has to call this one, or a later Instance call could create the
  // component again.
  void WhenDestroyed() override { applicationIsQuitting = true; }

 private:
  static void FindOrCreate() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    if (found.empty()) return Create();
    // With several candidates the first is used and the others are left in place; the error is
    // only logged.
    _instance = found.front();
    if (found.size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    } else {
      Log::Info("[Singleton] Using instance already created: {}", _instance->name());
    }
  }

  static void Create() {
    const std::string& typeName = TypeOf<T>().name;
    const Ref<SceneObject> holder = SceneObject::Create("~" + typeName);
    KeepAlive(holder);
    _instance = holder->AddComponent<T>();
    Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
              typeName, holder->name());
  }

  static inline Ref<T> _instance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace zeppit
