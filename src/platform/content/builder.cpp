/*
 * Turns template and scene files into trees of objects in two passes. The first walks the parsed
 * nodes, makes objects and components, applies names, layers and rectangles at once, and queues
 * the components' fields. The second, Finish, reads the queue when everything exists and then
 * destroys what was marked for removal. A template is applied to the same object before the keys
 * of the node that uses it, so the user's keys win. BuildTemplate and BuildScene run both passes
 * and, on a failure, destroy what their slot holds and pass the error on.
 */
#include "platform/content/internal/builder.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include <fmt/format.h>

#include "platform/content/library.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

/// A member that is there and not null, so that a parameter left empty sets nothing.
const Node* Given(const Node& map, std::string_view key) {
  const Node* member = map.Find(key);
  return member && !member->isNull() ? member : nullptr;
}

template <class T>
T ReadAs(const Node& node) {
  // Starts at zero, so that numbers which a short list leaves out are 0 and not garbage.
  T value{};
  ContentReader reader;
  Codec<T>::Read(value, node, reader);
  return value;
}

/// Lower left and upper right.
Vector4 ReadAnchors(const Node& node) {
  // Each entry is the lower left x and y, then the upper right x and y. An axis with two equal
  // numbers is pinned to a point, one with different numbers stretches: "fill-x" spans 0 to 1
  // across and stays at 0.5 in height. The map is never freed, so no destructor runs at exit.
  static const auto& kNamed = *new std::map<std::string, Vector4>{
      {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},    {"right", {1, 0.5, 1, 0.5}},
      {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},  {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
      {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}}};
  if (node.isList()) {
    const auto anchors = ReadAs<Vector4>(node);
    // Two numbers pin both corners to one point: [0.5, 1] becomes 0.5, 1, 0.5, 1.
    return node.items.size() == 2 ? Vector4(anchors.x, anchors.y, anchors.x, anchors.y) : anchors;
  }
  if (const auto found = kNamed.find(node.AsText()); found != kNamed.end()) return found->second;
  std::vector<std::string> known;
  for (const auto& [name, anchors] : kNamed) known.push_back(name);
  node.FailUnknown("anchor", node.text, known);
}

void ApplyRect(const Node& node, SceneObject& object) {
  RectTransform* rect = object.rectTransform();
  if (!rect) node.Fail(object.name() + " has no rectangle in its template");
  RequireKeys(node, {"anchor", "pivot", "pos", "size", "margin"});
  if (const Node* anchor = Given(node, "anchor")) {
    const Vector4 anchors = ReadAnchors(*anchor);
    rect->setAnchorMin({anchors.x, anchors.y});
    rect->setAnchorMax({anchors.z, anchors.w});
    // An axis that stretches drops the size it had from its template, one that is pinned keeps it:
    // "fill-x" turns 200 by 40 into 0 by 40. This must come before `size` is read, so that a
    // written size stands.
    rect->setSizeDelta(rect->sizeDelta() * Vector2(anchors.x == anchors.z, anchors.y == anchors.w));
  }
  if (const Node* pivot = Given(node, "pivot")) rect->setPivot(ReadAs<Vector2>(*pivot));
  if (const Node* size = Given(node, "size")) rect->setSizeDelta(ReadAs<Vector2>(*size));
  if (const Node* pos = Given(node, "pos")) rect->setAnchoredPosition(ReadAs<Vector2>(*pos));
  if (const Node* written = Given(node, "margin")) {
    // A margin means something only on an axis that stretches.
    const auto margin = ReadAs<Vector4>(*written);
    const auto stretches = glm::notEqual(rect->anchorMin(), rect->anchorMax());
    // Offsets at the upper right count inwards as negative: a margin of [10, 20, 30, 40] gives a
    // lower offset of 10, 20 and an upper one of -30, -40. An axis whose anchors coincide keeps
    // the offsets it has.
    rect->setOffsetMin(glm::mix(rect->offsetMin(), Vector2(margin.x, margin.y), stretches));
    rect->setOffsetMax(glm::mix(rect->offsetMax(), Vector2(-margin.z, -margin.w), stretches));
  }
}

