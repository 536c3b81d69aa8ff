// Dates as the saves and the command line write them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/device/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto date = platform::DateTime::Parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    date->ToUtc();
  }
  return 0;
}
