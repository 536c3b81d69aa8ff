// The stand-in for the publisher's SDK. The game reaches most of it through `RaveloFrumo`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace platform {

/// The SDK's scene object: it outlives scene changes and initialises before its first frame.
class PublisherSdk : public Component {
 public:
  static bool isInitialised();
  /// `callback` runs once, when the SDK is ready; at once if it already is.
  static void WhenInitialised(Callback<> callback);
  static std::string cohort();
  /// The JSON text of the tuning record of that name; none when the service has none.
  static std::optional<std::string> FindRecord(const std::string& name);

  static void ReportGameStarted(const std::string& level);
  static void ReportGameFinished(bool levelComplete, float score, const std::string& level);
  /// Calls back exactly once, with true only when the reward is due.
  static void ShowRewardedVideo(const std::string& placement, Callback<bool> onComplete);
  static void ShowPrivacySettings(Callback<> onClosed);
  static void ShowCohortMenu();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
};

/// The SDK's settings, the resource "RaveloSettings".
class RaveloSettings : public Asset {
 public:
  /// Whether this is the regional edition.
  bool IsChinaApp() const;
};

/// The remote tuning records. A record is a described class, and the service knows it by the class's name.
class RaveloVexaManager {
 public:
  /// A copy of the service's record; none when it has none.
  template <class Record>
  static std::optional<Record> GetItem() {
    const std::optional<std::string> text = PublisherSdk::FindRecord(TypeOf<Record>().name);
    return text ? FromJson<Record>(*text) : std::nullopt;
  }
  template <class Record>
  static Record GetItemOrDefault() {
    return GetItem<Record>().value_or(Record{});
  }
};

class ThreadUtils {
 public:
  /// Remembers the calling thread as the main one.
  static void Init();
  static bool isMainThread();
};

/// What the SDK's analytics keep in the preferences.
class AnalyticsStorageHelper {
 public:
  static int GetGameCount();
  /// The level last started, as it was reported.
  static std::string GetLevel();
  static int GetRewardedVideoShownCount();
};

/// The offline guard: once the player has had enough games, it watches the connection during play.
class PlaneModeController : public Component {
 public:
  static void Describe(Type<PlaneModeController>& type);
  /// Does nothing unless a guard exists, is switched on with its popup, and `AllowedGames` have been played.
  static void RegisterToInGameDisconnection(Callback<> onDisconnected, Callback<> onReconnected);

 private:
  Routine TrackConnection();

  bool guardEnabled = false;
  bool inGamePopup = false;
  int AllowedGames = 3;
  bool tracking = false;
  Callback<> onDisconnected;
  Callback<> onReconnected;
};

}  // namespace platform
