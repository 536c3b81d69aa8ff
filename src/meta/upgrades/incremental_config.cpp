/*
 * Keeps one upgrade's level within its price list, stores it under a key made from its ID, and
 * tells listeners and analytics of each step. The number of prices sets the top: three prices give
 * levels 0 to 3. Init must run before the level is used, since until then it stays 0 whatever was
 * saved.
 */
#include "meta/upgrades/incremental_config.h"

#include <cmath>

#include "framework/facades/lh_analytics.h"
#include "framework/utilities/haptic_helper.h"
#include "meta/upgrades/incremental_manager.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "regional/statistics/du_dori_va.h"

namespace zeppit {
namespace {

/// The regional statistic of each upgrade.
std::string StatisticOf(const std::string& id) {
  if (id == "SPEED") return "upgrade_speed";
  if (id == "EARNINGS") return "upgrade_earnings";
  if (id == "MOVES") return "upgrade_moves";
  return {};
}

}  // namespace

REGISTER_TYPE(IncrementalConfig);

void IncrementalConfig::Describe(Type<IncrementalConfig>& type) {
  type.Field("ID", &IncrementalConfig::ID)
      .Field("Text", &IncrementalConfig::Text)
      .Term()
      .Field("Desc", &IncrementalConfig::Desc)
      .Term()
      .Field("Icon", &IncrementalConfig::Icon)
      .Field("Sound", &IncrementalConfig::Sound)
      .Field("Prices", &IncrementalConfig::Prices)
      .Field("PricesCurve", &IncrementalConfig::PricesCurve)
      .Field("MinValue", &IncrementalConfig::MinValue)
      .Field("PercentPerLevel", &IncrementalConfig::PercentPerLevel)
      .Field("LevelIndexRequiredToDisplay", &IncrementalConfig::LevelIndexRequiredToDisplay);
  type.Operation("Upgrade", &IncrementalConfig::Upgrade).Operation("ClearSave", &IncrementalConfig::ClearSave);
}

void IncrementalConfig::Init() {
  // A save from a longer price list, or a damaged one, must not reach past the prices.
  _currentLevel = std::clamp(Preferences::GetInt(saveKey()), 0, RoomLockedLevel());
  OnValueChanged.Raise();
}

void IncrementalConfig::Upgrade() {
  if (_currentLevel >= MaxLevel() - 1) return;
  HapticHelper::LightImpact();
  ++_currentLevel;
  // Saved before the signals are raised, so a listener that reads the preferences finds the new
  // level.
  Preferences::SetInt(saveKey(), _currentLevel);
  OnValueChanged.Raise();
  OnLevelUp.Raise();
  LHAnalytics::TrackCustomEvent("IncrementalUp_" + ID, {{"level", _currentLevel}});
  if (const std::string statistic = StatisticOf(ID); !statistic.empty())
    DuDoriVa::SelfUpgrade(statistic, _currentLevel);
}

bool IncrementalConfig::CanUpgrade() const {
  const Ref<IncrementalManager> manager = IncrementalManager::Instance();
  // The cost at the top is 0, which an empty wallet can meet, so the level needs a test of its
  // own.
  return manager && manager->GetMoney() >= UpgradeCost() && _currentLevel < MaxLevel() - 1;
}

void IncrementalConfig::ClearSave() {
  Preferences::DeleteKey(saveKey());
  _currentLevel = 0;
}

void IncrementalConfig::SetToArray() {
  Prices.clear();
  // An end time of 3 gives t = 0, 1, 2 and 3, so four prices and a top level of 4.
  for (float t = 0; t < PricesCurve.endTime() + 1; ++t) {
    Prices.push_back(static_cast<int>(std::nearbyint(PricesCurve.Evaluate(t))));
  }
}

float IncrementalConfig::Evaluate(int levelOffset) const {
  // Growth is linear: a MinValue of 2 with 0.1 per level makes steps of 0.2, so level 3 with an
  // offset of 1 gives 2.8. A share of zero would never grow, so there PercentPerLevel is the step
  // itself.
  const float step = MinValue == 0 ? PercentPerLevel : MinValue * PercentPerLevel;
  return MinValue + step * static_cast<float>(_currentLevel + levelOffset);
}

std::string IncrementalConfig::videoPlacement() const {
  if (ID == "SPEED") return "upgrade_dj_mfzs";
  if (ID == "EARNINGS") return "out_mfzs";
  if (ID == "MOVES") return "buff_mfzs";
  return {};
}

}  // namespace zeppit
