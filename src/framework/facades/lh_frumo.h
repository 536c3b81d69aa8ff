#pragma once

#include <string>

#include "framework/values/global_values.h"

namespace zeppit {

class AdsManager;
class LHAnalytics;

/// The studio's services: level reports, rewarded videos, the screen's size, and saving when the player leaves.
class LHFrumo : public Component {
 public:
  static void Describe(Type<LHFrumo>& type);

  static bool isInit() { return static_cast<bool>(instance); }
  static void OnGameStarted(int currentLevel);
  void OnLevelCompleted(int currentLevel, bool levelCompleted, int score);
  void OnMainSceneWillBeReloaded() { ++numberOfPlayInThisSessionWithoutAds; }

  /// Calls back exactly once, with true only when the reward is due; offline at once, after showing a popup.
  static void ShowRewardedVideo(Callback<bool> OnSuccess, const std::string& RewardedType);
  static bool IsRewardedVideoAvailable();
  /// This edition's interstitials go through `AD`: this one calls back at once.
  static void ShowInterstitial(Callback<> MyInterstitialCompleteCallback, bool isSuccess, const std::string& placement);
  /// This edition has none to show.
  static void ShowCrossPromo() {}
  static void HideCrossPromo();

  static inline Ref<LHFrumo> instance;
  /// Whether a revive may still be offered in this level.
  static inline bool canShowPopupContinue = true;

  Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
  Ref<GlobalInt> FS_INTERSTITIAL_COUNT;
  Ref<LHAnalytics> analytics;
  bool sceneCallBackInitialisationDone = false;
  int numberOfPlayInThisSessionWithoutAds = 0;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenPaused(bool paused) override;
  void WhenQuitting() override;

  Ref<GlobalFloat> screenWidth;
  Ref<GlobalFloat> screenHeight;
  Ref<GlobalFloat> screenRatioWidthHeight;
  Ref<GlobalFloat> screenRatioHeightWidth;
  Ref<AdsManager> _adsManager;
};

}  // namespace zeppit
