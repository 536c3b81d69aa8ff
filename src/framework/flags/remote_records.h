// The records that the publisher's tuning service can change for a cohort, with their built-in defaults.
#pragma once

#include <string>
#include <vector>

#include "framework/flags/flag_table.h"
#include "platform/runtime.h"

namespace zeppit {

/// Every game flag. It is copied onto the flag set at start-up; read the flags there.
struct ABTestList {
  static void Describe(Type<ABTestList>& type);

  std::string _name = "control";
  std::string LEVEL_LIST_NAME = "LEVEL_LIST_BOSS";
  int SURVIVAL_MODE_LEVEL = 5;
  std::vector<int> HARDER_LEVELS{5, 10};
  bool NO_FS_LVL_1 = true;
  bool NO_FS_LVL_2 = false;
  bool NO_FS_LVL_3 = false;
  bool BTN_REVIVE_GAMEOVER = true;
#define ZEPPIT_DECLARE(flag, field, builtIn) bool field = builtIn;
  ZEPPIT_REMOTE_FLAGS(ZEPPIT_DECLARE)
#undef ZEPPIT_DECLARE
};

/// The name of the running A/B record.
struct ABTestName {
  static void Describe(Type<ABTestName>& type);

  std::string _name;
};

/// How enemies move.
struct GameConfig {
  static void Describe(Type<GameConfig>& type);

  void Reset() { *this = {}; }

  float enemy_minimumBounceAngle = 15.0f;  ///< Degrees.
  float enemy_speed = 5.0f;
  float enemy_speed_min = 3.0f;
  float enemy_speed_max = 7.0f;
  float enemy_collision_timer = 0.5f;  ///< Seconds.
  float enemy_lastRadius_limit = 2.0f;
};

struct RemoteLoopConfig {
  static void Describe(Type<RemoteLoopConfig>& type);

  /// Scales a section's loop count.
  float levelLoopRatio = 1.0f;
};

/// Which balloon events are sent to analytics.
struct AnalyticsLogs {
  static void Describe(Type<AnalyticsLogs>& type);

  bool ANALYTICS_BALLOON = false;
  bool ANALYTICS_NUM_BALLOON_PER_PORTION = false;
};

/// Where the low-end optimiser may run.
struct AutoQualitySettings {
  static void Describe(Type<AutoQualitySettings>& type);

  bool AUTO_QUALITY_IOS = false;
  bool AUTO_QUALITY_ANDROID = true;
};

}  // namespace zeppit
