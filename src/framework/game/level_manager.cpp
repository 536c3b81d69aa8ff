/*
 * Turns a level number into a template path and loads it. INIT_LEVEL_MANAGER picks a list and
 * copies its paths into play, and must come before GetLevel, which replays the order from level 1
 * on each call and so keeps no progress of its own. Bonus levels can also be asked for directly by
 * index, past the switch that puts them in the normal order.
 */
#include "framework/game/level_manager.h"

#include "framework/utilities/s_util.h"

namespace zeppit {

REGISTER_TYPE(LevelManager);

void LevelList::Describe(Type<LevelList>& type) {
  type.Field("_name", &LevelList::_name)
      .Field("_tutoLevelsPath", &LevelList::_tutoLevelsPath)
      .Field("_levelsPath", &LevelList::_levelsPath)
      .Field("_bonusLevelsPath", &LevelList::_bonusLevelsPath);
}

void LevelManagerInterface::Describe(Type<LevelManagerInterface>& type) {
  type.Field("_levelLists", &LevelManagerInterface::_levelLists)
      .Field("BONUS_LEVEL", &LevelManagerInterface::BONUS_LEVEL)
      .Field("TUTO_LEVEL", &LevelManagerInterface::TUTO_LEVEL)
      .Field("levelBonusFrequency", &LevelManagerInterface::levelBonusFrequency);
}

void LevelManagerInterface::INIT_LEVEL_MANAGER(const std::string& levelListName) {
  const auto named = std::ranges::find(_levelLists, levelListName, &LevelList::_name);
  if (named == _levelLists.end()) Log::Warning("issue with levle list!{}", levelListName);
  _levelListIndex = named == _levelLists.end() ? 0 : static_cast<int>(named - _levelLists.begin());
  _instance = this;
  // Throws when there are no lists at all, and isInit then stays false.
  PrepareListLevels(_levelLists.at(_levelListIndex));
  isInit = true;
}

void LevelManagerInterface::PrepareListLevels(const LevelList& list) {
  // Tutorials switched off now are left out until the lists are prepared again, even if the switch
  // is turned on meanwhile.
  _tutoLevelsPath = IsOn(TUTO_LEVEL) ? list._tutoLevelsPath : std::vector<std::string>{};
  _levelsPath = list._levelsPath;
  _bonusLevelsPath = IsOn(BONUS_LEVEL) ? list._bonusLevelsPath : std::vector<std::string>{};
}

Ref<LevelInterface> LevelManagerInterface::GetLevel(int currentLevel) {
  return lastLevelPlayed = LoadResource<LevelInterface>(DOLevelLogic(currentLevel));
}

std::string LevelManagerInterface::DOLevelLogic(int currentLevel) const {
  // InitLevelBonus can fill the paths while bonus levels are off, so the switch is asked too.
  const bool withBonus = IsOn(BONUS_LEVEL) && !_bonusLevelsPath.empty();
  const size_t tutorialCount = IsOn(TUTO_LEVEL) ? _tutoLevelsPath.size() : 0;
  size_t tutorials = 0;
  int regulars = 0;
  int bonuses = 0;
  int sinceBonus = 0;
  const std::string* path = nullptr;
  for (int played = 0; played < currentLevel; ++played) {
    // With a frequency of 3 and two tutorials, levels 1 to 6 are tutorial, tutorial, bonus,
    // regular, regular, bonus: a bonus delays a tutorial without using it up. At 0 or below no
    // bonus comes up.
    if (withBonus && sinceBonus + 1 == levelBonusFrequency->value) {
      path = &SUtil::Get(_bonusLevelsPath, bonuses++);
      sinceBonus = 0;
    } else if (tutorials < tutorialCount) {
      path = &_tutoLevelsPath[tutorials++];
      ++sinceBonus;
    } else if (!_levelsPath.empty()) {
      path = &SUtil::Get(_levelsPath, regulars++);
      ++sinceBonus;
    }
  }
  return path ? *path : std::string();
}

void LevelManagerInterface::InitLevelBonus() {
  if (_bonusLevelsPath.empty()) _bonusLevelsPath = _levelLists.at(_levelListIndex)._bonusLevelsPath;
}

Ref<LevelInterface> LevelManagerInterface::GetLevelBonus(int index) {
  InitLevelBonus();
  if (_bonusLevelsPath.empty()) return nullptr;
  return lastLevelPlayed = LoadResource<LevelInterface>(SUtil::Get(_bonusLevelsPath, index));
}

int LevelManagerInterface::GetLevelBonusLength() const {
  // Counted from the list itself, so it holds while bonus levels are off.
  return static_cast<int>(_levelLists.at(_levelListIndex)._bonusLevelsPath.size());
}

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Base<LevelManagerInterface>();
  type.Field("levelIconList", &LevelManager::levelIconList);
}

}  // namespace zeppit
