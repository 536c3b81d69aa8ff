#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/type.h"
#include "platform/routines/routine.h"
#include "platform/scene/object.h"

namespace platform {

class Component;
class RectTransform;
class SceneObject;
class Transform;

/// Whether a search also finds what is inactive.
enum class Inactive : bool { Skip, Include };

/// What a search gives: a `Ref` for a component class, a plain pointer for an interface.
template <class T>
using Found = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T*>;

namespace detail {

enum class Reach { Self, Children, Parents, Everywhere };
/// Calls `visit` with each component in reach, in a stable order, until it answers true.
void VisitComponents(const SceneObject* from, Reach reach, Inactive inactive, bool (*visit)(Component*, void*),
                     void* result);
Component* AddComponent(SceneObject* object, const TypeInfo& type);

template <class T>
Found<T> FindFirst(const SceneObject* from, Reach reach, Inactive inactive) {
  T* first = nullptr;
  const auto visit = [](auto* component, void* result) {
    return (*static_cast<T**>(result) = dynamic_cast<T*>(component)) != nullptr;
  };
  VisitComponents(from, reach, inactive, visit, &first);
  return first;
}

template <class T>
std::vector<Found<T>> FindEach(const SceneObject* from, Reach reach, Inactive inactive) {
  std::vector<Found<T>> all;
  const auto visit = [](auto* component, void* result) {
    if (T* match = dynamic_cast<T*>(component)) static_cast<std::vector<Found<T>>*>(result)->push_back(match);
    return false;
  };
  VisitComponents(from, reach, inactive, visit, &all);
  return all;
}

}  // namespace detail

/// What a scene object and each of its components can both be asked.
class SceneMember : public Object {
 public:
  /// Never null.
  SceneObject* object() const { return object_; }
  /// Never null.
  Transform* transform() const;
  /// Empty for an object that is no part of an interface.
  Ref<RectTransform> rectTransform() const;
  /// The object's name.
  const std::string& name() const;

  template <class T>
  Found<T> GetComponent() const {
    return detail::FindFirst<T>(object_, detail::Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Found<T>> GetComponents() const {
    return detail::FindEach<T>(object_, detail::Reach::Self, Inactive::Include);
  }
  /// Depth first, this object included.
  template <class T>
  Found<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindFirst<T>(object_, detail::Reach::Children, inactive);
  }
  template <class T>
  std::vector<Found<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindEach<T>(object_, detail::Reach::Children, inactive);
  }
  /// Nearest first, this object included.
  template <class T>
  Found<T> GetInParents(Inactive inactive = Inactive::Skip) const {
    return detail::FindFirst<T>(object_, detail::Reach::Parents, inactive);
  }
  template <class T>
  std::vector<Found<T>> GetAllInParents(Inactive inactive = Inactive::Skip) const {
    return detail::FindEach<T>(object_, detail::Reach::Parents, inactive);
  }

  /// On an active object the new component's creation and enable hooks run before this returns.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(detail::AddComponent(object_, TypeOf<T>()));
  }
  /// Empty when no component type has that name.
  Ref<Component> AddComponent(std::string_view typeName);
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> present = GetComponent<T>();
    return present ? present : AddComponent<T>();
  }

 private:
  friend class Lifecycle;
  SceneObject* object_ = nullptr;
};

/// A behaviour of a scene object. Override the hooks that it needs, with any access; it pays only for those.
/// It may disable, deactivate or destroy itself inside any of them.
class Component : public SceneMember {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Its own switch.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// True between `WhenEnabled` and `WhenDisabled`.
  bool activeAndEnabled() const { return live_; }

  /// Runs `routine` at once, to its first wait. It ends when the object is deactivated or the component destroyed, but
  /// not when the component is disabled. On an inactive object nothing starts, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops its routines, but not its tasks.
  void StopAllRoutines();

  /// Once, when its object is first active, also if the component is disabled. To wait in it, start a routine or task.
  virtual void WhenCreated() {}
  /// Right after `WhenCreated`, and whenever it becomes active and enabled again.
  virtual void WhenEnabled() {}
  /// Once, before its first step of any kind, after the creation hooks of all that was made with it.
  virtual Routine BeforeFirstFrame() { return {}; }
  virtual void EachFrame() {}
  virtual void EachFixedStep() {}
  /// After routines and value animations.
  virtual void LateInFrame() {}
  virtual void WhenDisabled() {}
  /// Only if it was created. References to it and to the rest of its tree still hold.
  virtual void WhenDestroyed() {}
  /// The player leaves (true) or returns (false); also true before quitting.
  virtual void WhenPaused(bool paused) {}
  virtual void WhenQuitting() {}
  /// Its object or one above it has a new parent.
  virtual void WhenReparented() {}

 private:
  friend class Lifecycle;
  friend class Scheduler;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  /// Counts its enablings, so that the loop can tell a stale entry of its lists.
  uint32_t life_ = 0;
  uint32_t routines_ = 0;
};

}  // namespace platform
