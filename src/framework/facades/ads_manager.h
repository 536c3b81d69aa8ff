// The studio's own ad components. They show nothing in this edition, whose ads go through `AD`.
#pragma once

#include <string>

#include "framework/facades/lh_frumo_settings.h"

namespace zeppit {

/// Sits beside `LHFrumo`.
class AdsManager : public Component {
 public:
  static void Describe(Type<AdsManager>& type);
  void InitEvents() { eventsAreInit = true; }
  // Registered as an operation under this name; creation sets only eventsAreInit, so
  // adManagerIsInit stays false until DOStart is called.
  void DOStart() { adManagerIsInit = true; }
  Ref<LHFrumoSettings> settings() const { return LHFrumoSettings::instance(); }

  bool eventsAreInit = false;
  bool adManagerIsInit = false;
  bool applicationIsQuitting = false;

 private:
  void WhenCreated() override { InitEvents(); }
  // Set whenever this component is destroyed, whatever the cause.
  void WhenDestroyed() override { applicationIsQuitting = true; }
};

class LHFrumoAdsManager : public Component {
 public:
  static void Describe(Type<LHFrumoAdsManager>& type);
  // Both answers are fixed, so a caller that waits for either to turn true would wait forever.
  bool IsInterstitialReady() const { return false; }
  bool IsRewardedAdReady() const { return false; }

  static inline Ref<LHFrumoAdsManager> instance;

 private:
  void WhenCreated() override;

  Ref<SceneObject> canvasAds;
};

class AdsUtils {
 public:
  // Calls back before returning and looks at neither isSuccess nor placement, so the caller's flow
  // carries on within the same call.
  static void ShowInterstitial(Callback<> onComplete, bool isSuccess, const std::string& placement) { onComplete(); }
};

}  // namespace zeppit
