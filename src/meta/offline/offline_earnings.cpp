/*
 * Pays coins for the time since the last collection, through a popup that opens by itself or from
 * a button. The manager owns the saved date and works out the amounts; the view and the button ask
 * it through `Instance`, which may be empty. A claim reads the amount, then has the manager
 * restart the count, then fills the wallet. Whether the run may still collect is a static of the
 * manager, so it outlives a scene change.
 */
#include "meta/offline/offline_earnings.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/wallet/currency_manager.h"
#include "meta/daily/old_generic_reward_animator.h"
#include "meta/offline/collect_offline_earnings.h"
#include "meta/upgrades/incremental_config.h"
#include "platform/canvas/button.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

void StoreDate(DateTime date) {
  Preferences::SetString(OfflineEarningsManager::kDateKey, UICollectOfflineEarningsContainer::StoredDate(date));
}

}  // namespace

REGISTER_TYPE(OfflineEarningsManager);
REGISTER_TYPE(OfflineEarningsView);
REGISTER_TYPE(OfflineEarningsButton);

void OfflineEarningsManager::Describe(Type<OfflineEarningsManager>& type) {
  type.Field("Config", &OfflineEarningsManager::Config).Field("FakeHours", &OfflineEarningsManager::FakeHours);
  type.Operation("DoCollect", &OfflineEarningsManager::DoCollect);
}

Ref<OfflineEarningsManager> OfflineEarningsManager::Instance() {
  if (!instance) instance = FindComponent<OfflineEarningsManager>(Inactive::Include);
  return instance;
}

void OfflineEarningsManager::WhenCreated() {
  instance = this;
  // With no date, or a text that does not parse, the count starts now and is saved at once, so
  // that the next start measures from here.
  if (const std::optional<DateTime> stored =
          UICollectOfflineEarningsContainer::ReadStoredDate(Preferences::GetString(kDateKey))) {
    _lastCollect = *stored;
  } else {
    _lastCollect = DateTime::Now();
    StoreDate(_lastCollect);
  }
}

void OfflineEarningsManager::WhenDestroyed() {
  // A newer manager may already have put itself here, and it must stay.
  if (instance.get() == this) instance = nullptr;
}

bool OfflineEarningsManager::CanShowPopup(bool disableAfterChecking) {
  // Worked out before the flag is cleared below, so the asker that uses up the chance still gets a
  // true answer. The chance goes even when the answer is no.
  const bool can = Flags::INCREMENTAL() && _canCollect && CoinsPerHours() > 0 &&
                   (DateTime::Now() - _lastCollect).totalHours() >= 1.0;
  if (disableAfterChecking && !Flags::SAGA_MAP()) _canCollect = false;
  return can;
}

// Time beyond six hours adds nothing: 9 hours at 4 coins give 24. In the default rounding mode,
// 2.5 hours at 1 coin give 2, and 3.5 give 4.
int OfflineEarningsManager::CoinsFor(double hours, int perHour) {
  return static_cast<int>(std::nearbyint(std::min(kMostHours, hours) * perHour));
}

int OfflineEarningsManager::CurrentCoinsEarned() const {
  return CoinsFor((DateTime::Now() - _lastCollect).totalHours(), CoinsPerHours());
}

// The level itself is the hourly rate. Without a config it is 0, and `CanShowPopup` then refuses.
int OfflineEarningsManager::CoinsPerHours() const { return Config ? Config->CurrentLevel() : 0; }

TimeSpan OfflineEarningsManager::NextCollect() const {
  return (_lastCollect + TimeSpan::FromTicks(TimeSpan::kTicksPerHour)) - DateTime::Now();
}

void OfflineEarningsManager::DoCollect() {
  _canCollect = false;
  _lastCollect = DateTime::Now();
  StoreDate(_lastCollect);
}

