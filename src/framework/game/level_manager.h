#pragma once

#include <string>
#include <vector>

#include "framework/base/so_singleton.h"
#include "framework/game/level_interface.h"
#include "framework/values/global_values.h"

namespace zeppit {

/// The paths of level templates, in play order.
struct LevelList {
  static void Describe(Type<LevelList>& type);

  std::string _name = "LEVEL_LIST_XX";
  std::vector<std::string> _tutoLevelsPath;
  std::vector<std::string> _levelsPath;
  std::vector<std::string> _bonusLevelsPath;
};

/// Says which template level n is built from: the tutorial levels once, then the regular ones in rotation, with a bonus
/// level as every `levelBonusFrequency`-th while those are on.
class LevelManagerInterface : public SOSingleton<LevelManagerInterface> {
 public:
  static void Describe(Type<LevelManagerInterface>& type);

  /// Chooses the list of that name, or else the first with a warning.
  virtual void INIT_LEVEL_MANAGER(const std::string& levelListName);
  virtual void PrepareListLevels(const LevelList& list);
  /// Levels count from 1. Empty when the path names nothing.
  virtual Ref<LevelInterface> GetLevel(int currentLevel);
  /// The path of that level; empty below level 1.
  std::string DOLevelLogic(int currentLevel) const;

  /// Refills the bonus paths from the chosen list if there are none, even while bonus levels are off.
  virtual void InitLevelBonus();
  /// `index` wraps round. Empty when the list has no bonus levels.
  virtual Ref<LevelInterface> GetLevelBonus(int index);
  virtual int GetLevelBonusLength() const;

  std::vector<LevelList> _levelLists;
  Ref<GlobalBool> BONUS_LEVEL;
  Ref<GlobalBool> TUTO_LEVEL;
  Ref<GlobalInt> levelBonusFrequency;

  /// True once a list has been chosen.
  bool isInit = false;
  int _levelListIndex = 0;
  // What is in play of the chosen list.
  std::vector<std::string> _tutoLevelsPath;
  std::vector<std::string> _levelsPath;
  std::vector<std::string> _bonusLevelsPath;
  Ref<LevelInterface> lastLevelPlayed;
};

/// The game's level manager.
class LevelManager : public LevelManagerInterface {
 public:
  static void Describe(Type<LevelManager>& type);

  /// The menus' level icons.
  std::vector<Ref<Asset>> levelIconList;
};

}  // namespace zeppit
