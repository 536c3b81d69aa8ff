/*
 * Indexes the files of the content folders by relative name and turns them on demand into assets,
 * templates and scenes, which one shared library object caches. A request by path goes through
 * FindContent, which tries named assets, then registered loaders, then templates; Parse supplies
 * the node trees and BuildAsset, BuildTemplate and BuildScene fill the cache slots. Assets written
 * in place go to the list that the innermost Collecting has set, which decides how long they live.
 * Open must come before any lookup, as it replaces all the library's state except the loaders.
 */
#include "platform/content/library.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <typeindex>

#include "platform/content/internal/builder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYaml = ".yaml";

using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string&)>;
using AssetList = std::vector<std::shared_ptr<Asset>>;

/// How many levels that code loads, and no content names, stay built at once; older ones are built again when asked.
/// A round of play takes up to four.
constexpr size_t kKeptLevels = 8;

// The text in memory takes precedence over the location, which is an empty path for a file that
// came from AddFile.
struct File {
  fs::path location;
  std::optional<std::string> textInMemory;
  std::optional<Node> parsed;
};

struct Library {
  std::vector<fs::path> folders;
  // The order matters: List walks a sorted range of names. The transparent comparison allows
  // lookups by string_view without building a string.
  std::map<std::string, File, std::less<>> files;
  std::map<int, std::string> sceneFolders;
  std::map<int, Ref<SceneObject>> scenes;
  std::map<std::string, Ref<SceneObject>> templates;
  std::map<std::string, std::shared_ptr<Asset>> assets;
  /// The assets written in place in what lasts for the run: named assets, scenes and templates other than levels.
  AssetList unnamedAssets;
  /// Where an asset written in place goes while something is built.
  std::vector<AssetList*> collecting;
  /// Templates that content names, which last for the run.
  std::set<std::string, std::less<>> namedByContent;
  /// The levels that only code has asked for, the least recently asked first.
  std::deque<std::string> levelsOfCode;
  std::map<std::type_index, AssetLoader> loaders;
  // Keyed by type as well as path, so one path can be loaded as two different classes.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> loaded;
};

// Never destroyed: its assets last as long as anything that could name them.
Library& TheLibrary() {
  static auto& library = *new Library;
  return library;
}

// Assigning the whole entry lets a later folder win and drops any text or parsed tree of the file
// it replaces. A scene's index is the number right after "scenes/": "scenes/3-harbor/a.yaml" gives
// index 3 and the folder "scenes/3-harbor".
void AddToIndex(const std::string& name, File file) {
  TheLibrary().files[name] = std::move(file);
  constexpr std::string_view kScenes = "scenes/";
  int index = 0;
  if (name.starts_with(kScenes) &&
      std::from_chars(name.data() + kScenes.size(), name.data() + name.size(), index).ec == std::errc{}) {
    // Keeps the first folder seen for an index, so further files of that folder change nothing.
    TheLibrary().sceneFolders.emplace(index, name.substr(0, name.find('/', kScenes.size())));
  }
}

std::vector<std::string> YamlFiles(std::string_view folder) {
  std::vector<std::string> files = Content::List(folder);
  std::erase_if(files, [](const std::string& file) { return !file.ends_with(kYaml); });
  return files;
}

