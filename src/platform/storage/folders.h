#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The game's other folders; the saves are in DataFolder.
namespace platform::Folders {

/// The shipped content/, found from the executable, in the build tree or installed. Throws when there is none.
const std::filesystem::path& content();
/// The read-only data folder as a file:// address with no slash at its end, for an HttpRequest. Where an overlay holds
/// `file`, it is that overlay.
std::string readOnlyAddress(std::string_view file = {});
/// A cache that lasts for this run.
const std::filesystem::path& temporary();
/// The folder of the running executable.
std::filesystem::path executable();

}  // namespace platform::Folders
