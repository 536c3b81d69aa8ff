/*
 * Turns the tuning service's records into the switches the game reads. DOInstanceInit loads the
 * flag resources, which must happen before DOUpdateCohort writes to them. An update fetches the
 * records, applies the regional override where it is due, copies the result into the flags and
 * finally derives the switches that depend on them. A reset puts the test record back to its
 * defaults and sets a few switches directly.
 */
#include "framework/flags/ab_test_handler_so.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/global_variables.h"
#include "framework/flags/lh_ab_tests.h"

namespace zeppit {
namespace {

// Pairs a field's name with its member, so that Describe and LoadResources walk one list and
// cannot drift apart.
struct MenuSwitch {
  const char* field;
  Ref<GlobalBool> ABTestHandlerInterfaceSO::* member;
};

/// Each switch's resource is named like its field, without the underscore.
constexpr std::string_view kMenuSwitchFolder = "MenuManager/Global Varialbles/";
// A new menu switch needs a line here and a resource of the matching name.
constexpr MenuSwitch kMenuSwitches[] = {
    {"_USE_SHOP", &ABTestHandlerInterfaceSO::USE_SHOP_},
    {"_USE_CHEST_ROOM", &ABTestHandlerInterfaceSO::USE_CHEST_ROOM_},
    {"_USE_DAILY_GIFT", &ABTestHandlerInterfaceSO::USE_DAILY_GIFT_},
    {"_USE_PROGRESSION_SKIN_END", &ABTestHandlerInterfaceSO::USE_PROGRESSION_SKIN_END_},
    {"_SHOW_SHOP_PAGE_1", &ABTestHandlerInterfaceSO::SHOW_SHOP_PAGE_1_},
    {"_SHOW_SHOP_PAGE_2", &ABTestHandlerInterfaceSO::SHOW_SHOP_PAGE_2_},
    {"_SHOW_SHOP_PAGE_3", &ABTestHandlerInterfaceSO::SHOW_SHOP_PAGE_3_},
    {"_USE_WHEEL_OF_FORTUNE", &ABTestHandlerInterfaceSO::USE_WHEEL_OF_FORTUNE_},
    {"_USE_QUEST", &ABTestHandlerInterfaceSO::USE_QUEST_},
};

/// What the regional edition plays with, whatever the tuning service says.
void ApplyRegionalOverride(ABTestList& record) {
  // The one switch turned off here; the others are turned on. Fields not listed keep what the
  // service sent.
  record.OFFSET_FINGER = false;
  record.APP_RATER_BEFORE_FS = true;
  record.USE_RemoveToLock100 = true;
  record.TRANSITIONS = true;
  record.RV_SKIP_2_FAILS = true;
  record.NUMBER_OF_MOVE = true;
  record.DESTROY_ENNEMY = true;
  record.LEADERBOARD = true;
  record.NO_FS_LVL_2 = true;
  // CopyFrom hands this on under another name, REVIVE_AT_GAME_OVER.
  record.BTN_REVIVE_GAMEOVER = true;
}

}  // namespace

REGISTER_TYPE(ABTestHandlerSO);

void ABTestHandlerInterfaceSO::Describe(Type<ABTestHandlerInterfaceSO>& type) {
  using Self = ABTestHandlerInterfaceSO;
  type.Field("TOUCH_TO_CONTINUE_GAMEOVER", &Self::TOUCH_TO_CONTINUE_GAMEOVER)
      .Field("BTN_RETRY_GAME_OVER", &Self::BTN_RETRY_GAME_OVER)
      .Field("TOUCH_TO_CONTINUE", &Self::TOUCH_TO_CONTINUE)
      .Field("TEXT_TAP_TO_CONTINUE", &Self::TEXT_TAP_TO_CONTINUE)
      .Field("X5_COIN_RV", &Self::X5_COIN_RV)
      .Field("activateFadeTransition", &Self::activateFadeTransition)
      .Field("BONUS_LEVEL", &Self::BONUS_LEVEL)
      .Field("USE_GRID_STEP_FOR_BONUS", &Self::USE_GRID_STEP_FOR_BONUS)
      .Field("_USE_NEW_LEVELS", &Self::USE_NEW_LEVELS_)
      .Field("_USE_CLAIM_WHEEL_BUTTON_MINI_GAME", &Self::USE_CLAIM_WHEEL_BUTTON_MINI_GAME_)
      .Field("_LHABTests", &Self::LHABTests_)
      .Field("_GlobalVariables", &Self::GlobalVariables_);
  for (const MenuSwitch& menuSwitch : kMenuSwitches) type.Field(menuSwitch.field, menuSwitch.member);
}

void ABTestHandlerInterfaceSO::INIT() {
  SOSingleton::INIT();
  // Runs after the singleton's own setup; the concrete handler does its loading in this hook.
  DOInstanceInit();
}

void ABTestHandlerInterfaceSO::LoadResources() {
  for (const auto& [field, member] : kMenuSwitches) {
    // Only empty references are filled, so one that is already set stays. Adding one to the field
    // skips its underscore: _USE_SHOP loads USE_SHOP from the folder, whose spelling is part of
    // the path.
    if (!(this->*member)) this->*member = LoadResource<GlobalBool>(std::string(kMenuSwitchFolder) + (field + 1));
  }
}

void ABTestHandlerSO::Describe(Type<ABTestHandlerSO>& type) {
  type.Base<ABTestHandlerInterfaceSO>();
  type.Field("_LEVEL_LIST_NAME", &ABTestHandlerSO::LEVEL_LIST_NAME_);
}

void ABTestHandlerSO::DOInstanceInit() {
  installed_ = this;
// Builds both names from the flag: a flag FOO would fill FOO_ from the resource flags/FOO.
#define ZEPPIT_FIND(flag, ...) flag##_ = LoadResource<GlobalBool>("flags/" #flag);
  ZEPPIT_FLAGS(ZEPPIT_FIND)
}

void ABTestHandlerSO::DOUpdateCohort() {
  // Comes first, because RefreshAbtest derives its switch from flags that this call may rewrite.
  LHAbtestUpdateRaveloVexaRemoteSettings();
  if (BONUS_LEVEL) BONUS_LEVEL->value = false;
  RefreshAbtest();
}

void ABTestHandlerSO::DOResetGlobalVariableABTest() {
  ResetRemoteSettings();
  USE_CLAIM_WHEEL_BUTTON_MINI_GAME_->value = true;
  if (BONUS_LEVEL) BONUS_LEVEL->value = false;
  USE_GRID_STEP_FOR_BONUS->value = false;
  USE_NEW_LEVELS_->Set(false);
}

void ABTestHandlerSO::RefreshAbtest() {
  USE_GRID_STEP_FOR_BONUS->value = false;
  // The claim wheel is on only if both tests come out false; either one being true turns it off.
  USE_CLAIM_WHEEL_BUTTON_MINI_GAME_->value = !X5_COIN_RV && !NO_RV_MULT();
}

// Resets the record alone. Flags already copied from it keep their values until the next CopyFrom.
void ABTestHandlerSO::ResetRemoteSettings() { LHABTests_->ABTestList_ = {}; }

void ABTestHandlerSO::LHAbtestUpdateRaveloVexaRemoteSettings() {
  GlobalVariables& variables = *GlobalVariables_;
  variables.gameConfig = RaveloVexaManager::GetItemOrDefault<GameConfig>();
  variables.analyticsLogs = RaveloVexaManager::GetItemOrDefault<AnalyticsLogs>();
  variables.remoteLoopConfig = RaveloVexaManager::GetItemOrDefault<RemoteLoopConfig>();
  variables.autoQualitySettings = RaveloVexaManager::GetItemOrDefault<AutoQualitySettings>();
  // A reference, so the override below changes the stored record too, not just the flags copied
  // from it.
  ABTestList& record = LHABTests_->ABTestList_;
  record = RaveloVexaManager::GetItemOrDefault<ABTestList>();
  variables.abTestName._name = record._name;

  // Must come before CopyFrom, or the flags would get the service's values instead of the
  // override's.
  if (record._name == "OFFSETFINGER" || RaveloFrumo::IsChinaApp()) ApplyRegionalOverride(record);
  CopyFrom(record);
  // Asked after the copy, so that it can reflect the new record. When it is off, the offline guard
  // is removed with its whole object, if the scene has one.
  if (AIRPLANEFIGHT()) return;
  if (const Ref<PlaneModeController> offlineGuard = FindComponent<PlaneModeController>()) {
    Destroy(offlineGuard->object());
  }
}

// Values are written straight in, so that no flag drags those linked to it along.
void ABTestHandlerSO::CopyFrom(const ABTestList& record) {
// Flag and record field are separate arguments because their names may differ; the built-in value
// is not needed for copying.
#define ZEPPIT_COPY(flag, field, builtIn) flag##_->value = record.field;
  ZEPPIT_REMOTE_FLAGS(ZEPPIT_COPY)
  LEVEL_LIST_NAME_->value = record.LEVEL_LIST_NAME;
  // These are plain members of the handler, so they are assigned directly, not through a flag's
  // value.
  SURVIVAL_MODE_LEVEL = record.SURVIVAL_MODE_LEVEL;
  HARDER_LEVELS = record.HARDER_LEVELS;
  NO_FS_LVL_1 = record.NO_FS_LVL_1;
  NO_FS_LVL_2 = record.NO_FS_LVL_2;
  NO_FS_LVL_3 = record.NO_FS_LVL_3;
  REVIVE_AT_GAME_OVER = record.BTN_REVIVE_GAMEOVER;
}

}  // namespace zeppit
