/*
 * Checks how feature flags are worked out from built-in defaults, the publisher's records and a
 * few overriding rules. Tests merge a JSON answer into the SDK's answers, have the Flags asset
 * recompute itself, and read the result through its static accessors or fields. Merging adds to
 * what is already there, so the order of calls within a test matters. The last test covers the
 * separate studio list, whose flags are plain GlobalBool assets.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/flags/lh_ab_tests.h"
#include "framework/flags/remote_records.h"
#include "framework/values/preference_arrays.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/sdk_answers.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using Names = std::set<std::string>;

struct FlagSet : RuntimeTest {
  // Merges the publisher's part and recomputes at once, so flags can be read directly after the
  // call.
  void Apply(const std::string& publisher) {
    SdkAnswers::Merge(R"({"publisher": )" + publisher + "}");
    flags->DOUpdateCohort();
  }
  static Names On() {
    Names on;
// Expanded once for each entry of ZEPPIT_FLAGS, it notes the name of every flag that is on, so a
// new flag joins the comparison by itself.
#define ZEPPIT_NOTE(flag, ...) \
  if (Flags::flag()) on.insert(#flag);
    ZEPPIT_FLAGS(ZEPPIT_NOTE)
    return on;
  }

  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
};

TEST_F(FlagSet, FollowsTheShippedRecordOrElseTheBuiltInDefaults) {
  Apply("{}");
  const Names shipped = On();
  EXPECT_EQ(GlobalVariables::instance()->abTestName._name, "SAGA_MAP_30_30_RV5");
  EXPECT_TRUE(GlobalVariables::instance()->analyticsLogs.ANALYTICS_BALLOON);

  // A null record leaves the built-in defaults in force, and the edition is set to false so that
  // the regional override stays out of the way.
  Apply(R"({"IsChinaApp": false, "records": {"ABTestList": null}})");
  Names expected{"RV_DELAY_REVIVE_REPLAY",
                 "RV_DELAY_MULTx5_NEXT_LVL",
                 "END_CHEST",
                 "REVIVE_POPUP",
                 "LOCK_NUM_ZOOM_CHANGE",
                 "CAMERA_TRANSITION",
                 "INCREMENTAL",
                 "SKIN_SHOP",
                 "TRANSITION_BOSS",
                 "APP_RATER_BEFORE_FS",
                 "USE_RemoveToLock100",
                 "TRANSITIONS",
                 "TRANSITIONS_ZOOM",
                 "LEVEL_MANAGER_2",
                 "RV_SKIP_2_FAILS",
                 "BALLOON_NEED_TO_TOUCH_THE_ROPE",
                 "NUMBEROFMOVE",
                 "DESTROYENNEMY",
                 "LEADERBOARD",
                 "AIRPLANEFIGHT"};
  EXPECT_EQ(On(), expected);
  EXPECT_EQ(flags->LEVEL_LIST_NAME(), "LEVEL_LIST_BOSS");
  EXPECT_EQ(flags->SURVIVAL_MODE_LEVEL, 5);
  // The shipped set is the default set and these four, so the list need not be written twice.
  expected.insert({"SAGA_MAP", "BOOSTER_UI", "DAILY_REWARD", "CAMERA_UNZOOMED"});
  EXPECT_EQ(shipped, expected);
}

// The tuning built into the game is the saga cohort's: the built-in records, but for the four flags it turns on.
TEST_F(FlagSet, TheShippedRecordsAreTheBuiltInOnesButForTheFourFlagsOfTheSagaCohort) {
  const auto differences = []<class Record>(const Record& built) {
    // A missing record returns a marker name, or it would pass for one without differences.
    const std::optional<Record> given = RaveloVexaManager::GetItem<Record>();
    if (!given) return Names{"(no record)"};
    const nlohmann::json a = nlohmann::json::parse(ToJson(*given)), b = nlohmann::json::parse(ToJson(built));
    Names differ;
    for (const auto& [field, value] : a.items()) {
      // The entry carries the shipped value, so a failure names both the field and what it holds.
      if (value != b.at(field)) differ.insert(field + " " + value.dump());
    }
    return differ;
  };
  // Five entries for four flags: the cohort's name differs as well.
  EXPECT_EQ(differences(ABTestList{}), (Names{"_name \"SAGA_MAP_30_30_RV5\"", "SAGA_MAP true", "BOOSTER_UI true",
                                              "DAILY_REWARD true", "CAMERA_UNZOOMED true"}));
  EXPECT_EQ(differences(GameConfig{}), Names{});
  EXPECT_EQ(differences(RemoteLoopConfig{}), Names{});
}

TEST_F(FlagSet, IsOverriddenInTheRegionalEditionAndForTheOffsetFingerRecord) {
  // These values are the opposite of what the override gives, so each case shows plainly which of
  // the two won.
  SdkAnswers::Merge(R"({"publisher": {"records": {"ABTestList":
      {"OFFSET_FINGER": true, "NUMBER_OF_MOVE": false, "BTN_REVIVE_GAMEOVER": false, "EASIER_3_LOSE": true}}}})");
  // Order matters, because the third case inherits IsChinaApp false from the second. There the
  // record's name alone brings on the override.
  const std::pair<const char*, bool> cases[] = {
      {R"({"IsChinaApp": true})", true},
      {R"({"IsChinaApp": false})", false},
      {R"({"records": {"ABTestList": {"_name": "OFFSETFINGER"}}})", true},
  };
  for (const auto& [publisher, overridden] : cases) {
    SCOPED_TRACE(publisher);
    Apply(publisher);
    EXPECT_EQ(Flags::OFFSET_FINGER(), !overridden);
    EXPECT_EQ(Flags::NUMBEROFMOVE(), overridden);
    EXPECT_EQ(flags->REVIVE_AT_GAME_OVER, overridden);
    EXPECT_EQ(flags->NO_FS_LVL_2, overridden);
    // Stays on in all three cases: the override replaces certain flags and leaves the rest of the
    // record standing.
    EXPECT_TRUE(Flags::EASYIF3LOSE());
  }
}

TEST_F(FlagSet, OffersTheClaimWheelOnlyWithoutTheTimesFiveVideo) {
  flags->DOResetGlobalVariableABTest();
  EXPECT_TRUE(IsOn(flags->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_));
  Apply("{}");
  EXPECT_FALSE(IsOn(flags->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_));
  // Changes the computed field and refreshes without reading the records again, which would switch
  // it back on.
  flags->X5_COIN_RV = false;
  flags->RefreshAbtest();
  EXPECT_TRUE(IsOn(flags->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_));
  Apply(R"({"records": {"ABTestList": {"NO_RV_MULT": true}}})");
  // The wheel goes away under NO_RV_MULT as well.
  EXPECT_FALSE(IsOn(flags->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_));
}

TEST_F(FlagSet, FindsItsMenuSwitchesAndRemovesAnUnwantedOfflineGuard) {
  flags->LoadResources();
  EXPECT_TRUE(flags->showStorePage1());
  EXPECT_TRUE(flags->USE_QUEST_);

  const Ref<SceneObject> guard = Spawn("components: [PlaneModeController]");
  // The shipped record keeps the guard, which shows that the removal below comes from the flag and
  // not from recomputing.
  Apply("{}");
  RunFrames();
  EXPECT_TRUE(guard);
  Apply(R"({"records": {"ABTestList": {"AIRPLANE_FIGHT": false}}})");
  // The guard's removal is checked after frames have run, not straight after the recompute.
  RunFrames();
  EXPECT_FALSE(guard);
}

TEST_F(FlagSet, TheStudioListSwitchesOnTheCohortsFlagAndTheValidatedOnes) {
  const auto mine = CreateAsset<GlobalBool>("A B");
  const auto theirs = CreateAsset<GlobalBool>("C");
  const auto validated = CreateAsset<GlobalBool>("D");
  // Starts on, so that its being off after INIT_AT_START shows that flags of other cohorts are
  // cleared.
  theirs->value = true;
  LHABTests& tests = *LHABTests::instance();
  // The empty slot must be skipped, both when flags are set and when names are listed.
  tests.RunningABTests = {mine, nullptr, theirs};
  tests.ValidatedABTests = {validated};
  tests.allABTests = {{1, mine}, {1, theirs}};

  tests.INIT_AT_START("A B");
  EXPECT_TRUE(mine->value && validated->value && !theirs->value);
  // Spaces become underscores, so "A B" is reported as A_B, and the empty slot leaves no entry.
  EXPECT_THAT(tests.RunningABTestsForGA_(), testing::ElementsAre("A_B", "C"));
  // The key ends in the asset's name, C, and the stored choice switches on a flag that the cohort
  // had left off.
  PreferenceArrays::SetBool("ButtonSOCreativeTestApp_C", true);
  tests.CheckABTestInCanvasTestApp();
  EXPECT_TRUE(theirs->value);
}

}  // namespace
}  // namespace zeppit
