#pragma once

#include <string>
#include <vector>

#include "framework/base/so_singleton.h"
#include "framework/flags/flag_table.h"
#include "framework/values/global_values.h"

namespace zeppit {

class GlobalVariables;
class LHABTests;
struct ABTestList;

/// The switches of the menus and of the level's end, which any flag set has.
class ABTestHandlerInterfaceSO : public SOSingleton<ABTestHandlerInterfaceSO> {
 public:
  static void Describe(Type<ABTestHandlerInterfaceSO>& type);

  void INIT() override;
  virtual void DOInstanceInit() {}
  /// Applies the cohort's records.
  virtual void DOUpdateCohort() {}
  /// Returns to the state before any cohort.
  virtual void DOResetGlobalVariableABTest() {}
  /// Gives each unassigned menu switch the resource of its name.
  void LoadResources();

  bool QUESTS() const { return IsOn(USE_QUEST_); }
  bool showStorePage1() const { return IsOn(SHOW_SHOP_PAGE_1_); }
  bool showStorePage2() const { return IsOn(SHOW_SHOP_PAGE_2_); }
  bool showStorePage3() const { return IsOn(SHOW_SHOP_PAGE_3_); }

  bool TOUCH_TO_CONTINUE_GAMEOVER = false;
  bool BTN_RETRY_GAME_OVER = true;
  bool TOUCH_TO_CONTINUE = false;
  bool TEXT_TAP_TO_CONTINUE = false;
  bool X5_COIN_RV = true;
  /// Without it the screen neither fades in nor out.
  bool activateFadeTransition = false;

  // From the remote record.
  bool REVIVE_AT_GAME_OVER = true;
  bool NO_FS_LVL_1 = false;
  bool NO_FS_LVL_2 = false;
  bool NO_FS_LVL_3 = false;

  // Worked out by the set.
  Ref<GlobalBool> BONUS_LEVEL;
  Ref<GlobalBool> USE_GRID_STEP_FOR_BONUS;
  Ref<GlobalBool> USE_NEW_LEVELS_;
  Ref<GlobalBool> USE_CLAIM_WHEEL_BUTTON_MINI_GAME_;

  // The menu switches; read them with `IsOn`.
  Ref<GlobalBool> USE_SHOP_;
  Ref<GlobalBool> USE_CHEST_ROOM_;
  Ref<GlobalBool> USE_DAILY_GIFT_;
  Ref<GlobalBool> USE_PROGRESSION_SKIN_END_;
  Ref<GlobalBool> USE_WHEEL_OF_FORTUNE_;
  Ref<GlobalBool> USE_QUEST_;
  Ref<GlobalBool> SHOW_SHOP_PAGE_1_;
  Ref<GlobalBool> SHOW_SHOP_PAGE_2_;
  Ref<GlobalBool> SHOW_SHOP_PAGE_3_;

 protected:
  Ref<LHABTests> LHABTests_;
  Ref<GlobalVariables> GlobalVariables_;
};

/// The game's A/B flags. Ask at the moment of use and never cache: `if (Flags::SAGA_MAP())`. The other switches are
/// fields: `Flags::instance()->REVIVE_AT_GAME_OVER`.
class ABTestHandlerSO : public ABTestHandlerInterfaceSO {
 public:
  static void Describe(Type<ABTestHandlerSO>& type);
  static Ref<ABTestHandlerSO> instance() { return installed_; }

/// For each flag, a getter that is false while no set is installed, and its shared bool (`CORE_HAPTIC_`).
#define ZEPPIT_DECLARE(flag, ...)                                        \
  static bool flag() { return installed_ && IsOn(installed_->flag##_); } \
  Ref<GlobalBool> flag##_;
  ZEPPIT_FLAGS(ZEPPIT_DECLARE)
#undef ZEPPIT_DECLARE

  const std::string& LEVEL_LIST_NAME() const { return LEVEL_LIST_NAME_->value; }

  void DOInstanceInit() override;
  void DOUpdateCohort() override;
  void DOResetGlobalVariableABTest() override;
  /// Works out the switches that follow from the flags.
  void RefreshAbtest();
  /// Gives the studio's A/B list a record of built-in defaults.
  void ResetRemoteSettings();
  /// Fetches the remote records and copies the A/B record onto the flags.
  void LHAbtestUpdateRaveloVexaRemoteSettings();
  void UpdateRaveloRemoteSettings() { LHAbtestUpdateRaveloVexaRemoteSettings(); }

  /// The level from which survival mode is offered.
  int SURVIVAL_MODE_LEVEL = 10;
  /// The first harder level, and the period of the others.
  std::vector<int> HARDER_LEVELS{5, 10};

 private:
  void CopyFrom(const ABTestList& record);

  static inline Ref<ABTestHandlerSO> installed_;
  Ref<GlobalString> LEVEL_LIST_NAME_;
};

using Flags = ABTestHandlerSO;

}  // namespace zeppit
