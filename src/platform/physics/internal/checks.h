#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace platform::physics {

/// Far beyond anything in a level, yet small enough that the solver's products stay finite.
inline constexpr float kLargestValue = 1e8f;
inline constexpr float kLeastMass = 1e-4f;

inline bool IsUsable(float value) { return std::abs(value) < kLargestValue; }
inline bool IsUsable(Vector2 value) { return IsUsable(value.x) && IsUsable(value.y); }
inline bool IsUsable(Vector3 value) { return IsUsable(Vector2(value)) && IsUsable(value.z); }

/// How many transforms lie above it.
inline int DepthOf(const Transform& transform) { return transform.parent() ? DepthOf(*transform.parent()) + 1 : 0; }

inline void Refuse(const Component& component, std::string_view what) {
  Log::Warning("The physics refused {} of {}", what, component.object() ? component.object()->path() : "an object");
}

/// False, with a line in the log, for a value that would poison the solver.
template <class Value>
bool Accept(const Component& component, std::string_view what, Value value) {
  if (IsUsable(value)) return true;
  Refuse(component, fmt::format("the {}", what));
  return false;
}

}  // namespace platform::physics
