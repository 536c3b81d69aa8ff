/*
 * Pays coins for the time the game was closed. `WhenCreated` reads the stored date, and the first
 * `OnGameManagerHasStarted` turns the time since then into coins and opens the popup if there are
 * enough of them; later level starts only close it. A claim, either direct or multiplied by five
 * after a video, passes the coins to `RewardManager` and, when the coin flight starts, stores a
 * new date. Three flags keep the order: `aleadyChecked` allows one check a run, `_claiming` one
 * payout, and `_hidden` stops `SetOpen` from raising the same state twice.
 */
#include "meta/offline/collect_offline_earnings.h"

#include <charconv>

#include <fmt/format.h>

#include "framework/events/channels.h"
#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "framework/game/current_level.h"
#include "framework/values/global_values.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/ui_button_claim.h"

namespace zeppit {
namespace {

constexpr float kLeastRate = 0.01f;
constexpr int kFakeAmount = 50;
constexpr float kRaysTurn = 5;  // seconds a turn

// The next period away is counted from this date, so each call gives up whatever time had not been
// paid yet.
void StoreNow() {
  Preferences::SetString(UICollectOfflineEarningsContainer::LAST_OPEN_TIME,
                         UICollectOfflineEarningsContainer::StoredDate(DateTime::Now()));
}

// A missing key reads as 1, so deleting the key is enough to make the launch count as the first.
bool FirstTime() { return Preferences::GetInt(UICollectOfflineEarningsContainer::kFirstTimeKey, 1) == 1; }

}  // namespace

REGISTER_TYPE(UICollectOfflineEarningsContainer);

void UICollectOfflineEarningsContainer::Describe(Type<UICollectOfflineEarningsContainer>& type) {
  type.Base<UIPanelContainer>();
  type.Field("container", &UICollectOfflineEarningsContainer::container)
      .Field("totalCoinsEarned", &UICollectOfflineEarningsContainer::totalCoinsEarned)
      .Field("spendTimeInSeconds", &UICollectOfflineEarningsContainer::spendTimeInSeconds)
      .Field("onOpenHide", &UICollectOfflineEarningsContainer::onOpenHide)
      .Field("rewardIcon", &UICollectOfflineEarningsContainer::rewardIcon)
      .Field("imageRadialRayon", &UICollectOfflineEarningsContainer::imageRadialRayon)
      .Field("claimBtn", &UICollectOfflineEarningsContainer::claimBtn)
      .Field("claimRvBtn", &UICollectOfflineEarningsContainer::claimRvBtn)
      .Field("textCountCoins", &UICollectOfflineEarningsContainer::textCountCoins)
      .Field("targetUICoin", &UICollectOfflineEarningsContainer::targetUICoin)
      .Field("OnUpdateCoinEvent", &UICollectOfflineEarningsContainer::OnUpdateCoinEvent)
      .Field("VALUE_TO_USE", &UICollectOfflineEarningsContainer::VALUE_TO_USE);
  type.Operation("OnGameManagerHasStarted", &UICollectOfflineEarningsContainer::OnGameManagerHasStarted)
      .Operation("OnClickedClaim", &UICollectOfflineEarningsContainer::OnClickedClaim)
      .Operation("OnClickedClaimX5", &UICollectOfflineEarningsContainer::OnClickedClaimX5)
      .Operation("OnClickedVideo", &UICollectOfflineEarningsContainer::OnClickedVideo)
      .Operation("OnRvSuccess", &UICollectOfflineEarningsContainer::OnRvSuccess)
      .Operation("Hide", &UICollectOfflineEarningsContainer::Hide);
}

std::optional<DateTime> UICollectOfflineEarningsContainer::ReadStoredDate(const std::string& text) {
  std::int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // The whole text must be one number: "123abc" stops early and is refused, as are an empty text
  // and a value too large for 64 bits.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return DateTime::FromBinary(binary);
}

int UICollectOfflineEarningsContainer::SecondsAway(DateTime from, DateTime to) {
  // The added second rounds a broken one up: 59.4 seconds give 60, and no time at all gives 1. A
  // clock set back gives a negative count, −10 becoming −9.
  return static_cast<int>(std::trunc((to - from).totalSeconds() + 1));
}

int UICollectOfflineEarningsContainer::CoinsFor(float perHour, int seconds) {
  // At 120 an hour, 5400 seconds give 1.5 × 120 = 180 coins. Fractions are dropped, so 60 an hour
  // for 90 seconds gives 1.
  return static_cast<int>(perHour * (static_cast<float>(seconds) / 3600.0f));
}

void UICollectOfflineEarningsContainer::WhenCreated() {
  // It waits over every level of the run for the first one to start.
  KeepAlive(this);
  _hidden = false;
  if (spendTimeInSeconds) spendTimeInSeconds->value = 0;
  // Up to level 1 every launch counts as the first and earns nothing. This must run before
  // `FirstTime` is asked below.
  if (CurrentLevel::Get() <= 1) {
    Preferences::DeleteKey(kFirstTimeKey);
    StoreNow();
  }
  if (FirstTime()) {
    // `_lastOpenedTime` is not set in this branch; `wasFirstLaunch` makes the check stop before
    // any payout and set it then.
    wasFirstLaunch = true;
    StoreNow();
  } else {
    wasFirstLaunch = false;
    // Without a stored date the current time stands in, so the player counts as having just left.
    const std::string stored = Preferences::GetString(LAST_OPEN_TIME, StoredDate(DateTime::Now()));
    if (const std::optional<DateTime> date = ReadStoredDate(stored)) {
      _lastOpenedTime = *date;
    } else {
      // An unreadable date is replaced at once, so that the next launch finds one it can count
      // from.
      StoreNow();
      _lastOpenedTime = DateTime::Now();
    }
  }
  // Written only after `FirstTime` was read above; any earlier and no launch would count as the
  // first.
  Preferences::SetInt(kFirstTimeKey, 0);
  isAwake = true;
}

Routine UICollectOfflineEarningsContainer::BeforeFirstFrame() {
  // Only made invisible and untouchable here; unlike `HideCanvasGroup`, this leaves the object
  // active.
  if (canvasGroup) {
    canvasGroup->setAlpha(0);
    canvasGroup->setInteractable(false);
    canvasGroup->setBlocksTouches(false);
  }
  _hidden = true;
  co_return;
}

void UICollectOfflineEarningsContainer::SetOpen(bool open) {
  // Listeners hear changes only: closing a popup that is already closed raises nothing.
  if (open == !_hidden) return;
  _hidden = !open;
  if (onOpenHide) onOpenHide->Raise(open);
}

void UICollectOfflineEarningsContainer::HideCanvasGroup() {
  if (!canvasGroup) return;
  canvasGroup->setAlpha(0);
  canvasGroup->setInteractable(false);
  canvasGroup->setBlocksTouches(false);
  canvasGroup->object()->SetActive(false);
}

void UICollectOfflineEarningsContainer::StopRays() {
  _rays.Kill();
  // Killing the animation leaves the rays at whatever angle they had reached, so they are set
  // upright for the next turn.
  if (imageRadialRayon) imageRadialRayon->transform()->setLocalRotation(Quaternion(kZero));
}

void UICollectOfflineEarningsContainer::OnGameManagerHasStarted() {
  if (aleadyChecked) {
    if (container) container->SetActive(false);
    StopRays();
    HideCanvasGroup();
    SetOpen(false);
  } else {
    GetOfflineEarnings();
  }
  // Set after the check, since `GetOfflineEarnings` returns at once when the flag is already up.
  aleadyChecked = true;
}

void UICollectOfflineEarningsContainer::GetOfflineEarnings() {
  if (aleadyChecked) return;
  const DateTime now = DateTime::Now();
  int seconds = SecondsAway(_lastOpenedTime, now);
  if (spendTimeInSeconds) spendTimeInSeconds->value = seconds;
  const float rate = VALUE_TO_USE ? VALUE_TO_USE->value : 0.0f;
  // Time away of exactly `minTime()` still earns nothing. The short time is not carried over
  // either, as the stored date moves to now.
  if (rate <= kLeastRate || wasFirstLaunch || seconds <= minTime()) {
    _lastOpenedTime = now;
    if (spendTimeInSeconds) spendTimeInSeconds->value = 0;
    StoreNow();
    if (canvasGroup) canvasGroup->object()->SetActive(false);
    SetOpen(false);
    return;
  }
  // The cap comes after the test for the least time, and the shared value is written again so that
  // it shows the seconds actually paid for.
  seconds = std::min(seconds, maxTime());
  if (spendTimeInSeconds) spendTimeInSeconds->value = seconds;
  const int coins = CoinsFor(rate, seconds);
  if (totalCoinsEarned) totalCoinsEarned->value = coins;
  if (imageRadialRayon) {
    StopRays();
    // A turn of −360 degrees ends in the orientation it began with, so it has to be run as a full
    // turn; the shortest way would not move at all.
    _rays = AnimateLocalRotation(imageRadialRayon->transform(), Vector3(0, 0, -360), kRaysTurn, Turn::Full)
                .Ease(Ease::Linear)
                .Loops(kForever)
                .Unscaled();
  }
  // A single coin is not worth a popup. That branch leaves the stored date alone, so the time
  // still counts at the next launch.
  if (coins >= 2) {
    if (textCountCoins) textCountCoins->setText(fmt::format("<sprite name=\"CoinUI\">{}", coins));
    if (container) container->SetActive(true);
    if (canvasGroup) canvasGroup->object()->SetActive(true);
    Show(1, true, true);
    LHAnalytics::TrackCustomEvent("rv_trigger",
                                  {{"rv_type", "OfflineEarnings"},
                                   {"rv_loaded", LHFrumo::IsRewardedVideoAvailable()},
                                   {"game_count", LHAnalytics::instance ? LHAnalytics::instance->gameCount() : 0}},
                                  "");
    SetOpen(true);
  } else {
    if (container) container->SetActive(false);
    if (canvasGroup) canvasGroup->object()->SetActive(false);
    _lastOpenedTime = now;
    SetOpen(false);
  }
  // Undoes `DisableButton`, which a claim applies to both buttons.
  for (const Ref<UIButtonClaim>& button : {claimBtn, claimRvBtn}) {
    if (!button) continue;
    button->object()->SetActive(true);
    if (const Ref<CanvasGroup>& group = button->canvasGroup) {
      group->setAlpha(1);
      group->setInteractable(true);
      group->setBlocksTouches(true);
    }
  }
  _claiming = false;
}

void UICollectOfflineEarningsContainer::DisableButton(CanvasGroup* group) {
  if (!group) return;
  group->setAlpha(0);
  group->setInteractable(false);
  group->setBlocksTouches(false);
}

void UICollectOfflineEarningsContainer::DisableAllButtons() {
  if (claimBtn) DisableButton(claimBtn->canvasGroup.get());
  if (claimRvBtn) DisableButton(claimRvBtn->canvasGroup.get());
}

void UICollectOfflineEarningsContainer::OnClickedClaim() {
  // One claim a show: a second tap while the coins fly pays nothing more.
  if (_claiming) return;
  // Set before the routine starts, because the payout takes several frames and a tap in between
  // must find it.
  _claiming = true;
  DisableAllButtons();
  StartRoutine(WaitForMainSceneLoaded());
}

void UICollectOfflineEarningsContainer::OnClickedClaimX5() {
  Log::Error("=====================================OnClickedClaimX5");
}

void UICollectOfflineEarningsContainer::OnClickedVideo() {
  OnClickedClaimX5();
  if (_claiming) return;
  AD::OpenVideo(AD::AdNames::OutMfzs, Callback<>(this, [this] { OnRvSuccess(true); }));
}

void UICollectOfflineEarningsContainer::OnRvSuccess(bool isSuccess) {
  // Tested again here because the plain claim may have been tapped after the video was asked for.
  if (!isSuccess || _claiming) return;
  LHAnalytics::TrackCustomEvent("RV_Watched", {{"source", "OfflineEarnings"}}, "custom");
  // Multiplied before the claim, which reads this value when its routine begins: 180 coins become
  // 900.
  if (totalCoinsEarned) totalCoinsEarned->value *= 5;
  OnClickedClaim();
}

Routine UICollectOfflineEarningsContainer::WaitForMainSceneLoaded() {
  // Taken before the first wait, so a later change of the shared value does not alter this payout.
  const int total = totalCoinsEarned ? totalCoinsEarned->value : 0;
  co_await NextFrame();
  if (!GameManager::instance) {
    // Until the main scene has its `GameManager`, the same total is passed on every frame. The
    // repeats amount to one payout only as long as `ForceCoinsEarned` sets the amount and does not
    // add to it.
    while (!GameManager::instance) {
      RewardManager::ForceCoinsEarned(total);
      co_await NextFrame();
    }
    RewardManager::ForceCoinsEarned(total);
    co_return;
  }
  co_await NextFrame();
  RewardManager::ForceCoinsEarned(total);
  co_await NextFrame();
  RewardManager::ForceCoinsEarned(total);
  DOAnimCoinsUI();
  // The date moves only after the coins were passed on, so a quit before this point leaves the old
  // date and the time can be claimed again.
  StoreNow();
  _lastOpenedTime = DateTime::Now();
}

void UICollectOfflineEarningsContainer::DOAnimCoinsUI() {
  // Unless the popup names a target, the coins go to the counter on screen.
  Ref<RectTransform> target = targetUICoin;
  if (const Ref<RewardManager> manager = RewardManager::instance(); !target && manager) {
    target = manager->coinDestination;
  }
  // The coins in flight are only for show, a fixed number whatever the total, which
  // `WaitForMainSceneLoaded` has already passed on. The popup closes without waiting for them.
  RewardManager::SpawnUICoins(rewardIcon ? rewardIcon->rectTransform().get() : nullptr, target.get(), target.get(),
                              Callback<>(this, &UICollectOfflineEarningsContainer::CloseRewardedPannel), false, true,
                              kFakeAmount, 1);
  if (container) container->SetActive(false);
  StopRays();
  HideCanvasGroup();
  SetOpen(false);
}

// Runs as the callback of `SpawnUICoins`, so the coin event is raised from there and not at the
// moment of the claim.
void UICollectOfflineEarningsContainer::CloseRewardedPannel() {
  if (canvasGroup) canvasGroup->object()->SetActive(false);
  if (OnUpdateCoinEvent) OnUpdateCoinEvent->Raise();
}

void UICollectOfflineEarningsContainer::Hide() {
  StopRays();
  // The rays stop at once, the panel only after the delay. `_hidden` is set directly, so
  // `onOpenHide` is not raised here, and a later `SetOpen(false)` finds nothing to change.
  CallAfter(this, 1, [this] {
    _hidden = true;
    UIPanelContainer::Hide();
    HideCanvasGroup();
  }).Unscaled();
}

// Lengthens the stored time away by an hour, and repeated calls add up. `_lastOpenedTime` keeps
// its value, so the effect shows only when `WhenCreated` next reads the date. A missing or
// unreadable date counts as now, which gives one hour ago.
void UICollectOfflineEarningsContainer::Add1Hour() {
  const std::optional<DateTime> stored = ReadStoredDate(Preferences::GetString(LAST_OPEN_TIME));
  const DateTime earlier = stored.value_or(DateTime::Now()).AddHours(-1);
  Preferences::SetString(LAST_OPEN_TIME, StoredDate(earlier));
  Log::Info("OFFLINE EARNINGS - moved an hour back");
  Log::Info("OFFLINE EARNINGS - _lastOpenedTime = {}", earlier.ToString());
  Log::Info("OFFLINE EARNINGS - spendTime.TotalSeconds = {}", (DateTime::Now() - earlier).totalSeconds());
}

}  // namespace zeppit
