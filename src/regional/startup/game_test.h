#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace zeppit {

/// The regional edition's switches and counters, which start afresh at every launch, and its daily reset.
class GameTest {
 public:
  /// Whether the test tools are allowed.
  static bool isEnabled() { return toolsEnabled; }
  static void setIsEnabled(bool enabled) { toolsEnabled = enabled; }
  /// Allows the test tools when the id is one of the build's test projects.
  static void CheckTestProjectId(const std::string& projectId);

  /// Whether rewarded-video icons may be shown. The first call starts asking the SDK.
  static bool IsOppoVideoIconShow();
  /// Asks the SDK once, and again 3 s later while it does not know, six times at most.
  static void GetOppoVideoStatus();

  /// Whether the day of the month has changed since the last launch. The first call renews the daily offers if so.
  static bool IsNewDay();
  /// Deletes every save and quits.
  static void ResetGameData();

  /// Unix seconds.
  static std::int64_t ConvertDateTimep(DateTime time);
  /// The local time of Unix seconds; digits beyond the tenth are dropped. Throws when the text is no number.
  static DateTime GetTime(const std::string& timeStamp);
  /// Changes the object only when its state in the hierarchy differs from the wish. Null is ignored.
  static void MySetActive(SceneObject* object, bool visible);

  /// Rewarded videos are granted without an ad.
  static inline bool isSkipVideoAd = false;
  /// Interstitials are skipped, and count as played.
  static inline bool isSkipPlaqueAd = false;
  static inline bool skipBanner = false;
  /// The native ad is never opened or closed.
  static inline bool skipLoadmsg = false;
  static inline bool isOppoChanel = false;
  static inline bool isXiaomiChanel = false;
  /// The cross-promotion box is allowed.
  static inline bool OpenHutui = true;
  static inline bool MoreGame = false;
  /// Upgrades bought with coins, and balloons released: both pace interstitials.
  static inline int UpgradeTimes = 0;
  static inline int BalloonNums = 1;
  static inline bool useAdDebug = false;
  /// The play-again flag of a video that `isSkipVideoAd` grants.
  static inline bool debugPlayAgain = false;
  /// What the store's six video rows share.
  static inline bool StoreBtnClick = false;
  static inline bool StoreBtnNormal = false;
  static inline std::array<int, 6> NormalCount{};

 private:
  static constexpr int RequestTimes = 5;

  static inline bool toolsEnabled = false;
  static inline bool GetSucc = false;
  static inline bool OppoVideoIconShow = true;
  static inline int CurRequsetTimes = 0;
  static inline std::optional<bool> newDay;
};

}  // namespace zeppit