/// "props/Sails" for "templates/props/Sails.yaml" and "templates/".
std::string PathOf(const std::string& file, std::string_view prefix) {
  // For the example above, the last dot is at 21 and the prefix has 10 characters, so 11 are
  // taken. Without a dot the count is larger than what is left, and substr gives the rest of the
  // name.
  return file.substr(prefix.size(), file.rfind('.') - prefix.size());
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string LastStep(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// Sends the assets written in place to `into` while it lives.
class Collecting {
 public:
  // These form a stack, since building one thing can start building another. The list is held by
  // address and must outlive this object.
  explicit Collecting(AssetList& into) { TheLibrary().collecting.push_back(&into); }
  ~Collecting() { TheLibrary().collecting.pop_back(); }
  Collecting(const Collecting&) = delete;
  Collecting& operator=(const Collecting&) = delete;
};

// Hands the same shared pointer to each object of the tree, not just the root, so that a part can
// hold the assets by itself.
void ShareKeep(SceneObject& object, const std::shared_ptr<const void>& keep) {
  object.shareKeep(keep);
  for (Transform* child : object.transform()->childList()) ShareKeep(*child->object(), keep);
}

/// Lets go of the levels that code asked for longest ago, with their parsed files. What was made from them keeps the
/// assets written in them.
void ForgetOldLevels() {
  Library& library = TheLibrary();
  while (library.levelsOfCode.size() > kKeptLevels) {
    const std::string path = std::move(library.levelsOfCode.front());
    library.levelsOfCode.pop_front();
    const auto found = library.templates.find(path);
    if (found == library.templates.end()) continue;
    // The reference is copied because erasing destroys the slot. The erasure comes first so that
    // no lookup finds the tree while it is being destroyed.
    const Ref<SceneObject> tree = found->second;
    library.templates.erase(found);
    if (tree) DestroyNow(tree);
    if (const auto file = library.files.find(TemplateFile(path)); file != library.files.end())
      file->second.parsed.reset();
  }
}

void BuildAsset(const Node& node, std::string name, std::shared_ptr<Asset>& slot) {
  const TypedEntry entry(node);
  std::unique_ptr<Object> object = entry.type->Create();
  if (!dynamic_cast<Asset*>(object.get())) node.Fail(entry.type->name + " is no asset");
  // The slot is filled before the fields are read, so an asset that refers back to this one finds
  // it in the cache instead of building it again without end.
  slot.reset(static_cast<Asset*>(object.release()));
  slot->setName(std::move(name));
  try {
    ContentReader reader;
    if (entry.fields) entry.type->Read(slot.get(), *entry.fields, reader);
  } catch (...) {
    // Emptied so that no half-read asset stays cached; the next request builds it afresh.
    slot = nullptr;
    throw;
  }
  slot->WhenEnabled();
}

/// Any slash of the path may be where the file's name ends and the asset's begins.
const Node* FindAssetNode(const std::string& path) {
  // Goes from the last slash to the first: "ui/icons/Coin" is sought as "Coin" in
  // "assets/ui/icons.yaml", then as "icons/Coin" in "assets/ui.yaml". Stopping at 0 rules out an
  // empty file name and keeps slash - 1 from wrapping.
  for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
    const std::string file = "assets/" + path.substr(0, slash) + std::string(kYaml);
    if (!TheLibrary().files.contains(file)) continue;
    if (const Node* node = Content::Parse(file).Find(path.substr(slash + 1))) return node;
  }
  return nullptr;
}

Asset* FindAsset(const std::string& path) {
  auto& assets = TheLibrary().assets;
  // An entry may be there but empty after a failed build; it counts as not found.
  if (const auto found = assets.find(path); found != assets.end() && found->second) return found->second.get();
  const Node* node = FindAssetNode(path);
  if (!node) return nullptr;
  // A named asset lasts for the run even when a level is what asked for it. Without this, assets
  // written inside it would go to that level's list and could be released with the level.
  const Collecting into(TheLibrary().unnamedAssets);
  // The slot is passed by reference while nested builds may add entries; a std::map keeps
  // references valid through insertions.
  BuildAsset(*node, LastStep(path), assets[path]);
  return assets[path].get();
}

SceneObject* FindTemplate(const std::string& path, Asker asker) {
  const std::string file = TemplateFile(path);
  if (file.empty()) return nullptr;
  Library& library = TheLibrary();
  // Has to run before forgettable is worked out. The first time content names a level, it leaves
  // the queue and so can no longer be dropped by ForgetOldLevels.
  if (asker == Asker::Content && library.namedByContent.insert(path).second) std::erase(library.levelsOfCode, path);
  // A level of code's is built again when asked for after others; content may hold what it names, so that lasts.
  const bool forgettable = path.starts_with("levels/") && !library.namedByContent.contains(path);
  Ref<SceneObject>& slot = library.templates[path];
  if (!slot) {
    AssetList written;
    {
      // The inner block ends the collecting before the list is moved away below.
      const Collecting into(written);
      BuildTemplate(file, slot);
    }
    if (forgettable) {
      ShareKeep(*slot, std::make_shared<AssetList>(std::move(written)));
    } else {
      std::ranges::move(written, std::back_inserter(library.unnamedAssets));
    }
  }
  // Taken out of the slot first, because ForgetOldLevels erases entries of the map that the slot
  // is in.
  SceneObject* found = slot;
  if (forgettable) {
    // Moves the path to the back, as the most recently asked, so the trimming that follows takes
    // others from the front.
    std::erase(library.levelsOfCode, path);
    library.levelsOfCode.push_back(path);
    ForgetOldLevels();
  }
  return found;
}

Asset* LoadWithLoader(const std::string& path, const Wanted& wanted) {
  Library& library = TheLibrary();
  // Matches the exact class asked for; a loader registered for a base or derived class is not
  // used.
  const auto loader = library.loaders.find(*wanted.type);
  if (loader == library.loaders.end()) return nullptr;
  std::shared_ptr<Asset>& slot = library.loaded[{*wanted.type, path}];
  if (!slot) {
    // A null result is not remembered as a failure: the loader runs again at the next request.
    slot = loader->second(path);
    if (slot) slot->setName(LastStep(path));
  }
  return slot.get();
}

void AddAssetPaths(const std::string& file, std::vector<std::string>& paths) {
  // The reverse of FindAssetNode: the key "Coin" in "assets/ui.yaml" becomes "ui/Coin".
  for (const std::string& name : KeysOf(Content::Parse(file))) paths.push_back(PathOf(file, "assets/") + "/" + name);
}

}  // namespace

