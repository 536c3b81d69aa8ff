// preferences.json, as the game reads it at launch.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // With no folder open the saves live in memory, so nothing touches the disk.
  platform::SaveFile::Write("preferences.json", std::string_view(reinterpret_cast<const char*>(data), size));
  platform::Preferences::Load();
  platform::Preferences::ToJson().dump();
  return 0;
}
