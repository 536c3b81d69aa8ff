/*
 * Makes, copies, shows, finds and destroys scene objects, and hands changes of the tree to
 * Lifecycle. Creation and copying share one order: build the object, give it its place, and call
 * Lifecycle::Refresh last, so that hooks meet a finished object. Searches walk the transforms that
 * FindComponents returns and map each back to its object. Layer names are looked up in layers.yaml
 * in both directions.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/content/library.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

constexpr int kLayerCount = 32;

const std::vector<Node>& LayerNames() { return Content::Parse("layers.yaml").AsMap(); }

Ref<SceneObject> CreateWith(const TypeInfo& transformType, std::string name, Transform* parent) {
  SceneObject* object = Lifecycle::NewObject(std::move(name), transformType, parent, Lifecycle::Kind::Live);
  Lifecycle::Refresh(object);
  return object;
}

// Matches from the end of the path upwards. For "Panel/Title" an object Title leaves "Panel/", the
// slash is cut, and the parent is tested against "Panel". Title does not match "SubTitle", because
// "Sub" is left without a slash. Once the path is used up, whatever lies above is not looked at.
bool IsAtPath(const Transform* transform, std::string_view path) {
  if (!transform || !path.ends_with(transform->name())) return false;
  path.remove_suffix(transform->name().size());
  return path.empty() || (path.ends_with('/') && IsAtPath(transform->parent(), path.substr(0, path.size() - 1)));
}

}  // namespace

REGISTER_TYPE(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) { type.Operation("SetActive", &SceneObject::SetActive); }

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
  return CreateWith(TypeOf<Transform>(), std::move(name), parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Transform* parent) {
  return CreateWith(TypeOf<RectTransform>(), std::move(name), parent);
}

std::string SceneObject::path() const {
  const Transform* parent = transform_->parent();
  return parent ? parent->object()->path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
  // Setting the same flag again runs no hooks.
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Lifecycle::NoteTreeChange(*transform_);
  Lifecycle::Refresh(this);
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
  layer_ = layer;
}

int LayerByName(std::string_view name) {
  const auto found = std::ranges::find(LayerNames(), name, &Node::key);
  return found == LayerNames().end() ? -1 : static_cast<int>(found->AsInteger(0, kLayerCount - 1));
}

std::string LayerName(int layer) {
  // Compares text, not numbers: layer 8 is looked for as "8".
  const auto found = std::ranges::find(LayerNames(), std::to_string(layer), &Node::text);
  return found == LayerNames().end() ? "" : found->key;
}

void SetShown(const SceneMember* member, bool shown) {
  if (member) member->object()->SetActive(shown);
}

void Destroy(SceneMember* doomed) { Destroy(doomed, 0.0f); }

void Destroy(SceneMember* doomed, float seconds) {
  if (doomed) Lifecycle::DestroyLater(*doomed, seconds);
}

void DestroyNow(SceneMember* doomed) {
  if (!doomed || doomed->destroyed()) return;
  // An object is its own object(); anything else is a component, which makes the cast below valid.
  if (doomed == doomed->object()) {
    Lifecycle::DestroyTrees({doomed->object()});
  } else {
    Lifecycle::DestroyComponent(*static_cast<Component*>(doomed));
  }
}

// Null is not accepted here or in IsKeptAlive, unlike in SetShown and Destroy.
void KeepAlive(const SceneMember* member) { Lifecycle::KeptAlive(*member) = true; }
bool IsKeptAlive(const SceneMember* member) { return Lifecycle::KeptAlive(*member); }

SceneMember* detail::Instantiate(const SceneMember* original, Transform* parent, Keep keep,
                                 const Placement* placement) {
  if (!original || original->destroyed()) throw std::logic_error("there is nothing to instantiate");
  Transform* const source = original->transform();
  const bool keepsWorld = keep == Keep::World;
  // With Keep::World the copy starts without a parent, so that the position, rotation and scale
  // set below are plain world values; SetParent then converts them for the new parent.
  SceneObject* copy = Lifecycle::Copy({&source, 1}, keepsWorld ? nullptr : parent).front();
  Transform& transform = *copy->transform();
  if (placement) transform.SetPositionAndRotation(placement->position, placement->rotation);

  // The copy lists its components in the original's order, so the same index finds the twin. When
  // the original is the object itself, the index goes unused. The twin is picked before Refresh,
  // as hooks may change the list.
  const auto& components = original->object()->componentList();
  const auto index = std::ranges::find(components, original) - components.begin();
  SceneMember* twin = original == original->object() ? static_cast<SceneMember*>(copy) : copy->componentList()[index];

  if (keepsWorld) {
    transform.SetPositionAndRotation(source->position(), source->rotation());
    transform.setLocalScale(source->worldScale());
    transform.SetParent(parent, Keep::World);
  }
  Lifecycle::Refresh(copy);
  return twin;
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
  for (const Ref<Transform>& transform : FindComponents<Transform>(inactive)) {
    if (IsAtPath(transform, name)) return transform->object();
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> tagged;
  for (const Ref<Transform>& transform : FindComponents<Transform>()) {
    if (transform->object()->tag() == tag) tagged.emplace_back(transform->object());
  }
  return tagged;
}

}  // namespace platform
