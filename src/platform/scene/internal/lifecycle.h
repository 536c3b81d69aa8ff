#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

/// Makes, wakes, steps and destroys objects: the one place that calls components' hooks.
class Lifecycle {
 public:
  enum class Kind { Live, Template };

  /// An object with a transform of that type, which is not active in the hierarchy until it is refreshed.
  static SceneObject* NewObject(std::string name, const TypeInfo& transformType, Transform* parent, Kind kind);
  /// A component that has had no hook yet.
  static Component* Attach(SceneObject& object, const TypeInfo& type);
  /// Copies trees, with the references among them, and runs no hook.
  static std::vector<SceneObject*> Copy(std::span<Transform* const> originals, Transform* parent);

  /// Brings the trees' activity in line with their flags and parents, with all the hooks that this takes.
  static void Refresh(std::span<SceneObject* const> trees);
  static void Refresh(SceneObject* tree) { Refresh({&tree, 1}); }
  /// Runs the creation, enable or disable hook that the component's state calls for.
  static void Refresh(Component& component);
  static void Reparent(Transform& transform, Transform* parent, Keep keep);
  static std::vector<Transform*>& Siblings(const Transform& transform);
  static void NoteTreeChange(Transform& transform);
  static bool& KeptAlive(const SceneMember& member);
  /// Differs from its last value whenever a component has joined or left any object, or an object has gone.
  static uint32_t componentChanges();

  static void DestroyLater(SceneMember& doomed, float seconds);
  static void DestroyTrees(const std::vector<Ref<SceneObject>>& trees);
  static void DestroyComponent(Component& component);
  /// Destroys every root that is not kept alive, or all of them.
  static void DestroyScene(bool keptAliveToo);
  /// Destroys what is due, and frees the memory of all that was destroyed.
  static void FinishDestruction();

  /// A direct load has replaced the scene: from now until it goes, its components get no hook and their routines
  /// stop. What is kept alive goes on.
  static void NoteSceneReplaced();
  /// Whether the component belongs to a scene that a direct load has replaced.
  static bool IsReplaced(const Component& component);

  static void RunFirstFrameHooks();
  static void RunHooks(TypeInfo::Hook hook);
  /// Calls every created component of an active object.
  static void Broadcast(const char* hookName, const std::function<void(Component&)>& call);

 private:
  static void UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed);
  static void Link(Transform& transform, Transform* parent);
  static void Unlink(Transform& transform);
  static void SayFarewell(Component& component);
  static void Bury(SceneMember& member);
};

/// Activates the scene that is due, if any.
void ChangeScene();
/// Whether a direct load waits for the next scene change.
bool DirectLoadIsDue();

}  // namespace platform
