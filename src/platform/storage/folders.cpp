/*
 * Finds the game's folders from the place of the executable, and builds the address under which
 * shipped data or an overlay is read.
 */
#include "platform/storage/folders.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/content/library.h"
#include "platform/storage/files.h"

namespace platform::Folders {
namespace {

namespace fs = std::filesystem;

fs::path FindContent() {
  // Installed under a prefix, or in build/<preset>/ of the source tree.
  for (const char* place : {"../share/zeppit/content", "../../content"}) {
    // From /usr/bin the first place gives /usr/share/zeppit/content.
    const fs::path folder = (executable() / place).lexically_normal();
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error(
      fmt::format("Cannot find the game's content from {}; install the game again.", executable().string()));
}

}  // namespace

const fs::path& content() {
  static const fs::path& folder = *new fs::path(FindContent());
  return folder;
}

std::string readOnlyAddress(std::string_view file) {
  fs::path folder = content();
  // No break: the last overlay that holds the file wins. relative_path drops a leading slash,
  // which would otherwise replace the overlay's path. An empty `file` matches no regular file and
  // leaves the shipped folder.
  for (const fs::path& overlay : Content::folders()) {
    if (fs::is_regular_file(overlay / fs::path(file).relative_path())) folder = fs::absolute(overlay);
  }
  std::string address = "file://";
  // Unsigned, because isalnum is undefined for negative values. A space becomes %20.
  for (const unsigned char byte : folder.string()) {
    if (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos) {
      address += static_cast<char>(byte);
    } else {
      address += fmt::format("%{:02X}", byte);
    }
  }
  return address;
}

const fs::path& temporary() {
  // Destroyed at normal exit, which deletes the folder.
  static const TemporaryFolder folder;
  return folder.path();
}

fs::path executable() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace platform::Folders
