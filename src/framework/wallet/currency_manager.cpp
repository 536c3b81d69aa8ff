/*
 * Keeps one coin balance, read through CurrentCoins and changed through Store, in the preferences
 * or, between HoldStoring and StoreHeld or DropHeld, in memory. Add and Remove change it first and
 * raise their signals afterwards. Coins with a flight enter the balance at once; arriving_ and
 * flights_ track how many of them ShownCoins still leaves out, until ShowArrived releases them.
 */
#include "framework/wallet/currency_manager.h"

#include <algorithm>
#include <utility>

#include "platform/animation/tween.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

int Saturated(std::int64_t coins) { return TruncateToInt(static_cast<double>(coins)); }

}  // namespace

REGISTER_TYPE(CurrencyManager);

void CurrencyManager::Describe(Type<CurrencyManager>& type) {
  type.Field("Icon", &CurrencyManager::Icon);
  type.Operation("Add", &CurrencyManager::Add).Operation("Remove", &CurrencyManager::Remove);
}

Ref<CurrencyManager> CurrencyManager::Instance() {
  if (!instance) instance = FindComponent<CurrencyManager>();
  return instance;
}

void CurrencyManager::WhenCreated() {
  // Instance may have found this very wallet already, so only a different one makes this a
  // duplicate.
  if (instance && instance != this) return Destroy(object());
  instance = this;
}

// Only a damaged save holds a debt, and a debt would let nothing be bought again.
int CurrencyManager::CurrentCoins() const { return held_ ? *held_ : std::max(0, Preferences::GetInt(MONEY_PREF)); }

void CurrencyManager::setCurrentCoins(int coins) {
  // Computed in 64 bits, as the difference of two ints may not fit in one. With 120 coins, setting
  // 50 gives -70 and so Remove(70).
  const std::int64_t change = std::int64_t{coins} - CurrentCoins();
  change > 0 ? Add(Saturated(change)) : Remove(Saturated(-change));
}

void CurrencyManager::Add(int amount) {
  Store(Saturated(std::int64_t{CurrentCoins()} + amount));
  OnAdd.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::Remove(int amount) {
  const int balance = CurrentCoins();
  Store(Saturated(std::int64_t{balance} - std::min(amount, balance)));
  // Coins spent before they landed are no longer on their way.
  arriving_ = std::min(arriving_, CurrentCoins());
  OnSpend.Raise();
  OnValueChanged.Raise();
}

void CurrencyManager::ResetAllCurrencies() {
  // A hold in progress goes on from 0, and as the key is deleted too, dropping the hold later also
  // leaves 0.
  if (held_) held_ = 0;
  Preferences::DeleteKey(MONEY_PREF);
  arriving_ = 0;
  flights_.clear();
}

void CurrencyManager::Store(int coins) {
  if (held_) {
    held_ = coins;
  } else {
    Preferences::SetInt(MONEY_PREF, coins);
  }
}

void CurrencyManager::HoldStoring() {
  if (!held_) held_ = CurrentCoins();
}

void CurrencyManager::StoreHeld() {
  // The hold has ended before the comparison, so CurrentCoins reads the preferences here and an
  // unchanged balance is not written.
  if (const std::optional<int> coins = std::exchange(held_, std::nullopt); coins && *coins != CurrentCoins()) {
    Preferences::SetInt(MONEY_PREF, *coins);
  }
  for (const auto& [key, value] : std::exchange(heldInts_, {})) Preferences::SetInt(key, value);
}

void CurrencyManager::DropHeld() {
  held_.reset();
  heldInts_.clear();
}

void CurrencyManager::SetIntWithWin(std::string_view key, int value) {
  if (const Ref<CurrencyManager> wallet = Instance(); wallet && wallet->held_) {
    wallet->heldInts_.insert_or_assign(std::string(key), value);
  } else {
    Preferences::SetInt(key, value);
  }
}

int CurrencyManager::GetIntWithWin(std::string_view key, int fallback) {
  if (const Ref<CurrencyManager> wallet = Instance()) {
    // Entries are made only during a hold and both ways out of it empty the map, so held_ needs no
    // test.
    if (const auto held = wallet->heldInts_.find(key); held != wallet->heldInts_.end()) return held->second;
  }
  return Preferences::GetInt(key, fallback);
}

std::shared_ptr<int> CurrencyManager::AddArriving(int amount, float within) {
  const int before = CurrentCoins();
  if (amount > 0) Store(Saturated(std::int64_t{before} + amount));
  // What the balance really gained: less than `amount` at the limit of int, and 0 when `amount` is
  // not positive.
  auto arrival = std::make_shared<int>(CurrentCoins() - before);
  arriving_ += *arrival;
  if (*arrival > 0) {
    flights_.push_back(
        {arrival, CallAfter(this, within, [this, arrival] { ShowArrived(arrival, *arrival); }).Unscaled()});
  }
  return arrival;
}

// A reload or a change of scene kills every animation, this wallet's timers with the icons' landings: nothing would
// show those coins any more.
void CurrencyManager::EachFrame() {
  std::vector<std::shared_ptr<int>> cancelled;
  // The events wait until the walk is over, as a listener that calls AddArriving would change
  // flights_ under it.
  std::erase_if(flights_, [&cancelled](const Flight& flight) {
    if (*flight.arrival <= 0) return true;
    if (flight.deadline.running()) return false;
    cancelled.push_back(flight.arrival);
    return true;
  });
  for (const std::shared_ptr<int>& arrival : cancelled) ShowArrived(arrival, *arrival);
}

void CurrencyManager::ShowArrived(const std::shared_ptr<int>& arrival, int amount) {
  // Landings and deadline draw on one count, so no coin is shown twice: of 10, after 4 and 4, the
  // deadline shows 2.
  const int shown = arrival ? std::min(amount, *arrival) : 0;
  if (shown <= 0) return;
  *arrival -= shown;
  arriving_ = std::max(0, arriving_ - shown);
  OnAdd.Raise();
  OnValueChanged.Raise();
}

int CurrencyManager::ShownCoins() const {
  // Those of a cancelled flight count as shown already, before the next frame raises their events.
  int flying = 0;
  for (const Flight& flight : flights_) flying += flight.deadline.running() ? std::max(0, *flight.arrival) : 0;
  // Remove can cut arriving_ below the flights' own counts, hence the smaller of the two. A
  // balance of 100 with 30 in flight shows 70.
  return std::max(0, CurrentCoins() - std::min(arriving_, flying));
}

}  // namespace zeppit
