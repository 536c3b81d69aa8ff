// The JSON that --sdk merges over the stand-ins' answers.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/sdk/sdk_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::SdkAnswers::Merge(std::string_view(reinterpret_cast<const char*>(data), size));
    platform::SdkAnswers::Text("/regional/channel");
    platform::SdkAnswers::Flag("/publisher/records/ABTestList/SAGA_MAP");
  } catch (const std::invalid_argument&) {
    // A refusal in one sentence is the answer to bad text.
  }
  return 0;
}
