/*
 * Finds components in the scene tree and connects components to their lifecycle and routines.
 * Searches share one untemplated walk, driven by a callback that ends it by answering true. Adding
 * or switching a component hands over to Lifecycle, and starting or stopping routines to
 * Scheduler.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/device/log.h"
#include "platform/routines/internal/scheduler.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

struct Search {
  bool On(const SceneObject& object) const {
    return std::ranges::any_of(object.componentList(),
                               [this](Component* component) { return visit(component, result); });
  }
  bool Below(const std::vector<Transform*>& branches) const {
    return std::ranges::any_of(branches, [this](const Transform* branch) {
      // A branch that is not admitted is cut off with all below it, so checking each object's own
      // switch is enough on the way down.
      return Admits(*branch->object()) && (On(*branch->object()) || Below(branch->childList()));
    });
  }
  bool Admits(const SceneObject& object) const { return inactive == Inactive::Include || object.activeSelf(); }

  Inactive inactive;
  bool (*visit)(Component*, void*);
  void* result;
};

}  // namespace

void detail::VisitComponents(const SceneObject* from, Reach reach, Inactive inactive, bool (*visit)(Component*, void*),
                             void* result) {
  const Search search{inactive, visit, result};
  if (reach == Reach::Everywhere) {
    search.Below(RootTransforms());
    return;
  }
  // The starting object is searched even if it is inactive and inactive ones are skipped.
  if (search.On(*from)) return;
  if (reach == Reach::Children) search.Below(from->transform()->childList());
  if (reach != Reach::Parents) return;
  for (const Transform* above = from->transform()->parent(); above; above = above->parent()) {
    // Unlike on the way down, an inactive parent is only passed over; the climb goes on above it.
    if (search.Admits(*above->object()) && search.On(*above->object())) return;
  }
}

Component* detail::AddComponent(SceneObject* object, const TypeInfo& type) {
  if (object->destroyed()) throw std::logic_error("a " + type.name + " was added to a destroyed object");
  if (type.IsA("Transform")) throw std::logic_error(object->path() + " has its transform already");
  Component* component = Lifecycle::Attach(*object, type);
  Lifecycle::Refresh(*component);
  return component;
}

// A component's routine ends when its object is deactivated; for another target, or null, it
// becomes a task, which does not.
void detail::StartBoundRoutine(Object* target, Routine routine) {
  if (auto* component = dynamic_cast<Component*>(target)) {
    component->StartRoutine(std::move(routine));
  } else {
    StartTask(target, std::move(routine));
  }
}

Ref<RectTransform> SceneMember::rectTransform() const { return transform()->asRect(); }

Ref<Component> SceneMember::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  return type && type->isComponent && type->construct ? detail::AddComponent(object_, *type) : nullptr;
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag is kept, as no hook may run ahead of WhenCreated.
  if (created_) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The WhileActive tie is what StopRoutines looks for, so tasks of the same owner are spared.
  if (object()->activeInHierarchy()) return Scheduler::Start(this, Scheduler::Tie::WhileActive, std::move(routine));
  Log::Warning("{} starts no routine, because {} is inactive", typeInfo()->name, object()->path());
  return {};
}

// A routine that calls this on its own component still runs to its next wait, and only then is its
// frame destroyed.
void Component::StopAllRoutines() { Scheduler::StopRoutines(*this); }

}  // namespace platform
