// The shop's price equations.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "meta/shop/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string equation(reinterpret_cast<const char*>(data), size);
  for (const double x : {0.0, 3.0, -7.5, 1e300}) {
    try {
      zeppit::Page::GetValue(equation, x);
    } catch (const std::invalid_argument&) {
      // A refusal in one sentence is the answer to bad text.
    }
  }
  return 0;
}
