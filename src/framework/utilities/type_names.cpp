#include "framework/utilities/type_names.h"

#include "platform/runtime.h"

namespace zeppit::detail {

std::string ShortTypeName(const std::type_info& type) {
  // Only the outermost name counts: the caller names its arguments one by one.
  std::string name = platform::detail::NameOfType(type);
  if (const size_t arguments = name.find('<'); arguments != std::string::npos) name.resize(arguments);
  return name;
}

std::string JoinTypeNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ",";
    joined += name;
  }
  return joined;
}

}  // namespace zeppit::detail
