// mygameconfig.json, the channels' configurations.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "regional/startup/game_configs.h"

// Parses the input as the configurations and, only when that succeeds, looks up the channel's own;
// refused text simply ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto configs =
          platform::FromJson<zeppit::GameConfigs>(std::string_view(reinterpret_cast<const char*>(data), size))) {
    configs->GetConfigOfChannel();
  }
  return 0;
}