// Part seconds are cut off and hours do not wrap into days: 3725 seconds give 01:02:05, and 100
// hours give 100:00:00.
std::string OfflineEarningsManager::FormatSpan(TimeSpan span) {
  const std::int64_t seconds = std::llabs(span.ticks()) / TimeSpan::kTicksPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void OfflineEarningsView::Describe(Type<OfflineEarningsView>& type) {
  type.Field("Root", &OfflineEarningsView::Root).Field("Quantity", &OfflineEarningsView::Quantity);
  type.Operation("Show", &OfflineEarningsView::Show)
      .Operation("OnClaimClicked", &OfflineEarningsView::OnClaimClicked)
      .Operation("OnRVClicked", &OfflineEarningsView::OnRVClicked);
}

Ref<OfflineEarningsView> OfflineEarningsView::Instance() {
  if (!instance) instance = FindComponent<OfflineEarningsView>(Inactive::Include);
  return instance;
}

Routine OfflineEarningsView::BeforeFirstFrame() {
  instance = this;
  const Ref<OfflineEarningsManager> manager = OfflineEarningsManager::Instance();
  // With the map on, the popup does not open here and the manager is not even asked; without it,
  // asking uses up the run's chance.
  if (Flags::INCREMENTAL() && !Flags::SAGA_MAP() && manager && manager->CanShowPopup(true)) {
    Show();
  } else if (Root) {
    Root->SetActive(false);
  }
  co_return;
}

void OfflineEarningsView::WhenDisabled() {
  ExitGameManager::offlineView = false;
  AD::ShowHutui();
}

void OfflineEarningsView::WhenDestroyed() {
  if (instance.get() == this) instance = nullptr;
}

void OfflineEarningsView::Show() {
  ExitGameManager::offlineView = true;
  AD::CloseHutui();
  if (Root) Root->SetActive(true);
  const Ref<OfflineEarningsManager> manager = OfflineEarningsManager::Instance();
  // For display only: a claim works the amount out afresh, so a popup left open can pay a little
  // more than it shows.
  const int coins = manager ? manager->CurrentCoinsEarned() : 0;
  if (Quantity) Quantity->setText(fmt::format("+{}  <sprite name=\"CoinUI\">", coins));
}

void OfflineEarningsView::OnClaimClicked() {
  if (_claimed) return;
  if (const Ref<OfflineEarningsManager> manager = OfflineEarningsManager::Instance()) {
    Claim(manager->CurrentCoinsEarned());
  }
}

void OfflineEarningsView::OnRVClicked() {
  if (_claimed) return;
  RaveloFrumo::ShowRewardedVideo(Callback<bool>(this,
                                                [this](bool watched) {
                                                  const Ref<OfflineEarningsManager> manager =
                                                      OfflineEarningsManager::Instance();
                                                  // The amount is read when the result arrives, and a
                                                  // false result pays nothing. `Claim` checks
                                                  // `_claimed` again, since the plain button may have
                                                  // paid in the meantime.
                                                  if (watched && manager) Claim(manager->CurrentCoinsEarned());
                                                }),
                                 "OfflineEarning");
}

void OfflineEarningsView::Claim(int quantity) {
  if (_claimed) return;
  // Nothing clears this, so one view pays at most once. The caller must have worked out `quantity`
  // already, because `DoCollect` restarts the count from now.
  _claimed = true;
  if (const Ref<OfflineEarningsManager> manager = OfflineEarningsManager::Instance()) manager->DoCollect();
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->setCurrentCoins(wallet->CurrentCoins() + quantity);
  }
  HapticHelper::LightImpact();
  if (Root) Root->SetActive(false);
  // The wallet is already credited, so a missing animator costs only the show.
  if (const Ref<OldGenericRewardAnimator> animator = OldGenericRewardAnimator::Instance()) {
    animator->AnimateCurrency(quantity, quantity);
  }
}

void OfflineEarningsButton::Describe(Type<OfflineEarningsButton>& type) {
  type.Field("Notification", &OfflineEarningsButton::Notification)
      .Field("LoadingDock", &OfflineEarningsButton::LoadingDock)
      .Field("Button", &OfflineEarningsButton::Button_)
      .Field("Timer", &OfflineEarningsButton::Timer);
  type.Operation("OnButtonClicked", &OfflineEarningsButton::OnButtonClicked);
}

void OfflineEarningsButton::MySetActive(SceneObject* object, bool visible) {
  // Compares with the state in the hierarchy, so an object under a hidden parent counts as hidden.
  if (object && object->activeInHierarchy() != visible) object->SetActive(visible);
}

Routine OfflineEarningsButton::BeforeFirstFrame() {
  // Only a look: the popup that may open by itself on this screen asks first.
  Refresh(false);
  co_return;
}

void OfflineEarningsButton::EachFrame() {
  time += Time::delta();
  if (time < 1) return;
  time = 0;
  Refresh(true);
}

void OfflineEarningsButton::Refresh(bool disableAfterChecking) {
  const Ref<OfflineEarningsManager> manager = OfflineEarningsManager::Instance();
  const bool collectable = manager && manager->CanShowPopup(disableAfterChecking);
  if (Timer)
    Timer->setText(collectable || !manager ? emptystr : OfflineEarningsManager::FormatSpan(manager->NextCollect()));
  if (Button_) Button_->setInteractable(collectable);
  MySetActive(Notification, false);
  MySetActive(LoadingDock, false);
}

void OfflineEarningsButton::OnButtonClicked() {
  // `Show` does not check the hour itself; here that rule rests on the button being interactable
  // only when there is something to collect.
  if (const Ref<OfflineEarningsView> view = OfflineEarningsView::Instance()) view->Show();
}

}  // namespace zeppit