int ReadLayer(const Node& node) {
  if (const int named = LayerByName(node.AsText()); named >= 0) return named;
  // A text that begins with a letter is taken for a misspelt name and answered with the known
  // ones, not with a complaint about a number.
  if (!node.text.empty() && std::isalpha(static_cast<unsigned char>(node.text[0]))) {
    node.FailUnknown("layer", node.text, KeysOf(Content::Parse("layers.yaml")));
  }
  return static_cast<int>(node.AsInteger(0, 31));
}

/// A template's parameters, with the values that its user gives them.
class Parameters {
 public:
  // Begins with the declared defaults and replaces whole nodes, so a value brings along the file
  // it was written in. A null that is given replaces the default too, and a key that it fills then
  // counts as left out.
  Parameters(const Node& declared, const Node* given) : values_(declared) {
    if (!given) return;
    for (const Node& value : given->AsMap()) {
      const auto found = std::ranges::find(values_.items, value.key, &Node::key);
      if (found == values_.items.end()) value.FailUnknown("parameter", value.key, KeysOf(values_));
      *found = value;
    }
  }

  // Replaces parameters throughout the tree. "$size" on its own becomes the whole node, which may
  // be a list or map; "${n}" within a text pastes text, so "row-${n}" with 3 becomes "row-3". What
  // is put in is not searched again.
  void FillIn(Node& node) const {
    for (Node& item : node.items) FillIn(item);
    if (!node.isScalar()) return;
    // A letter must follow the sign, so a text such as "$5" stays as it is.
    if (node.text.size() > 1 && node.text[0] == '$' && std::isalpha(static_cast<unsigned char>(node.text[1]))) {
      Node value = Value(node.text.substr(1), node);
      // The value carries the parameter's name as its key. Without this, `width: $size` would turn
      // into a member called `size`.
      value.key = std::move(node.key);
      node = std::move(value);
      return;
    }
    for (size_t start = node.text.find("${"); start != std::string::npos; start = node.text.find("${", start)) {
      const size_t end = node.text.find('}', start);
      if (end == std::string::npos) node.Fail("close the ${ with a }");
      const Node& value = Value(node.text.substr(start + 2, end - start - 2), node);
      node.text.replace(start, end + 1 - start, value.AsText());
      // A reference that starts with the parameter is read where the parameter was written.
      if (start == 0 && value.text.starts_with('~')) node.file = value.file;
      // Goes on behind the pasted text; a value that itself contains "${" would otherwise be
      // expanded again, perhaps without end.
      start += value.text.size();
    }
  }

 private:
  const Node& Value(const std::string& name, const Node& use) const {
    const Node* value = values_.Find(name);
    if (!value) use.FailUnknown("parameter", name, KeysOf(values_));
    return *value;
  }

  Node values_;
};

/// Makes all objects and components first and reads their fields afterwards, so that a reference can point anywhere.
class Builder {
 public:
  explicit Builder(SceneObject* scene = nullptr) : scene_(scene) {}

  SceneObject* BuildFile(const std::string& file, Transform* parent) {
    const Node& document = Content::Parse(file);
    SceneObject* object = NewObject(document, parent);
    ApplyFile(file, nullptr, *object, nullptr);
    return object;
  }

  void Finish() {
    // In the order of queuing. A component that both a template and its user describe is here
    // twice, the template first, so the user's fields overwrite the template's.
    for (const Unread& unread : unread_) {
      Component& component = *unread.component;
      ContentReader reader(component.object(), unread.scope, scene_);
      try {
        component.typeInfo()->Read(&component, *unread.fields, reader);
      } catch (const ContentError& error) {
        throw ContentError(
            fmt::format("{} (the {} of {})", error.what(), component.typeInfo()->name, component.object()->path()));
      }
      // After the fields, so that the component is switched with its values in place.
      if (const Node* enabled = Given(*unread.fields, "enabled")) component.setEnabled(enabled->AsBool());
    }
    // Only now, so that references to what is removed read as empty.
    Lifecycle::DestroyTrees(removed_);
  }

