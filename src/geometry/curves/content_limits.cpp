/*
 * Stops content numbers that are not finite, too large or would make too many pieces, by throwing
 * with a message that names the value. `CheckNumbers` applies the single checks to a whole
 * described object by walking its field table. `CheckCount` stands apart and compares a quotient
 * with a limit.
 */
#include "geometry/curves/content_limits.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace zeppit::GeometryLimits {
namespace {

// The limit itself is allowed. NaN and both infinities fail.
bool Within(float value, float largest) { return std::isfinite(value) && std::abs(value) <= largest; }

}  // namespace

void CheckNumber(float value, std::string_view what, float largest) {
  if (!Within(value, largest)) {
    throw std::invalid_argument(fmt::format("{} is {}: write a number from -{} to {}", what, value, largest, largest));
  }
}

void CheckPoint(Vector2 point, std::string_view what) {
  if (!Within(point.x, kFarthest) || !Within(point.y, kFarthest)) {
    throw std::invalid_argument(fmt::format("{} lies at ({}, {}): keep it within {} units of the origin on each axis",
                                            what, point.x, point.y, kFarthest));
  }
}

void CheckPoint(Vector3 point, std::string_view what) {
  if (!Within(point.x, kFarthest) || !Within(point.y, kFarthest) || !Within(point.z, kFarthest)) {
    throw std::invalid_argument(
        fmt::format("{} lies at ({}, {}, {}): keep it within {} units of the origin on each axis", what, point.x,
                    point.y, point.z, kFarthest));
  }
}

// `value` must point to an object of the very type that `info` describes, since fields are read at
// raw offsets. Fields of types not listed below, such as integers or nested records, pass
// unchecked.
void CheckNumbers(const platform::TypeInfo& info, const void* value) {
  for (const platform::FieldInfo& field : info.fields) {
    // Fields with a getter or setter are not read as plain memory.
    if (field.getter || field.setter) continue;
    const void* at = static_cast<const char*>(value) + field.offset;
    const auto as = [&]<class T>(std::type_identity<T>) -> const T* {
      // The address of the operations table serves as the type's identity, so the cast happens
      // only on an exact match, and at most one of the tests below succeeds for a field.
      return field.ops == &platform::kValueOps<T> ? static_cast<const T*>(at) : nullptr;
    };
    const auto each = [&]<class T>(const std::vector<T>& list) {
      for (size_t i = 0; i < list.size(); ++i) {
        if constexpr (std::same_as<T, float>) {
          // Entries are counted from 1 in messages: the second entry of `points` is called "points
          // 2".
          CheckNumber(list[i], fmt::format("{} {}", field.name, i + 1));
        } else {
          CheckPoint(list[i], fmt::format("{} {}", field.name, i + 1));
        }
      }
    };
    if (const auto* number = as(std::type_identity<float>{})) CheckNumber(*number, field.name);
    if (const auto* point = as(std::type_identity<Vector2>{})) CheckPoint(*point, field.name);
    if (const auto* point = as(std::type_identity<Vector3>{})) CheckPoint(*point, field.name);
    if (const auto* list = as(std::type_identity<std::vector<float>>{})) each(*list);
    if (const auto* list = as(std::type_identity<std::vector<Vector2>>{})) each(*list);
    if (const auto* list = as(std::type_identity<std::vector<Vector3>>{})) each(*list);
    if (const auto* lists = as(std::type_identity<std::vector<std::vector<Vector2>>>{})) {
      for (const std::vector<Vector2>& list : *lists) each(list);
    }
  }
}

void CheckCount(double total, float size, std::string_view what, int most) {
  const double count = total / size;
  // Written as a negation so that NaN, as from 0 / 0, is refused too; a positive total over size 0
  // gives infinity and also fails. With a limit of 10000 and size 0.5, a total of 5000 passes and
  // 5001, making 10002, throws.
  if (!(count <= most)) {
    throw std::invalid_argument(
        fmt::format("{} makes {:.0f} pieces of {} out of {:.0f}, more than the {} allowed: make "
                    "them larger or the whole smaller",
                    what, count, size, total, most));
  }
}

}  // namespace zeppit::GeometryLimits
