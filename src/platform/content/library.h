// The files of `content/` and what is made of them. docs/content-format.md describes the notation.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"

namespace platform {

class SceneObject;

namespace Content {

/// Sets the folders that content is read from; a file of a later one replaces the same file of an earlier one.
void Open(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& folders();
/// Where a file such as "art/coin.svg" is; none when it is missing.
std::optional<std::filesystem::path> Find(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// The files under a folder, at any depth, as `Find` takes them, sorted.
std::vector<std::string> List(std::string_view folder);
/// A YAML file, parsed once and kept. Throws a `ContentError` when it is missing or broken.
const Node& Parse(std::string_view file);
/// Adds a YAML file that exists only in memory, before anything has asked for it: for tests.
void AddFile(std::string file, std::string text);

/// Reads every asset, template and scene, and gives one sentence for each that is broken.
std::vector<std::string> Check();
/// The paths of all templates, levels included.
std::vector<std::string> TemplatePaths();

}  // namespace Content

namespace detail {

Object* FindResource(std::string_view path, const Wanted& wanted);
std::vector<Object*> FindResources(std::string_view folder, const Wanted& wanted);
bool RegisterAssetLoader(const std::type_info& type, std::function<std::shared_ptr<Asset>(const std::string&)> load);

}  // namespace detail

/// The asset, the template (as a `SceneObject`) or the component of a template's root at that path; empty when there is
/// none of that type. A path is also tried under "resources/".
template <class T>
Ref<T> LoadResource(std::string_view path) {
  return static_cast<T*>(detail::FindResource(path, Wanted::Of<T>()));
}

/// Every resource of that type under a folder, sorted by path.
template <class T>
std::vector<Ref<T>> LoadResources(std::string_view folder) {
  std::vector<Ref<T>> all;
  for (Object* found : detail::FindResources(folder, Wanted::Of<T>())) all.push_back(static_cast<T*>(found));
  return all;
}

/// An asset as a shared pointer; null when there is none.
template <std::derived_from<Asset> T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
  const Ref<T> asset = LoadResource<T>(path);
  return asset ? std::static_pointer_cast<T>(asset->shared_from_this()) : nullptr;
}

}  // namespace platform

/// Lets a path name an asset that is no YAML, such as a picture. `load` takes the path as a `const std::string&` and
/// gives a `std::shared_ptr<Class>`, or null. What it gives is kept for the run, and named after the path's last step.
#define REGISTER_ASSET_LOADER(Class, load)                               \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kLoader, __COUNTER__) = \
      ::platform::detail::RegisterAssetLoader(typeid(Class), load)
