#pragma once

#include "framework/base/so_singleton.h"

namespace zeppit {

class GlobalPlayerPrefsInt;

/// The number of the level to play next. It is persisted, and never below 1.
class CurrentLevel : public SOSingleton<CurrentLevel> {
 public:
  static void Describe(Type<CurrentLevel>& type);
  /// Far beyond any player's reach, and far enough from the largest int that counting on is safe.
  static constexpr int kHighestLevel = 1'000'000;

  static int Get() { return instance()->currentLevel(); }
  /// The level, or `fallback` in a scene opened before the game has loaded its records.
  static int GetOr(int fallback) { return instance() ? Get() : fallback; }

  /// Repairs and saves a stored level below 1 or above kHighestLevel.
  int currentLevel();
  /// Reaches the disk with the next save of the preferences.
  void setCurrentLevel(int level);
  void DOReset();

 private:
  Ref<GlobalPlayerPrefsInt> m_currentLevel;
};

}  // namespace zeppit
