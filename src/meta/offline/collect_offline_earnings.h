#pragma once

#include <optional>
#include <string>

#include "platform/animation/tween.h"
#include "platform/device/date_time.h"
#include "ui/menu/ui_panel_container.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class GlobalFloat;
class GlobalInt;
class LHGameEvent;
class LHGameEventBool;
class UIButtonClaim;

/// At the first level start of a run after an hour or more away, pays `VALUE_TO_USE` coins an hour for up to two
/// days, by a flight into the wallet, or five times that for a video.
class UICollectOfflineEarningsContainer : public UIPanelContainer {
 public:
  static constexpr const char* LAST_OPEN_TIME = "LAST_OPEN_TIME";
  static constexpr const char* kFirstTimeKey = "OfflineEarningsUpgradeButton_FIRST_TIME";

  static void Describe(Type<UICollectOfflineEarningsContainer>& type);

  /// The whole seconds that count for the time between two readings, from the first second on.
  static int SecondsAway(DateTime from, DateTime to);
  /// In single precision, as the offer has always been worked out.
  static int CoinsFor(float perHour, int seconds);
  /// The saved form of a date, or none for a text that is not one. Every stored date of the game is in this form.
  static std::optional<DateTime> ReadStoredDate(const std::string& text);
  static std::string StoredDate(DateTime date) { return std::to_string(date.ToBinary()); }
  /// Moves the stored time an hour back.
  static void Add1Hour();
  /// A new run measures again.
  static void ResetRun() { aleadyChecked = false; }

  void OnGameManagerHasStarted();
  void GetOfflineEarnings();
  void OnClickedClaim();
  void OnClickedClaimX5();
  /// Plays the video of the five-times claim; its result comes to `OnRvSuccess`.
  void OnClickedVideo();
  void OnRvSuccess(bool isSuccess);
  void Hide() override;
  int minTime() const { return 3600; }
  int maxTime() const { return 172800; }

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  void NoPopup();
  void SetOpen(bool open);
  void StopRays();
  void HideCanvasGroup();
  void DisableAllButtons();
  static void DisableButton(CanvasGroup* group);
  Routine WaitForMainSceneLoaded();
  void DOAnimCoinsUI();
  void CloseRewardedPannel();

  static inline bool aleadyChecked = false;

  DateTime _lastOpenedTime = DateTime::Now();
  Ref<SceneObject> container;
  Ref<GlobalInt> totalCoinsEarned;
  Ref<GlobalInt> spendTimeInSeconds;
  Ref<LHGameEventBool> onOpenHide;
  bool _hidden = false;
  bool isAwake = false;
  bool wasFirstLaunch = false;
  Ref<Image> rewardIcon;
  Ref<Image> imageRadialRayon;
  Ref<UIButtonClaim> claimBtn;
  Ref<UIButtonClaim> claimRvBtn;
  Ref<Label> textCountCoins;
  Ref<RectTransform> targetUICoin;
  Ref<LHGameEvent> OnUpdateCoinEvent;
  Ref<GlobalFloat> VALUE_TO_USE;
  Tween _rays;
  bool _claiming = false;
};

}  // namespace zeppit
