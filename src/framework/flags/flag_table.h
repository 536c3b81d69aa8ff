// The A/B flags. A new one needs a row here and an asset of its name in content/assets/flags.yaml.
#pragma once

// clang-format off
/// Each row: a flag, the field of the remote record that it is copied from, and that field's built-in default.
#define ZEPPIT_REMOTE_FLAGS(ROW)                                             \
  ROW(ADAPTIVE_DIFFICULTY,            ADAPTIVE_DIFFICULTY,            false) \
  ROW(AIRPLANEFIGHT,                  AIRPLANE_FIGHT,                 true)  \
  ROW(APP_RATER_BEFORE_FS,            APP_RATER_BEFORE_FS,            true)  \
  ROW(BACKGROUNDS,                    BACKGROUNDS,                    false) \
  ROW(BALLOON_NEED_TO_TOUCH_THE_ROPE, BALLOON_NEED_TO_TOUCH_THE_ROPE, true)  \
  ROW(BOOSTER_UI,                     BOOSTER_UI,                     false) \
  ROW(CAMERA_TRANSITION,              CAMERA_TRANSITION,              true)  \
  ROW(CAMERA_UNZOOMED,                CAMERA_UNZOOMED,                false) \
  ROW(COLLECTIBLE,                    COLLECTIBLE,                    false) \
  ROW(CORE_HAPTIC,                    CORE_HAPTIC,                    false) \
  ROW(DAILY_REWARD,                   DAILY_REWARD,                   false) \
  ROW(DESTROYENNEMY,                  DESTROY_ENNEMY,                 true)  \
  ROW(DIE_NUMBER_OF_MOVE,             DIE_NUMBER_OF_MOVE,             false) \
  ROW(EASIER,                         EASIER,                         false) \
  ROW(EASIER_ONBOARDING,              EASIER_ONBOARDING,              false) \
  ROW(EASYIF3LOSE,                    EASIER_3_LOSE,                  false) \
  ROW(EASYIF4LOSE,                    EASIER_4_LOSE,                  false) \
  ROW(ENDLESS_MODE,                   ENDLESS_MODE,                   false) \
  ROW(END_CHEST,                      END_CHEST,                      true)  \
  ROW(END_PACHINKO,                   END_PACHINKO,                   false) \
  ROW(FREEZE_RV,                      FREEZE_RV,                      false) \
  ROW(FS_AT_DEAD,                     FS_AT_DEAD,                     false) \
  ROW(FS_BEFORE_LEADERBOARD,          FS_BEFORE_LEADERBOARD,          false) \
  ROW(FS_WHEN_CREATING_BALLOON,       FS_WHEN_CREATING_BALLOON,       false) \
  ROW(GRADIENT_COLORS,                GRADIENT_COLORS,                false) \
  ROW(HARDER_LEVEL_SMT,               HARDER_LEVEL_SMT,               false) \
  ROW(INCREMENTAL,                    INCREMENTAL,                    true)  \
  ROW(INVERSION,                      INVERSION,                      false) \
  ROW(LEADERBOARD,                    LEADERBOARD,                    true)  \
  ROW(LEVEL_MANAGER_2,                LEVEL_MANAGER_2,                true)  \
  ROW(LOCK_NUM_ZOOM_CHANGE,           LOCK_NUM_ZOOM_CHANGE,           true)  \
  ROW(MERGE_COLOR,                    MERGE_COLOR,                    false) \
  ROW(NO_ADS,                         NO_ADS,                         false) \
  ROW(NO_ADS_AT_GAME_0VER,            NO_ADS_AT_GAME_0VER,            false) \
  ROW(NO_FS_GAME_OVER_SUCCESS,        NO_FS_GAME_OVER_SUCCESS,        false) \
  ROW(NO_GRAVITY_SURVIVAL,            NO_GRAVITY_SURVIVAL,            false) \
  ROW(NO_RV_MULT,                     NO_RV_MULT,                     false) \
  ROW(NUMBEROFMOVE,                   NUMBER_OF_MOVE,                 true)  \
  ROW(OFFSET_FINGER,                  OFFSET_FINGER,                  false) \
  ROW(OLD_LEVEL_MANAGER,              OLD_LEVEL_MANAGER,              false) \
  ROW(REPLAY_PER_SUBSECTION,          REPLAY_PER_SUBSECTION,          false) \
  ROW(REVIVE_POPUP,                   REVIVE_POPUP,                   true)  \
  ROW(RV_DELAY_MULTx5_NEXT_LVL,       RV_DELAY_MULTx5_NEXT_LVL,       true)  \
  ROW(RV_DELAY_REVIVE_REPLAY,         RV_DELAY_REVIVE_REPLAY,         true)  \
  ROW(RV_SKIP_2_FAILS,                RV_SKIP_2_FAILS,                true)  \
  ROW(RV_SKIP_ON_PADLOCK,             RV_SKIP_ON_PADLOCK,             false) \
  ROW(SAGA_MAP,                       SAGA_MAP,                       false) \
  ROW(SCALEEASING,                    SCALE_EASING,                   false) \
  ROW(SKIN_SHOP,                      SKIN_SHOP,                      true)  \
  ROW(SOUND_OFF_DEFAULT,              SOUND_OFF_DEFAULT,              false) \
  ROW(SURVIVAL_MODE,                  SURVIVAL_MODE,                  false) \
  ROW(TRANSITIONS,                    TRANSITIONS,                    true)  \
  ROW(TRANSITIONS_INFINITE,           TRANSITIONS_INFINITE,           false) \
  ROW(TRANSITIONS_ZOOM,               TRANSITIONS_ZOOM,               true)  \
  ROW(TRANSITION_BOSS,                TRANSITION_BOSS,                true)  \
  ROW(TRANSITION_BOSS_HARD,           TRANSITION_BOSS_HARD,           false) \
  ROW(USE_RemoveToLock100,            USE_RemoveToLock100,            true)  \
  ROW(VELOCITY_SWIPE,                 VELOCITY_SWIPE,                 false) \
  ROW(VELOCITY_SWIPE_SURVIVAL,        VELOCITY_SWIPE_SURVIVAL,        false)

/// All flags: those above, and those that keep their authored value.
#define ZEPPIT_FLAGS(ROW)  \
  ZEPPIT_REMOTE_FLAGS(ROW) \
  ROW(SKIN_DEFAULT)        \
  ROW(STARS)               \
  ROW(UI_STEP_TO_UNLOCK)
// clang-format on
