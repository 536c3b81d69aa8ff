#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The folder that holds the saves. One game at a time may have it open.
namespace platform::DataFolder {

/// Says in one sentence why the folder cannot be used.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// $XDG_DATA_HOME/zeppit, or ~/.local/share/zeppit.
std::filesystem::path DefaultPath();
/// Creates and locks the folder, and loads the preferences from it. Throws Unusable.
void Open(const std::filesystem::path& folder);
/// Releases the lock, without saving.
void Close();
/// Empty while no folder is open.
const std::filesystem::path& path();
/// Deletes every file and folder inside it.
void Clear();

}  // namespace platform::DataFolder

/// The game's own files in the data folder, by plain file name ("ITEM_SAVE.json"). While no folder is open they live
/// in memory.
namespace platform::SaveFile {

/// Whether a text is a usable save.
using Check = std::function<bool(const std::string& text)>;

/// The file's text, or none when there is no usable one. A file that fails `isValid` is set aside as
/// NAME.unreadable-N, and the previous good copy takes its place.
std::optional<std::string> Read(std::string_view name, const Check& isValid = {});
/// Replaces the file so that a crash leaves the old text or the new, and keeps the old as NAME.previous. Does nothing
/// when the text is unchanged. A failure is logged, keeps the old file and gives false.
bool Write(std::string_view name, std::string_view text);
bool Exists(std::string_view name);
/// Deletes the previous copy too.
void Delete(std::string_view name);

/// A Check that passes any JSON object.
bool IsJsonObject(const std::string& text);

}  // namespace platform::SaveFile
