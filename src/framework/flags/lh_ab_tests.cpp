/*
 * Switches the studio's A/B flags according to the player's cohort and reports which trials are
 * running. Four lists sort the flags by outcome, while allABTests serves as the registry in which
 * a flag is looked up by name. INIT_AT_START writes the listed flags first and then their
 * namesakes in the registry, so later writes win. INIT empties the four lists but not the
 * registry; after it, the switching methods find nothing to change and no flag counts as
 * validated.
 */
#include "framework/flags/lh_ab_tests.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/values/preference_arrays.h"
#include "platform/math/text.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

// List slots may be empty, so loops go through this filter before dereferencing. The view refers
// to the list without copying it: pass a list that outlives the loop, not a temporary.
auto Assigned(const LHABTests::FlagList& flags) {
  return flags | std::views::filter([](const Ref<GlobalBool>& flag) { return static_cast<bool>(flag); });
}

void SetEach(const LHABTests::FlagList& flags, bool on) {
  for (const Ref<GlobalBool>& flag : Assigned(flags)) flag->Set(on);
}

}  // namespace

REGISTER_TYPE(LHABTests);

void LHABTests::RunningAbtestClass::Describe(Type<RunningAbtestClass>& type) {
  type.Field("alpha", &RunningAbtestClass::alpha).Field("cond", &RunningAbtestClass::cond);
}

void LHABTests::Describe(Type<LHABTests>& type) {
  type.Field("MaxPercentOfTotalIosCohorts", &LHABTests::MaxPercentOfTotalIosCohorts)
      .Field("MaxPercentOfTotalAndroidCohorts", &LHABTests::MaxPercentOfTotalAndroidCohorts)
      .Field("MixpanelUsersPercentPerCohort", &LHABTests::MixpanelUsersPercentPerCohort)
      .Field("RunningABTests", &LHABTests::RunningABTests)
      .Field("ValidatedABTests", &LHABTests::ValidatedABTests)
      .Field("CanceledABTests", &LHABTests::CanceledABTests)
      .Field("notUsed", &LHABTests::notUsed)
      .Field("allABTests", &LHABTests::allABTests);
}

void LHABTests::INIT() {
  SOSingleton::INIT();
  for (FlagList* flags : {&RunningABTests, &ValidatedABTests, &CanceledABTests, &notUsed}) flags->clear();
}

// With cohort "B", A validated, and B and C running, A and B end on and C ends off, provided that
// B is in allABTests.
void LHABTests::INIT_AT_START(const std::string& currentCohort) {
  Log::Info("LHABtest - INIT_AT_START - currentCohort = {}", currentCohort);
  SetEach(ValidatedABTests, true);
  for (const FlagList* flags : {&notUsed, &CanceledABTests, &RunningABTests}) SetEach(*flags, false);
  // Repeats the verdicts by name, since a list may hold a different object from the registry's. It
  // also has to follow the passes above, which switch off a validated flag that is listed as
  // running too.
  CheckValidatedAndCanceledABtest();
  for (const Ref<GlobalBool>& running : Assigned(RunningABTests)) {
    const Ref<GlobalBool> flag = GetGlobalBool(running->name());
    // A running flag without a namesake in the registry stays off from the pass above, even if it
    // is named like the cohort.
    if (!flag) continue;
    flag->value = IsAbTestCohortOrIsValidated(currentCohort, flag->name());
    Log::Info("LHABtest - INIT_AT_START -  v.name = {} - IsAbTestCohortOrIsValidated = {}", flag->name(),
              flag->ToString());
  }
}

// Cancelled flags come second, so a name in both lists ends off.
void LHABTests::CheckValidatedAndCanceledABtest() {
  const auto setNamesakes = [this](const FlagList& flags, bool on) {
    for (const Ref<GlobalBool>& flag : Assigned(flags)) {
      if (const Ref<GlobalBool> namesake = GetGlobalBool(flag->name())) namesake->Set(on);
    }
  };
  setNamesakes(ValidatedABTests, true);
  setNamesakes(CanceledABTests, false);
}

// Ticks can only add: an unticked flag keeps its value. For a flag named SAGA_MAP the preference
// read is "ButtonSOCreativeTestApp_SAGA_MAP".
void LHABTests::CheckABTestInCanvasTestApp() {
  for (const FlagList* flags : {&RunningABTests, &ValidatedABTests, &CanceledABTests, &notUsed}) {
    for (const Ref<GlobalBool>& flag : Assigned(*flags)) {
      if (PreferenceArrays::GetBool("ButtonSOCreativeTestApp_" + flag->name())) flag->value = true;
    }
  }
}

bool LHABTests::IsABTestValidated(std::string_view s) const {
  return std::ranges::any_of(ValidatedABTests, [s](const Ref<GlobalBool>& flag) { return flag && flag->name() == s; });
}

// The cohort must match the flag's name exactly, including case and blanks.
bool LHABTests::IsAbTestCohortOrIsValidated(std::string_view currentCohort, std::string_view s) const {
  return currentCohort == s || IsABTestValidated(s);
}

// If two entries share a name, the first one wins.
Ref<GlobalBool> LHABTests::GetGlobalBool(std::string_view name) const {
  for (const RunningAbtestClass& test : allABTests) {
    if (test.cond && test.cond->name() == name) return test.cond;
  }
  return nullptr;
}

// Replaces blanks alone, so "saga map" becomes "saga_map"; other characters pass through.
std::vector<std::string> LHABTests::RunningABTestsForGA_() const {
  std::vector<std::string> names = RunningABTestsForRaveloFrumo_();
  for (std::string& name : names) std::ranges::replace(name, ' ', '_');
  return names;
}

std::vector<std::string> LHABTests::RunningABTestsForRaveloFrumo_() const {
  std::vector<std::string> names;
  for (const Ref<GlobalBool>& flag : Assigned(RunningABTests)) names.push_back(flag->name());
  return names;
}

std::string LHABTests::PlayerPrefAbTestGroup() const { return RaveloFrumo::GetPlayerCohort(); }

// Reads the stored preference, whereas PlayerPrefAbTestGroup asks the facade, so the two can
// differ.
std::string LHABTests::RemoteAbTestGroup() const { return Preferences::GetString("LHRemoteAbTestGroup"); }

void LHABTests::UpdateRaveloMixpanelCohorts() const {
  Log::Info("Cohorts: iOS {}, Android {}, Mixpanel {}; running: {}", MaxPercentOfTotalIosCohorts,
            MaxPercentOfTotalAndroidCohorts, MixpanelUsersPercentPerCohort,
            Join(RunningABTestsForRaveloFrumo_(), ", "));
}

}  // namespace zeppit
