#pragma once

#include <string>
#include <vector>

#include "framework/game/level_interface.h"

namespace zeppit {

class GlobalPlayerPrefsInt;

/// A persisted number that rises with wins and falls with losses. Adaptive difficulty reads it.
class WinLoseRatioManager : public Component {
 public:
  static void Describe(Type<WinLoseRatioManager>& type);
  static int GetRatio();
  /// Ignores the bounds.
  static void SetRatio(int newRatio);

  /// Hears the end of every level, won or lost.
  void OnSuccess(int level, bool isSuccess, int score);

  static inline Ref<WinLoseRatioManager> instance;
  Ref<GlobalPlayerPrefsInt> winLoseRatioSO;
  int min = -5;
  int max = 5;

 private:
  void WhenCreated() override;
};

/// The share of players who go on after a level, for the level designers.
struct LevelChurn {
  static void Describe(Type<LevelChurn>& type);

  Color GetCol() const { return churn <= static_cast<float>(maxAcceptable) ? kRed : kGreen; }

  int levelNum = 0;
  Ref<LevelInterface> level;
  float churn = 0.0f;
  int maxAcceptable = 95;
  bool updated = false;
};

class ChurnSO : public Asset {
 public:
  static void Describe(Type<ChurnSO>& type);

  std::vector<std::string> churnStringList;
  std::vector<Ref<LevelInterface>> levels;
  std::vector<Ref<LevelInterface>> levelOrdererdByChurn;
  std::vector<LevelChurn> levelChurnList;
};

}  // namespace zeppit
