/*
 * Finds a named colour for a level, whose numbers start at 1 while the palettes' keys start at 0.
 */
#include "gameplay/level/color_manager.h"

namespace zeppit::Gameplay {

REGISTER_TYPE(LevelColors);
// The framework's palettes already hold the plain name.
REGISTER_TYPE_AS("GameplayColorManager", ColorManager);

void LevelColors::Describe(Type<LevelColors>& type) {
  type.Field("stringColorDictionary", &LevelColors::stringColorDictionary);
}

void ColorManager::Describe(Type<ColorManager>& type) {
  type.Field("colorLevelDictionary", &ColorManager::colorLevelDictionary);
}

Color ColorManager::GetColor(int currentLevel, const std::string& valueName) const {
  if (colorLevelDictionary.empty()) throw std::runtime_error("The palette list is empty.");
  const int count = static_cast<int>(colorLevelDictionary.size());
  // With three palettes, level 4 gives 3 % 3 = 0. The added count matters for levels below 1,
  // because `%` keeps the sign: level 0 gives -1, then 2.
  const int key = ((currentLevel - 1) % count + count) % count;
  const auto palette = colorLevelDictionary.find(key);
  // A gap in the keys gets here even when the list is not empty.
  if (palette == colorLevelDictionary.end()) {
    throw std::runtime_error(fmt::format("There is no palette {}: number them from 0 to {}.", key, count - 1));
  }
  const auto color = palette->second.stringColorDictionary.find(valueName);
  if (color == palette->second.stringColorDictionary.end()) {
    throw std::runtime_error(fmt::format("Palette {} has no colour \"{}\".", key, valueName));
  }
  return color->second;
}

}  // namespace zeppit::Gameplay
