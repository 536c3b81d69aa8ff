#pragma once

#include <string>

namespace zeppit {

class PerfectMessages {
 public:
  /// The next word of praise, translated. They take turns for the whole run.
  static std::string GetPerfectMessage();
};

}  // namespace zeppit