 private:
  // Work left for Finish. The pointers are borrowed, so the nodes and scopes behind them must stay
  // where they are until then.
  struct Unread {
    Component* component;
    const Node* fields;
    const Scope* scope;
  };

  static std::string FileOf(const Node& path) {
    const std::string file = TemplateFile(path.AsText());
    if (file.empty()) path.FailUnknown("template", path.text, Content::TemplatePaths());
    return file;
  }

  // Looks through the chain of templates ahead of time, because an object needs its kind of
  // transform when it is made, before any template is applied to it.
  static bool HasRect(const Node& node, int depth = 0) {
    if (node.Find("rect")) return true;
    const Node* base = Given(node, "template");
    // A path with a parameter still in it names no file yet, so it counts as having no rectangle.
    if (!base || base->text.find('$') != std::string::npos) return false;
    // Ends the recursion for templates that name each other in a circle.
    if (depth > kDeepestNesting) base->Fail("this template contains itself");
    return HasRect(Content::Parse(FileOf(*base)), depth + 1);
  }

  static SceneObject* NewObject(const Node& node, Transform* parent) {
    // Everything below a rectangle is one as well, whether or not it writes `rect`.
    const bool isRect = (parent && parent->asRect()) || HasRect(node);
    return Lifecycle::NewObject("Object", isRect ? TypeOf<RectTransform>() : TypeOf<Transform>(), parent,
                                Lifecycle::Kind::Template);
  }

  void ApplyFile(const std::string& file, const Node* arguments, SceneObject& object, const Scope* outer) {
    const Node* document = &Content::Parse(file);
    if (++nesting_ > kDeepestNesting) document->Fail("this template contains itself");
    // Arguments without declared parameters also come this way, so that they are refused as
    // unknown and not silently ignored.
    if (const Node* declared = document->Find("params"); declared || arguments) {
      const Parameters parameters(declared ? *declared : Node{}, arguments);
      // Filled in on a copy, since the parsed document is shared by all uses of the file.
      Node& filled = filledIn_.emplace_back(*document);
      // Apply refuses keys that it does not know, and `params` is one of them.
      std::erase_if(filled.items, [](const Node& member) { return member.key == "params"; });
      parameters.FillIn(filled);
      document = &filled;
    }
    Apply(*document, object, &scopes_.emplace_back(document->file, &object, outer));
    // Replaces even a name that came from the file's own template: "ui/button.yaml" without a
    // `name` gives "button". A `name` on the node that uses the file is applied later and wins.
    if (!Given(*document, "name")) object.setName(std::filesystem::path(file).stem());
    --nesting_;
  }

  void Apply(const Node& node, SceneObject& object, const Scope* scope) {
    RequireKeys(node, {"name", "template", "with", "active", "layer", "tag", "position", "rotation", "scale", "rect",
                       "components", "children", "overrides", "remove"});
    // First, so that every key below changes what the template has set up.
    if (const Node* base = Given(node, "template")) ApplyFile(FileOf(*base), Given(node, "with"), object, scope);
    if (const Node* name = Given(node, "name")) object.setName(name->AsText());
    if (const Node* active = Given(node, "active")) object.SetActive(active->AsBool());
    if (const Node* layer = Given(node, "layer")) object.setLayer(ReadLayer(*layer));
    if (const Node* tag = Given(node, "tag")) object.setTag(tag->AsText());
    // Only noted here; the object stays until Finish, so that paths and fields can still lead to
    // it.
    if (const Node* remove = Given(node, "remove"); remove && remove->AsBool()) removed_.emplace_back(&object);
    if (const Node* rect = Given(node, "rect")) ApplyRect(*rect, object);
    for (const char* key : {"position", "rotation", "scale"}) {
      ContentReader reader;
      if (const Node* value = Given(node, key))
        TypeOf<Transform>().FindField(key)->Read(object.transform(), *value, reader);
    }
    if (const Node* components = Given(node, "components")) ApplyComponents(*components, object, scope);
    if (const Node* children = Given(node, "children")) AddChildren(*children, object, scope);
    // Last, because the paths lead to descendants, which the template and `children` have to make
    // first.
    if (const Node* overrides = Given(node, "overrides")) ApplyOverrides(*overrides, object, scope);
  }

