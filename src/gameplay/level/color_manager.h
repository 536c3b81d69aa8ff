#pragma once

#include <map>
#include <string>

#include "platform/runtime.h"

namespace zeppit::Gameplay {

using StringColorDictionary = std::map<std::string, Color>;

/// One level's named colours.
struct LevelColors {
  static void Describe(Type<LevelColors>& type);

  StringColorDictionary stringColorDictionary;
};

using ColorLevelDictionary = std::map<int, LevelColors>;

/// Palettes under the keys 0 to count − 1, which the levels take in rotation. The field itself is tinted from the
/// framework's `IColorManager`.
class ColorManager : public Asset {
 public:
  static void Describe(Type<ColorManager>& type);

  /// Throws when the palette or the colour is missing.
  Color GetColor(int currentLevel, const std::string& valueName) const;

  ColorLevelDictionary colorLevelDictionary;
};

}  // namespace zeppit::Gameplay
