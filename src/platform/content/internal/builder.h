// What the sources of content/ share among themselves.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

namespace platform {

using ErasedValue = std::unique_ptr<void, void (*)(void*)>;
inline ErasedValue MakeValue(const ValueOps& ops) { return {ops.create(), ops.destroy}; }

std::vector<std::string> KeysOf(const Node& map);
/// Fails on a member that is not one of `keys`.
void RequireKeys(const Node& map, std::initializer_list<std::string_view> keys);

/// `Type` or `{Type: {fields}}`, as components and assets are written.
struct TypedEntry {
  explicit TypedEntry(const Node& node);

  const TypeInfo* type = nullptr;
  /// None for a bare name.
  const Node* fields = nullptr;
  /// Written with a `+`.
  bool alwaysAdds = false;
};

/// A file whose object is being built, within the files that use it as a template.
struct Scope {
  const std::string* file;
  SceneObject* root;
  const Scope* outer;
};

/// Reads the fields of a component or, without a holder, of an asset.
class ContentReader : public Reader {
 public:
  ContentReader() = default;
  ContentReader(SceneObject* holder, const Scope* scope, SceneObject* scene)
      : holder_(holder), scope_(scope), scene_(scene) {}

  bool strict() const override { return true; }
  Object* Resolve(const Node& node, const Wanted& wanted) override;

 private:
  SceneObject* FindInTree(std::string_view path, const Node& node) const;

  SceneObject* holder_ = nullptr;
  const Scope* scope_ = nullptr;
  SceneObject* scene_ = nullptr;
};

/// Builds a file's object as a template. `slot` gets it before any reference is read, since templates may name each
/// other, and is empty again if the file is broken.
void BuildTemplate(const std::string& file, Ref<SceneObject>& slot);
/// Builds a scene's roots as the children of one template.
void BuildScene(const std::vector<std::string>& files, Ref<SceneObject>& slot);

/// The file of the template at that path; empty when there is none.
std::string TemplateFile(std::string_view path);
/// Who asks for content: other content holds what it names for the run; code may only hold it for a while.
enum class Asker { Content, Code };
/// The asset or the template at exactly that path; `wanted` only chooses among the loaders.
Object* FindContent(const std::string& path, const Wanted& wanted, Asker asker);
/// The paths of all assets, templates, pictures and sounds.
std::vector<std::string> ContentPaths();
/// Builds an asset that was written in place, and keeps it as long as what it was written in.
Asset* BuildUnnamedAsset(const Node& node);
/// The target itself if it is of the wanted type, else its first such component.
Object* PickWanted(Object* target, const Wanted& wanted);

/// The folder of each scene, by build index.
const std::map<int, std::string>& SceneFolders();
const SceneObject& LoadScene(int index);

}  // namespace platform
