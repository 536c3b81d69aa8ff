// Where the game keeps its documents and caches, and where its read-only data lies, with forward slashes throughout.
#pragma once

#include <string>
#include <string_view>

namespace zeppit {

class PathUtil {
 public:
  /// In the data folder, beside the saves; while no data folder is open, the bare file name.
  static std::string GetDocumentFilePath(std::string_view fileName);
  static std::string GetDocumentFolderPath() { return GetDocumentFilePath(""); }
  /// In the cache folder inside the data folder: files that may be lost and made again.
  static std::string GetTemporaryCacheFilePath(std::string_view fileName);
  static std::string GetTemporaryCacheFolderPath() { return GetTemporaryCacheFilePath(""); }
  /// The read-only content folder.
  static std::string GetStreamingAssetsPath();
  static std::string GetStreamingAssetsFilePath(std::string_view fileName);
  /// On a phone the app's own folder is the cache folder.
  static std::string GetApplicationPath() { return GetTemporaryCacheFolderPath(); }
  static std::string GetApplicationFilePath(std::string_view fileName) { return GetTemporaryCacheFilePath(fileName); }
};

}  // namespace zeppit
