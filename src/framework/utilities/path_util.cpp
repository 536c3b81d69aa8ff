/*
 * Builds the game's file paths by joining a file name to the data folder, its cache subfolder or
 * the first content folder. The results use forward slashes, whatever the folder or the file name
 * came with.
 */
#include "framework/utilities/path_util.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/library.h"
#include "platform/storage/data_folder.h"

namespace zeppit {
namespace {

constexpr std::string_view kCacheFolder = "cache";

std::string Join(const std::filesystem::path& folder, std::string_view fileName) {
  std::string path = folder.generic_string();
  // An empty folder adds no slash, so the result stays relative instead of pointing at the root.
  // An empty file name leaves the folder with its trailing slash.
  if (!path.empty() && path.back() != '/') path += '/';
  path += fileName;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::string PathUtil::GetDocumentFilePath(std::string_view fileName) {
  return Join(platform::DataFolder::path(), fileName);
}

std::string PathUtil::GetTemporaryCacheFilePath(std::string_view fileName) {
  return Join(platform::DataFolder::path() / kCacheFolder, fileName);
}

std::string PathUtil::GetStreamingAssetsPath() {
  const auto& folders = platform::Content::folders();
  // With no content folder the path is empty; unlike `GetStreamingAssetsFilePath("")`, this method
  // adds no trailing slash.
  if (folders.empty()) return {};
  std::string path = folders.front().generic_string();
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string PathUtil::GetStreamingAssetsFilePath(std::string_view fileName) {
  const auto& folders = platform::Content::folders();
  return Join(folders.empty() ? std::filesystem::path() : folders.front(), fileName);
}

}  // namespace zeppit
