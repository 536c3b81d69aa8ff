#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/publisher_sdk.h"

namespace zeppit {

enum class AnalyticsProvider { RaveloAnalytics, GameAnalytics, Mixpanel, FirebaseAnalytics, Adjust };

/// An event's properties, as in `{{"level", 3}, {"source", "Revive"}}`; `{}` is none.
using EventProperties = nlohmann::json;

/// The publisher's SDK: cohort, tuning, progression, rewarded videos and privacy.
class RaveloFrumo {
 public:
  /// `callback` runs once, when the SDK is ready; at once if it already is.
  static void SubscribeOnInitFinishedEvent(Callback<> callback);
  static std::string GetPlayerCohort();
  static bool IsChinaApp();
  /// A copy of the tuning record named like the class; none when the service has none.
  template <class Record>
  static std::optional<Record> GetItem() {
    return RaveloVexaManager::GetItem<Record>();
  }

  static void OnGameStarted(const std::string& levelNumber);
  static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber);
  /// Calls back exactly once, with true only when the reward is due.
  static void ShowRewardedVideo(Callback<bool> onComplete, const std::string& placement);
  static void ShowGDPRSettings(Callback<> onClosed = {});
  /// Answers at once.
  static void RequestGdprApplicability(Callback<bool> callback);
  static void ShowCohortDebugMenu();

  /// This edition delivers none of the rest; the calls go no further than the SDK journal.
  static void TrackCustomEvent(const std::string& eventName, const EventProperties& properties = {},
                               const std::string& type = {}, const std::vector<AnalyticsProvider>& providers = {},
                               const EventProperties& context = {});
  static void SubscribeOnRewardedVideoLoaded(Callback<bool> callback) {}
  static void UnSubscribeOnRewardedVideoLoaded(const Object* owner) {}
  static void OnRewardedVideoButtonShown(const std::string& placement) {}
  static void HideCrossPromo() {}
};

}  // namespace zeppit
