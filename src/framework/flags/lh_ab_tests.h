#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/so_singleton.h"
#include "framework/flags/remote_records.h"
#include "framework/values/global_values.h"

namespace zeppit {

/// The studio's A/B list: the current record, and the flags sorted by how their trial went.
class LHABTests : public SOSingleton<LHABTests> {
 public:
  struct RunningAbtestClass {
    static void Describe(Type<RunningAbtestClass>& type);

    const std::string& _info() const { return cond->textInfo; }
    Color GetColorSO() const { return cond->value ? kGreen : kGray; }

    float alpha = 1.0f;
    Ref<GlobalBool> cond;
  };
  using FlagList = std::vector<Ref<GlobalBool>>;

  static void Describe(Type<LHABTests>& type);

  /// Also empties the four lists of flags: in a running game the remote record alone decides.
  void INIT() override;
  /// Switches on the validated flags and the running one that is named like the cohort, and the others off.
  void INIT_AT_START(const std::string& currentCohort);
  void CheckValidatedAndCanceledABtest();
  /// Switches on each listed flag that the creative-test overlay has ticked.
  void CheckABTestInCanvasTestApp();

  bool IsABTestValidated(std::string_view s) const;
  bool IsAbTestCohortOrIsValidated(std::string_view currentCohort, std::string_view s) const;
  /// The flag of that name in `allABTests`; empty when there is none.
  Ref<GlobalBool> GetGlobalBool(std::string_view name) const;
  const FlagList& GetRunningAbTest() const { return RunningABTests; }
  /// The running flags' names, with "_" for each blank.
  std::vector<std::string> RunningABTestsForGA_() const;
  std::vector<std::string> RunningABTestsForRaveloFrumo_() const;
  std::string PlayerPrefAbTestGroup() const;
  std::string RemoteAbTestGroup() const;
  /// Logs the shares of players in cohorts, and the running tests.
  void UpdateRaveloMixpanelCohorts() const;

  ABTestList ABTestList_;
  float MaxPercentOfTotalIosCohorts = 1.0f;
  float MaxPercentOfTotalAndroidCohorts = 1.0f;
  float MixpanelUsersPercentPerCohort = 0.02f;
  FlagList RunningABTests;
  FlagList ValidatedABTests;
  FlagList CanceledABTests;
  FlagList notUsed;
  std::vector<RunningAbtestClass> allABTests;
};

}  // namespace zeppit
