// The daily chests' grid, as it is saved.
#include <cstddef>
#include <cstdint>
#include <string>

#include "meta/daily/daily_reward_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto gifts = zeppit::DailyRewardManager::ParseGifts(text)) {
    zeppit::DailyRewardManager::FormatGifts(*gifts);
  }
  return 0;
}
