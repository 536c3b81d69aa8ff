#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// All of a file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Creates the folder when missing, and replaces the file so that a crash or power cut leaves the old bytes or the
/// new. The old file is kept as `keepOldAs` when that is given. Gives the error, which is false on success.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                            const std::filesystem::path& keepOldAs = {});

/// A fresh, private folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
