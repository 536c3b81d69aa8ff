/*
 * Keeps one stored number that follows the player's results, and describes the churn data for the
 * type system. The component must be created before GetRatio or SetRatio, which go through its
 * static instance. OnSuccess moves the number by a step that depends on where it stands, then
 * holds it between min and max.
 */
#include "framework/game/win_lose_ratio_manager.h"

#include "framework/values/persisted_values.h"

namespace zeppit {

REGISTER_TYPE(WinLoseRatioManager);
REGISTER_TYPE(ChurnSO);

void WinLoseRatioManager::Describe(Type<WinLoseRatioManager>& type) {
  type.Field("winLoseRatioSO", &WinLoseRatioManager::winLoseRatioSO)
      .Field("min", &WinLoseRatioManager::min)
      .Field("max", &WinLoseRatioManager::max);
  type.Operation("OnSuccess", &WinLoseRatioManager::OnSuccess);
}

void WinLoseRatioManager::WhenCreated() {
  instance = this;
  KeepAlive(this);
}

int WinLoseRatioManager::GetRatio() { return instance->winLoseRatioSO->value(); }

void WinLoseRatioManager::SetRatio(int newRatio) { instance->winLoseRatioSO->setValue(newRatio); }

void WinLoseRatioManager::OnSuccess(int level, bool isSuccess, int score) {
  const int64_t ratio = winLoseRatioSO->value();
  // A result that breaks a streak counts for more.
  const int gain = ratio <= 0 ? 2 : 1;
  // With the default bounds, a loss takes 5 to 2 and 1 to 0, while a win takes -3 to -1.
  const int loss = ratio > 1 ? 3 : 1;
  const int64_t moved = isSuccess ? ratio + gain : ratio - loss;
  // SetRatio may have stored any int, so the sum is made in 64 bits and brought back in range
  // here: 20 after a loss is 17, stored as 5. Should min exceed max, max wins.
  winLoseRatioSO->setValue(static_cast<int>(std::min<int64_t>(std::max<int64_t>(moved, min), max)));
}

void LevelChurn::Describe(Type<LevelChurn>& type) {
  type.Field("levelNum", &LevelChurn::levelNum)
      .Field("level", &LevelChurn::level)
      .Field("churn", &LevelChurn::churn)
      .Field("maxAcceptable", &LevelChurn::maxAcceptable)
      .Field("updated", &LevelChurn::updated);
}

void ChurnSO::Describe(Type<ChurnSO>& type) {
  type.Field("churnStringList", &ChurnSO::churnStringList)
      .Field("levels", &ChurnSO::levels)
      .Field("levelOrdererdByChurn", &ChurnSO::levelOrdererdByChurn)
      .Field("levelChurnList", &ChurnSO::levelChurnList);
}

}  // namespace zeppit