  void ApplyComponents(const Node& entries, SceneObject& object, const Scope* scope) {
    // Components that no entry has claimed yet. Each entry takes the first of its type and strikes
    // it off, so with two of a type present, three such entries change both and attach one more.
    // Types that always add skip the search.
    std::vector<Component*> unchanged = object.componentList();
    for (const Node& written : entries.AsList()) {
      // An entry filled by an empty parameter adds nothing.
      if (written.isNull()) continue;
      const TypedEntry entry(written);
      if (!entry.type->isComponent) written.Fail(entry.type->name + " is no component");
      if (entry.type->IsA("Transform")) written.Fail("write `rect` or `position` on the object instead");
      const auto present =
          entry.alwaysAdds ? unchanged.end() : std::ranges::find(unchanged, entry.type, &Component::typeInfo);
      Component* component = present == unchanged.end() ? Lifecycle::Attach(object, *entry.type) : *present;
      std::erase(unchanged, component);
      if (entry.fields) unread_.push_back({component, entry.fields, scope});
    }
  }

  void AddChildren(const Node& children, SceneObject& parent, const Scope* scope) {
    for (const Node& child : children.AsList()) {
      // A list within the list is a parameter that holds several children.
      if (child.isList()) {
        AddChildren(child, parent, scope);
      } else if (!child.isNull()) {
        Apply(child, *NewObject(child, parent.transform()), scope);
      }
    }
  }

  void ApplyOverrides(const Node& overrides, SceneObject& object, const Scope* scope) {
    for (const Node& change : overrides.AsMap()) {
      // The key becomes a path from this object, "Panel/Title" turning into "./Panel/Title". It
      // keeps the file and line of the key, so that a failed lookup points at the override.
      const Node path{.kind = Node::Kind::Scalar, .text = "./" + change.key, .file = change.file, .line = change.line};
      Ref<SceneObject> descendant;
      ContentReader reader(&object, scope, scene_);
      Codec<Ref<SceneObject>>::Read(descendant, path, reader);
      Apply(change, *descendant, scope);
    }
  }

  static constexpr int kDeepestNesting = 24;

  SceneObject* scene_;
  int nesting_ = 0;
  // Deques, because adding at the end leaves earlier elements in place. Queued fields point into
  // `filledIn_`, and scopes are pointed to by the queue and by inner scopes, so neither may be
  // cleared before Finish is through.
  std::deque<Node> filledIn_;
  std::deque<Scope> scopes_;
  std::vector<Unread> unread_;
  std::vector<Ref<SceneObject>> removed_;
};

template <class Build>
void BuildInto(Ref<SceneObject>& slot, Build build) {
  try {
    build();
  } catch (...) {
    DestroyNow(slot);
    throw;
  }
}

}  // namespace

void BuildTemplate(const std::string& file, Ref<SceneObject>& slot) {
  BuildInto(slot, [&] {
    Builder builder;
    slot = builder.BuildFile(file, nullptr);
    builder.Finish();
  });
}

void BuildScene(const std::vector<std::string>& files, Ref<SceneObject>& slot) {
  BuildInto(slot, [&] {
    // In the slot before any file is built, so that a failure midway destroys this root with all
    // that hangs below it.
    slot = Lifecycle::NewObject("the scene", TypeOf<Transform>(), nullptr, Lifecycle::Kind::Template);
    Builder builder(slot);
    for (const std::string& file : files) builder.BuildFile(file, slot->transform());
    // Once for all files, so that a field in one can refer to an object from another.
    builder.Finish();
  });
}

}  // namespace platform
