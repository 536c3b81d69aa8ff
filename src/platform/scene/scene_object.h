#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

/// A named thing in a scene, or in a template: a transform, and the components that say what it does.
class SceneObject final : public SceneMember {
 public:
  static void Describe(Type<SceneObject>& type);

  /// A new, active, empty object at the local origin of `parent`, or of the world.
  static Ref<SceneObject> Create(std::string name, Transform* parent = nullptr);
  /// The same with a `RectTransform`.
  static Ref<SceneObject> CreateRect(std::string name, Transform* parent = nullptr);

  void setName(std::string name) { name_ = std::move(name); }
  /// "Canvas/Panel/Title", for messages.
  std::string path() const;

  /// Its own flag.
  bool activeSelf() const { return activeSelf_; }
  /// True when it and everything above it are active, and it is no template.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs the creation, enable or disable hooks of its tree at once.
  void SetActive(bool active);
  /// A template gets no hooks and no search finds it, but its components can be called and can hold state.
  bool isTemplate() const { return isTemplate_; }

  /// 0 to 31.
  int layer() const { return layer_; }
  void setLayer(int layer);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  /// The live list, the transform first, for walks that add and destroy nothing.
  const std::vector<Component*>& componentList() const { return components_; }

  /// Shares what must outlive the template it was made from, such as the assets written in that template: a copy
  /// shares it too, so it lasts as long as the last object made from the template.
  void shareKeep(std::shared_ptr<const void> keep) { keep_ = std::move(keep); }

 private:
  friend class Lifecycle;
  friend class SceneMember;
  SceneObject() = default;

  std::string name_;
  std::string tag_;
  std::vector<Component*> components_;
  std::shared_ptr<const void> keep_;
  Transform* transform_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool keptAlive_ = false;
  bool dying_ = false;
};

inline Transform* SceneMember::transform() const { return object_->transform_; }
inline const std::string& SceneMember::name() const { return object_->name_; }

/// The number of a layer of content/layers.yaml; −1 when there is none of that name.
int LayerByName(std::string_view name);
/// Empty for a layer without a name.
std::string LayerName(int layer);

/// Shows or hides an object, or the object of a component, with its tree, by its own active flag. Null is ignored.
void SetShown(const SceneMember* member, bool shown);

/// Destroys an object with its tree, or one component, at the end of the frame. Null is ignored.
void Destroy(SceneMember* doomed);
/// The same after some scaled seconds.
void Destroy(SceneMember* doomed, float seconds);
/// The same at once. Its memory lasts to the end of the frame, so the caller may be the one destroyed.
void DestroyNow(SceneMember* doomed);
/// Lets the root of its tree outlive scene changes.
void KeepAlive(const SceneMember* member);
bool IsKeptAlive(const SceneMember* member);

namespace detail {

struct Placement {
  Vector3 position;
  Quaternion rotation;
};
SceneMember* Instantiate(const SceneMember* original, Transform* parent, Keep keep, const Placement* placement);

}  // namespace detail

/// Copies a template or a live object, given as itself or as one of its components, and gives the copy of what it was
/// given. Described fields are copied, and references within the tree point into the copy. The copy keeps the
/// original's name and own active flag; if it is active, its creation and enable hooks run before this returns.
template <class T>
Ref<T> Instantiate(const T* original, Transform* parent = nullptr, Keep keep = Keep::Local) {
  return static_cast<T*>(detail::Instantiate(original, parent, keep, nullptr));
}
/// The same at a place in the world.
template <class T>
Ref<T> Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  const detail::Placement placement{position, rotation};
  return static_cast<T*>(detail::Instantiate(original, parent, Keep::Local, &placement));
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr, Keep keep = Keep::Local) {
  return Instantiate(&*original, parent, keep);
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  return Instantiate(&*original, position, rotation, parent);
}

/// The first such component anywhere, kept-alive objects included: roots oldest first, then depth first.
template <class T>
Found<T> FindComponent(Inactive inactive = Inactive::Skip) {
  return detail::FindFirst<T>(nullptr, detail::Reach::Everywhere, inactive);
}
template <class T>
std::vector<Found<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  return detail::FindEach<T>(nullptr, detail::Reach::Everywhere, inactive);
}
/// The first object of that name anywhere; "Panel/Title" also names its parent.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
/// The live list of roots, oldest first.
const std::vector<Transform*>& RootTransforms();
/// How many objects are alive, templates aside.
int LiveObjectCount();

}  // namespace platform
