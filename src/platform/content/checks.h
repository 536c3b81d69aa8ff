// Tests of what content has written, beside the class that they guard.
#pragma once

#include <functional>
#include <typeinfo>

namespace platform {

struct TypeInfo;

namespace detail {

void AddCheck(const std::type_info& type, std::function<void(const void* value)> check);
/// Runs the checks of every class that went into the description; a refusal names the value that `node` holds.
void RunChecks(const TypeInfo& info, const void* value);

}  // namespace detail

/// Runs `check` on each record or component of class `T` once content, or a JSON record, has set all of its fields. It
/// throws std::invalid_argument with a sentence that names the value and says what to write instead; the reader
/// reports it with the file and line, and the builder adds the object. Stands in the class's source file:
///   [[maybe_unused]] static const bool kChecked = platform::CheckWritten<Windmill>(&Windmill::CheckSpeed);
template <class T, class Check>
bool CheckWritten(Check check) {
  detail::AddCheck(typeid(T), [check](const void* value) { std::invoke(check, *static_cast<const T*>(value)); });
  return true;
}

}  // namespace platform
