/*
 * Registers the fields of each remote record under the names by which they are addressed. The
 * defaults come from the member initialisers in the header; nothing here sets a value.
 */
#include "framework/flags/remote_records.h"

namespace zeppit {

void ABTestList::Describe(Type<ABTestList>& type) {
  // These fields are listed by hand because they have no row in the flag table. A new field
  // outside the table needs its own entry here.
  type.Field("_name", &ABTestList::_name)
      .Field("LEVEL_LIST_NAME", &ABTestList::LEVEL_LIST_NAME)
      .Field("SURVIVAL_MODE_LEVEL", &ABTestList::SURVIVAL_MODE_LEVEL)
      .Field("HARDER_LEVELS", &ABTestList::HARDER_LEVELS)
      .Field("NO_FS_LVL_1", &ABTestList::NO_FS_LVL_1)
      .Field("NO_FS_LVL_2", &ABTestList::NO_FS_LVL_2)
      .Field("NO_FS_LVL_3", &ABTestList::NO_FS_LVL_3)
      .Field("BTN_REVIVE_GAMEOVER", &ABTestList::BTN_REVIVE_GAMEOVER);
// The name registered is the record's field, not the game's flag: the row for DESTROYENNEMY
// registers "DESTROY_ENNEMY". The default in the third column is ignored here.
#define ZEPPIT_DESCRIBE(flag, field, builtIn) type.Field(#field, &ABTestList::field);
  // Expands the same table that declares the members, so a new row is registered without an edit
  // here.
  ZEPPIT_REMOTE_FLAGS(ZEPPIT_DESCRIBE)
}

void ABTestName::Describe(Type<ABTestName>& type) { type.Field("_name", &ABTestName::_name); }

void GameConfig::Describe(Type<GameConfig>& type) {
  type.Field("enemy_minimumBounceAngle", &GameConfig::enemy_minimumBounceAngle)
      .Field("enemy_speed", &GameConfig::enemy_speed)
      .Field("enemy_speed_min", &GameConfig::enemy_speed_min)
      .Field("enemy_speed_max", &GameConfig::enemy_speed_max)
      .Field("enemy_collision_timer", &GameConfig::enemy_collision_timer)
      .Field("enemy_lastRadius_limit", &GameConfig::enemy_lastRadius_limit);
}

void RemoteLoopConfig::Describe(Type<RemoteLoopConfig>& type) {
  type.Field("levelLoopRatio", &RemoteLoopConfig::levelLoopRatio);
}

void AnalyticsLogs::Describe(Type<AnalyticsLogs>& type) {
  type.Field("ANALYTICS_BALLOON", &AnalyticsLogs::ANALYTICS_BALLOON)
      .Field("ANALYTICS_NUM_BALLOON_PER_PORTION", &AnalyticsLogs::ANALYTICS_NUM_BALLOON_PER_PORTION);
}

void AutoQualitySettings::Describe(Type<AutoQualitySettings>& type) {
  type.Field("AUTO_QUALITY_IOS", &AutoQualitySettings::AUTO_QUALITY_IOS)
      .Field("AUTO_QUALITY_ANDROID", &AutoQualitySettings::AUTO_QUALITY_ANDROID);
}

}  // namespace zeppit
