// The arrays kept as text in the preferences.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/values/preference_arrays.h"
#include "platform/storage/preferences.h"

// Stores the input as one preference and reads it back through each getter in turn, so the same
// text meets every parser. Results are dropped: what is tried is that any text gets an answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zeppit::PreferenceArrays;
  platform::Preferences::SetString("array", std::string_view(reinterpret_cast<const char*>(data), size));
  GetBool("array");
  GetVector3("array");
  GetIntArray("array");
  GetFloatArray("array");
  GetVector2Array("array");
  GetVector3Array("array");
  GetQuaternionArray("array");
  GetColorArray("array");
  GetBoolArray("array");
  GetStringArray("array");
  return 0;
}