std::string TemplateFile(std::string_view path) {
  // Levels keep their folder in the path, other templates do not: "levels/a" is "levels/a.yaml",
  // while "props/Sails" is "templates/props/Sails.yaml".
  std::string file = (path.starts_with("levels/") ? "" : "templates/") + std::string(path) + std::string(kYaml);
  return TheLibrary().files.contains(file) ? file : "";
}

Object* FindContent(const std::string& path, const Wanted& wanted, Asker asker) {
  // An asset and a template may share a path; the wanted type tells them apart.
  Asset* asset = FindAsset(path);
  if (asset && wanted.matches(asset)) return asset;
  if (Asset* loaded = LoadWithLoader(path, wanted)) return loaded;
  if (SceneObject* object = FindTemplate(path, asker)) return object;
  // Either null or an asset that is not of the wanted type, so callers must still check, as
  // FindResource does with PickWanted.
  return asset;
}

std::vector<std::string> ContentPaths() {
  std::vector<std::string> paths = Content::TemplatePaths();
  for (const std::string& file : YamlFiles("assets")) AddAssetPaths(file, paths);
  for (const auto& [name, file] : TheLibrary().files) {
    // Only the extension is cut, so "art/coin.svg" and "art/coin.png" both give "art/coin";
    // FindResources removes such duplicates.
    if (!name.ends_with(kYaml)) paths.push_back(PathOf(name, ""));
  }
  return paths;
}

Asset* BuildUnnamedAsset(const Node& node) {
  std::shared_ptr<Asset> asset;
  // Built into a local pointer and listed only when complete, so a failed build leaves nothing
  // behind. Assets nested in this one are listed before it.
  BuildAsset(node, node.key, asset);
  Library& library = TheLibrary();
  AssetList& into = library.collecting.empty() ? library.unnamedAssets : *library.collecting.back();
  return into.emplace_back(std::move(asset)).get();
}

const std::map<int, std::string>& SceneFolders() { return TheLibrary().sceneFolders; }

const SceneObject& LoadScene(int index) {
  Ref<SceneObject>& slot = TheLibrary().scenes[index];
  if (slot) return *slot;
  const Collecting into(TheLibrary().unnamedAssets);
  // An index without a scene folder makes at() throw std::out_of_range.
  BuildScene(YamlFiles(SceneFolders().at(index)), slot);
  return *slot;
}

Object* detail::FindResource(std::string_view path, const Wanted& wanted) {
  for (const std::string& full : {std::string(path), "resources/" + std::string(path)}) {
    if (Object* found = PickWanted(FindContent(full, wanted, Asker::Code), wanted)) return found;
  }
  return nullptr;
}

std::vector<Object*> detail::FindResources(std::string_view folder, const Wanted& wanted) {
  std::string prefix(folder);
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  const std::vector<std::string> paths = ContentPaths();
  std::vector<Object*> all;
  for (const std::string& path : std::set(paths.begin(), paths.end())) {
    // An empty folder means everything under "resources/", not all content. For "ui", both
    // "resources/ui/" and "ui/" count.
    if (!path.starts_with("resources/" + prefix) && (prefix.empty() || !path.starts_with(prefix))) continue;
    if (Object* found = PickWanted(FindContent(path, wanted, Asker::Code), wanted)) all.push_back(found);
  }
  return all;
}

