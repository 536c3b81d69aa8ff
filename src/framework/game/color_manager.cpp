/*
 * Chooses a colour palette from the level number and applies its colours to the materials filed
 * under the same keys. A level becomes a palette index, the index wraps round the palettes, and a
 * key then finds the colour. Both SetColors methods share one walk over the materials and differ
 * in whether the change is immediate or animated. Refresh and OnKeyListChanged keep keys, palettes
 * and material slots in step, each working in the opposite direction.
 */
#include "framework/game/color_manager.h"

#include "framework/utilities/s_util.h"
#include "framework/values/persisted_values.h"
#include "platform/animation/animate.h"
#include "platform/render/material.h"

namespace zeppit {
namespace {

// The pointer leads into the palette itself, so it must not be kept once the palette can change.
const Color* FindIn(const IColorManager::LevelColors& palette, std::string_view key) {
  const auto found = std::ranges::find(palette, key, &std::pair<std::string, Color>::first);
  return found == palette.end() ? nullptr : &found->second;
}

}  // namespace

REGISTER_TYPE(ColorManager);

void IColorManager::Describe(Type<IColorManager>& type) {
  type.Field("changeColorFrequency", &IColorManager::changeColorFrequency)
      .Field("keys", &IColorManager::keys)
      .Field("levelColors", &IColorManager::levelColors)
      .Field("dicoKeyMat", &IColorManager::dicoKeyMat);
}

int IColorManager::GetChangeColorFrequency() const { return changeColorFrequency->value(); }

// Levels count from 1. With a frequency of 5, levels 1 to 5 give index 0 and level 6 gives 1.
int IColorManager::PaletteIndex(int currentLevel) const {
  // The frequency comes from the save, where it may be anything.
  return (currentLevel - 1) / std::max(FREQUENCY(), 1);
}

const Color* IColorManager::FindColor(int colorIndex, std::string_view valueName) const {
  // The empty check comes first because wrapping needs at least one palette. With three palettes,
  // index 3 gives the first again.
  return levelColors.empty() ? nullptr : FindIn(SUtil::Get(levelColors, colorIndex), valueName);
}

Color IColorManager::GetColor(int currentLevel, std::string_view valueName) const {
  const Color* color = FindColor(PaletteIndex(currentLevel), valueName);
  if (!color) throw std::out_of_range(fmt::format("level {}'s palette has no colour \"{}\"", currentLevel, valueName));
  return *color;
}

// Takes a palette index, whereas GetColor takes a level; convert with PaletteIndex first.
bool IColorManager::ContainsColor(int colorIndex, std::string_view valueName) const {
  return FindColor(colorIndex, valueName) != nullptr;
}

// Throws std::out_of_range for a key that has no entry.
const IColorManager::Materials& IColorManager::GetMat(const std::string& valueName) const {
  return dicoKeyMat.at(valueName);
}

void IColorManager::ForEachTint(int currentLevel,
                                const std::function<void(const std::shared_ptr<Material>&, Color)>& tint) const {
  for (const auto& [key, materials] : dicoKeyMat) {
    // GetColor would throw for a key that this palette lacks, so such materials are skipped and
    // keep their present colour.
    if (!ContainsColor(PaletteIndex(currentLevel), key)) continue;
    for (const std::shared_ptr<Material>& material : materials) {
      if (material) tint(material, GetColor(currentLevel, key));
    }
  }
}

void IColorManager::SetColors(int currentLevel) {
  ForEachTint(currentLevel, [](const auto& material, Color color) { material->setColor(color); });
}

void IColorManager::SetColors(int currentLevel, float duration) {
  ForEachTint(currentLevel, [duration](const auto& material, Color color) {
    AnimateMaterialColor(material, "_Color", color, duration);
  });
}

void IColorManager::CreateNewEntryInDictionary() {
  Log::Info("On Clicked + button - CreateNewEntryInDictionary");
  // The conditional yields a copy of the last palette, so the list can reallocate during the push
  // without disturbing its source.
  levelColors.push_back(levelColors.empty() ? LevelColors{} : levelColors.back());
}

// Rebuilds keys from the palettes in order of first appearance: palettes with a, b and b, c give
// a, b, c. Materials already assigned to a key are kept, as are the entries of keys that no
// palette uses any more.
void IColorManager::Refresh() {
  keys.clear();
  for (const LevelColors& palette : levelColors) {
    for (const auto& [key, color] : palette) {
      if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
      dicoKeyMat.try_emplace(key);
    }
  }
}

// Adds what is missing, in white, and removes nothing. A key deleted from keys alone therefore
// remains in the palettes and returns with the next Refresh.
void IColorManager::OnKeyListChanged() {
  for (const std::string& key : keys) {
    for (LevelColors& palette : levelColors) {
      if (!FindIn(palette, key)) palette.emplace_back(key, kWhite);
    }
    dicoKeyMat.try_emplace(key);
  }
}

}  // namespace zeppit
