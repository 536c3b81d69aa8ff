#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// The addresses and identifiers of a regional build, the asset "regional/Settings". They ship empty.
class RegionalSettings : public Asset {
 public:
  static void Describe(Type<RegionalSettings>& type);
  static RegionalSettings& Get();

  /// The configuration service, whose "/getTime" feeds the network clock.
  std::string configServiceAddress;
  /// A build with one of these project ids has the test tools.
  std::vector<std::string> testProjectIds;
  /// The IP-location service, and its access key of 32 letters and digits.
  std::string locationServiceAddress;
  std::string locationAccessKey;
};

}  // namespace zeppit
