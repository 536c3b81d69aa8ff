/*
 * Turns the references that content writes into objects, and offers helpers that check the shape
 * of a node. Resolve is the hub: a map becomes an unnamed asset, a text starting with ".", "~" or
 * "/" walks the scene tree step by step, and other text is looked up as content. A part after "#"
 * then picks a component, and PickWanted fits the result to the type the caller wants.
 */
#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/content/internal/builder.h"

namespace platform {
namespace {

/// The component that "Hinge" or "Hinge:2" names.
Object* PickByTypeName(Object& target, std::string_view choice, const Node& node) {
  const auto* object = dynamic_cast<SceneObject*>(&target);
  if (!object) node.Fail("only an object has components to choose from");
  const size_t colon = choice.rfind(':');
  // Counts down over the matches: "Hinge:2" passes the first hinge and returns the second. Without
  // a number the first match wins, and "Hinge:0" finds none.
  int skip = 1;
  if (colon != std::string_view::npos &&
      std::from_chars(choice.begin() + colon + 1, choice.end(), skip).ec == std::errc{}) {
    choice = choice.substr(0, colon);
  }
  std::vector<std::string> known;
  for (Component* component : object->componentList()) {
    if (component->typeInfo()->IsA(choice) && --skip == 0) return component;
    known.push_back(component->typeInfo()->name);
  }
  node.FailUnknown("such component on " + object->name() + ":", choice, known);
}

Transform* StepTo(const Transform& from, std::string_view step, const Node& node) {
  // An empty step stays in place, so the slash that opens "/Door" and doubled slashes do no harm.
  if (step == "." || step.empty()) return from.transform();
  if (step == "..") {
    if (!from.parent()) node.Fail(fmt::format("\"{}\" leaves the template", node.text));
    return from.parent();
  }
  if (const Ref<Transform> child = from.Find(step)) return child;
  std::vector<std::string> known;
  for (const Transform* child : from.childList()) known.push_back(child->name());
  node.FailUnknown("child of " + from.name() + " named", step, known);
}

}  // namespace

std::vector<std::string> KeysOf(const Node& map) {
  std::vector<std::string> keys;
  for (const Node& member : map.AsMap()) keys.push_back(member.key);
  return keys;
}

// Refuses keys outside the list but does not demand that the listed ones be present. A null map
// passes.
void RequireKeys(const Node& map, std::initializer_list<std::string_view> keys) {
  for (const Node& member : map.AsMap()) {
    if (std::ranges::find(keys, member.key) == keys.end())
      member.FailUnknown("key", member.key, {keys.begin(), keys.end()});
  }
}

TypedEntry::TypedEntry(const Node& node) {
  if (!node.isScalar() && !(node.isMap() && node.items.size() == 1)) node.Fail("write `Type` or `Type: {fields}` here");
  // Points into the node, which must therefore outlive this entry. In the map form the member's
  // key is the type and its value holds the fields.
  fields = node.isMap() ? &node.items.front() : nullptr;
  std::string_view name = fields ? fields->key : node.text;
  alwaysAdds = name.starts_with('+');
  if (alwaysAdds) name.remove_prefix(1);
  type = TypeInfo::Find(name);
  if (!type) node.FailUnknown("type", name, TypeInfo::Names());
  if (!type->construct) node.Fail(type->name + " cannot be made; name a class that derives from it");
}

Object* PickWanted(Object* target, const Wanted& wanted) {
  if (!target || wanted.matches(target)) return target;
  const auto* object = dynamic_cast<SceneObject*>(target);
  if (!object) return nullptr;
  // Whoever takes any component at all hardly means the transform.
  const auto& components = object->componentList();
  // The first component is the transform, so the search starts at the second and needs a list that
  // is not empty. Asking for any component of an object with a transform and a hinge gives the
  // hinge.
  const auto found = std::find_if(components.begin() + 1, components.end(), wanted.matches);
  if (found != components.end()) return *found;
  return wanted.matches(object->transform()) ? object->transform() : nullptr;
}

SceneObject* ContentReader::FindInTree(std::string_view path, const Node& node) const {
  const SceneObject* start = holder_;
  if (path.starts_with('/')) {
    start = scene_;
  } else if (path.starts_with('~')) {
    // Walks outwards to the scope of the file that wrote the node, so "~" means that file's root.
    // Files compare by pointer, which works because a file has one pointer for the run.
    const Scope* scope = scope_;
    while (scope && scope->file != node.file) scope = scope->outer;
    start = scope ? scope->root : nullptr;
    path.remove_prefix(1);
  }
  if (!start) node.Fail(fmt::format("\"{}\" has nothing to start from here", node.text));

  const Transform* at = start->transform();
  while (!path.empty()) {
    const size_t end = std::min(path.find('/'), path.size());
    at = StepTo(*at, path.substr(0, end), node);
    // The last step has no slash after it, so the cut is capped at what is left.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return at->object();
}

Object* ContentReader::Resolve(const Node& node, const Wanted& wanted) {
  if (node.isNull()) return nullptr;
  Object* target = nullptr;
  if (node.isMap()) {
    target = BuildUnnamedAsset(node);
  } else {
    const size_t hash = node.AsText().find('#');
    const std::string path = node.text.substr(0, hash);
    target = path.find_first_of(".~/") == 0 ? FindInTree(path, node) : FindContent(path, wanted, Asker::Content);
    if (!target) node.FailUnknown(detail::NameOfType(*wanted.type) + " at", path, ContentPaths());
    // "./Door#Hinge:2" arrives here with Door as the target and passes on "Hinge:2".
    if (hash != std::string::npos) target = PickByTypeName(*target, std::string_view(node.text).substr(hash + 1), node);
  }
  Object* picked = PickWanted(target, wanted);
  if (!picked) node.Fail(fmt::format("\"{}\" is no {} and has none", node.text, detail::NameOfType(*wanted.type)));
  return picked;
}

}  // namespace platform
