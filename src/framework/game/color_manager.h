#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/so_singleton.h"

namespace platform {
class Material;
}  // namespace platform

namespace zeppit {

class GlobalPlayerPrefsInt;

/// Gives each level a palette of named colours, and tints the materials that are registered under those names.
class IColorManager : public SOSingleton<IColorManager> {
 public:
  /// One palette, in the order written.
  using LevelColors = OrderedMap<std::string, Color>;
  using Materials = std::vector<std::shared_ptr<Material>>;

  static void Describe(Type<IColorManager>& type);

  /// How many levels in a row share a palette; below 1, each has its own.
  int GetChangeColorFrequency() const;
  int FREQUENCY() const { return GetChangeColorFrequency(); }

  /// Throws when the level's palette lacks that colour.
  virtual Color GetColor(int currentLevel, std::string_view valueName) const;
  /// `colorIndex` wraps round the palettes.
  virtual bool ContainsColor(int colorIndex, std::string_view valueName) const;
  /// Throws for a key that is not registered.
  virtual const Materials& GetMat(const std::string& valueName) const;
  virtual void SetColors(int currentLevel);
  /// The same over `duration` seconds.
  virtual void SetColors(int currentLevel, float duration);

  /// Appends a copy of the last palette.
  virtual void CreateNewEntryInDictionary();
  /// Rebuilds `keys` from the palettes, and registers each.
  void Refresh();
  /// Adds the `keys` that a palette lacks, in white, and registers each.
  void OnKeyListChanged();

  Ref<GlobalPlayerPrefsInt> changeColorFrequency;
  std::vector<std::string> keys;
  std::vector<LevelColors> levelColors;
  std::map<std::string, Materials> dicoKeyMat;

 private:
  int PaletteIndex(int currentLevel) const;
  const Color* FindColor(int colorIndex, std::string_view valueName) const;
  void ForEachTint(int currentLevel, const std::function<void(const std::shared_ptr<Material>&, Color)>& tint) const;
};

/// The game's palettes.
class ColorManager : public IColorManager {};

/// Keys of a palette.
namespace ColorsName {
inline constexpr std::string_view bullet = "bullet";
inline constexpr std::string_view ennemy = "ennemy";
inline constexpr std::string_view decor = "decor";
inline constexpr std::string_view fog = "fog";
inline constexpr std::string_view ground = "ground";
inline constexpr std::string_view sky1 = "sky1";
inline constexpr std::string_view sky2 = "sky2";
inline constexpr std::string_view plunger = "plunger";
inline constexpr std::string_view ennemyGameOver = "ennemyGameOver";
}  // namespace ColorsName

}  // namespace zeppit
