/*
 * Sets up the studio's services once and keeps them for later scenes through a single instance.
 * Creation settles which object survives and fetches its sibling components, and the step before
 * the first frame publishes the screen's size. After that, level results go to the statistics and
 * the analytics, while video requests go to the publisher or, offline, to a popup.
 */
#include "framework/facades/lh_frumo.h"

#include "framework/base/static_coroutine.h"
#include "framework/facades/ads_manager.h"
#include "framework/facades/lh_analytics.h"
#include "framework/facades/rewarded_video_views.h"
#include "framework/game/hooks.h"
#include "platform/animation/tween.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "platform/storage/preferences.h"
#include "regional/statistics/du_dori_va.h"

namespace zeppit {

REGISTER_TYPE(LHFrumo);

void LHFrumo::Describe(Type<LHFrumo>& type) {
  type.Field("LEVEL_PLAYED_SINCE_WAKE_UP", &LHFrumo::LEVEL_PLAYED_SINCE_WAKE_UP)
      .Field("FS_INTERSTITIAL_COUNT", &LHFrumo::FS_INTERSTITIAL_COUNT)
      .Field("screenWidth", &LHFrumo::screenWidth)
      .Field("screenHeight", &LHFrumo::screenHeight)
      .Field("screenRatioWidthHeight", &LHFrumo::screenRatioWidthHeight)
      .Field("screenRatioHeightWidth", &LHFrumo::screenRatioHeightWidth);
  type.Operation("OnLevelCompleted", &LHFrumo::OnLevelCompleted)
      .Operation("OnMainSceneWillBeReloaded", &LHFrumo::OnMainSceneWillBeReloaded);
}

void LHFrumo::WhenCreated() {
  LEVEL_PLAYED_SINCE_WAKE_UP->Set(0);
  FS_INTERSTITIAL_COUNT->Set(0);
  // Catches a duplicate whether the other object has registered yet or not. Leaving here keeps it
  // from touching the time scale or the instance.
  if (FindComponent<LHFrumo>() != this || instance) return Destroy(object());

  Time::setScale(1.0f);
  SetAnimationTimeScale(1.0f);
  _adsManager = GetComponent<AdsManager>();
  // Fetched before the instance is set, because OnGameStarted tests only the instance and then
  // uses analytics unchecked.
  analytics = GetComponent<LHAnalytics>();
  WaitForSecondsRealTimeUtil::INIT();
  instance = this;
  sceneCallBackInitialisationDone = true;
  KeepAlive(this);
}

Routine LHFrumo::BeforeFirstFrame() {
  // A duplicate lasts to the end of its frame.
  if (instance != this) co_return;
  const Vector2 screen = Screen::size();
  screenWidth->Set(screen.x);
  screenHeight->Set(screen.y);
  // Both ratios are kept: 1080 by 1920 gives 0.5625 here and about 1.78 below.
  screenRatioWidthHeight->Set(screen.x / screen.y);
  screenRatioHeightWidth->Set(screen.y / screen.x);
  DuDoriVa::HomeShow();
}

void LHFrumo::WhenPaused(bool paused) {
  // Saves on the way out only; coming back has nothing new to write.
  if (paused) Preferences::Save();
}

void LHFrumo::WhenQuitting() { Preferences::Save(); }

void LHFrumo::OnGameStarted(int currentLevel) {
  // Without an instance the start goes unreported and uncounted.
  if (instance) instance->analytics->OnGameStarted(currentLevel);
}

void LHFrumo::OnLevelCompleted(int currentLevel, bool levelCompleted, int score) {
  levelCompleted ? GameTJ::Level_Succ() : GameTJ::Level_Fail();
  analytics->OnGameFinished(currentLevel, levelCompleted, score);
}

void LHFrumo::ShowRewardedVideo(Callback<bool> OnSuccess, const std::string& RewardedType) {
  Log::Info("LHFrumo - ShowRewardedVideo");
  // Or the tap that ends the video would press the button behind it.
  hooks().unsubscribeTapAnywhereButtons();
  if (IsRewardedVideoAvailable()) return RaveloFrumo::ShowRewardedVideo(std::move(OnSuccess), RewardedType);
  PopUpNoRvAvailable::SHOW();
  // The callback must run on this path too, or a caller waiting for the answer would hang. It runs
  // while the popup is still open.
  OnSuccess(false);
}

// Tells only that there is a network, not that a video has been loaded.
bool LHFrumo::IsRewardedVideoAvailable() { return Application::isNetworkReachable(); }

void LHFrumo::ShowInterstitial(Callback<> MyInterstitialCompleteCallback, bool isSuccess,
                               const std::string& placement) {
  AdsUtils::ShowInterstitial(std::move(MyInterstitialCompleteCallback), isSuccess, placement);
}

void LHFrumo::HideCrossPromo() { RaveloFrumo::HideCrossPromo(); }

}  // namespace zeppit