bool detail::RegisterAssetLoader(const std::type_info& type, AssetLoader load) {
  // Runs during static initialisation through REGISTER_ASSET_LOADER; the library is created on
  // first use, so the order of source files does not matter. A second loader for a type replaces
  // the first.
  TheLibrary().loaders[type] = std::move(load);
  return true;
}

namespace Content {

void Open(std::vector<fs::path> folders) {
  Library& library = TheLibrary();
  // Loaders are carried over because they register only once, at start-up. Node references
  // obtained from Parse earlier are no longer valid after this.
  library = Library{.folders = std::move(folders), .loaders = std::move(library.loaders)};
  for (const fs::path& folder : library.folders) {
    std::error_code error;
    // Joining with an empty path ensures a trailing separator: "content" counts as 8 characters,
    // which turns "content/art/coin.svg" into "art/coin.svg".
    const size_t prefix = (folder / "").native().size();
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error)) {
      if (entry.is_regular_file()) AddToIndex(entry.path().native().substr(prefix), {entry.path()});
    }
    // A folder that cannot be opened yields the end iterator, so the loop is skipped and the error
    // surfaces here.
    if (error)
      throw ContentError("The content folder " + folder.string() + " cannot be read: " + error.message() + ".");
  }
}

const std::vector<fs::path>& folders() { return TheLibrary().folders; }

std::optional<fs::path> Find(std::string_view file) {
  const auto found = TheLibrary().files.find(file);
  return found == TheLibrary().files.end() ? std::nullopt : std::optional(found->second.location);
}

// None both for an unknown name and for a file that cannot be opened; an empty file gives an empty
// string. Binary mode leaves the bytes as they are, as pictures need.
std::optional<std::string> ReadFile(std::string_view file) {
  const auto found = TheLibrary().files.find(file);
  if (found == TheLibrary().files.end()) return std::nullopt;
  if (found->second.textInMemory) return found->second.textInMemory;
  const std::ifstream stream(found->second.location, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
  std::string prefix(folder);
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> names;
  const auto& files = TheLibrary().files;
  // Names sharing a prefix are adjacent in the sorted map, so the walk stops at the first that
  // differs. The added slash keeps "artwork/x.svg" out of "art".
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    names.push_back(file->first);
  }
  return names;
}

const Node& Parse(std::string_view file) {
  const auto found = TheLibrary().files.find(file);
  if (found != TheLibrary().files.end() && found->second.parsed) return *found->second.parsed;
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(std::string(file) + " is missing from the content");
  // Having text proves that the entry was found. If ParseYaml throws, nothing is kept and the next
  // call parses again. The reference holds until the tree is reset by ForgetOldLevels or the entry
  // is replaced.
  return found->second.parsed.emplace(ParseYaml(*text, file));
}

void AddFile(std::string file, std::string text) { AddToIndex(file, {.textInMemory = std::move(text)}); }

std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  for (const std::string& file : YamlFiles("levels")) paths.push_back(PathOf(file, ""));
  for (const std::string& file : YamlFiles("templates")) paths.push_back(PathOf(file, "templates/"));
  return paths;
}

std::vector<std::string> Check() {
  // One broken file can fail in several steps with the same message; the set reports it once and
  // sorts the result by text.
  std::set<std::string> problems;
  // Catches per step, so one broken item does not keep the rest from being checked.
  const auto attempt = [&](const auto& step) {
    try {
      step();
    } catch (const std::exception& error) {
      problems.insert(error.what());
    }
  };
  std::vector<std::string> assets;
  for (const std::string& file : YamlFiles("")) attempt([&] { Parse(file); });
  for (const std::string& file : YamlFiles("assets")) attempt([&] { AddAssetPaths(file, assets); });
  for (const std::string& path : assets) attempt([&] { FindAsset(path); });
  for (const std::string& path : TemplatePaths()) attempt([&] { FindTemplate(path, Asker::Code); });
  for (const auto& [index, folder] : SceneFolders()) attempt([&] { LoadScene(index); });
  return {problems.begin(), problems.end()};
}

}  // namespace Content
}  // namespace platform
