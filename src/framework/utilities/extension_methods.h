// Short texts for large numbers, random picks from lists, readable dumps of collections, and tints and boxes of
// renderers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/utilities/lh_random.h"
#include "platform/render/material.h"

namespace platform {
class Renderer;
class SceneObject;
}  // namespace platform

namespace zeppit {

class ExtensionMethodsDouble {
 public:
  /// Three significant digits and a unit letter for prices and coin counts: 1500 is "1.50k", 1234567 "1.23m". Below 1
  /// is "0"; digits past the third are dropped, not rounded.
  static std::string ToShortString(double value);
};

class ExtensionMethodsList {
 public:
  /// An element at a uniform index; an empty list gives the element type's default.
  template <class T>
  static T GetRandomValue(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(LHRandom::RandomRange(0, static_cast<int>(list.size())))];
  }
  /// `amount` elements from distinct positions, in the order drawn; nothing when the list holds fewer.
  template <class T>
  static std::vector<T> GetDistinctRandomValues(const std::vector<T>& list, size_t amount) {
    if (amount > list.size()) return {};
    std::vector<T> left = list;
    std::vector<T> drawn;
    drawn.reserve(amount);
    for (size_t i = 0; i < amount; ++i) {
      const auto at = left.begin() + LHRandom::RandomRange(0, static_cast<int>(left.size()));
      drawn.push_back(std::move(*at));
      left.erase(at);
    }
    return drawn;
  }
};

class DebugUtils {
 public:
  /// "{a, b}"; "null" for none, and an empty text for an absent element.
  template <class T>
  static std::string ToString(const std::vector<std::optional<T>>* list) {
    if (!list) return "null";
    std::string text = "{";
    for (size_t i = 0; i < list->size(); ++i) {
      if (i > 0) text += ", ";
      if ((*list)[i]) text += fmt::format("{}", *(*list)[i]);
    }
    return text + "}";
  }
  template <class T>
  static std::string ToString(const std::vector<T>* list) {
    if (!list) return "null";
    return fmt::format("{{{}}}", fmt::join(*list, ", "));
  }
  /// "{key:value, key:value}"; "null" for none.
  template <class K, class V>
  static std::string ToString(const std::map<K, V>* map) {
    if (!map) return "null";
    std::string text = "{";
    for (auto entry = map->begin(); entry != map->end(); ++entry) {
      if (entry != map->begin()) text += ", ";
      text += fmt::format("{}:{}", entry->first, entry->second);
    }
    return text + "}";
  }
};

class MaterialPropertyBlockUtils {
 public:
  /// Tints one renderer through its overrides, leaving the material that others share untouched. Null is ignored.
  static void UpdatePropertyBlockColor(Renderer* renderer, Color color);
  /// Maps `x` from a..b onto y1..y2, past the ends too.
  static float Map(float x, float a, float b, float y1, float y2) { return y1 + (x - a) * (y2 - y1) / (b - a); }

 private:
  static PropertyBlock& pixelPropBlock();
};

namespace Internal {

class GameUtils {
 public:
  /// The world box round every enabled renderer of the object and its active descendants; an empty box at the
  /// origin when there is none, or no object.
  static Bounds GetBounds(const SceneObject* object);
  /// A block of overrides that anyone may fill for a moment.
  static PropertyBlock& matPropBlock();
};

}  // namespace Internal

}  // namespace zeppit
