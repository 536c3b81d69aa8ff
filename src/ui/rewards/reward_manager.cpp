/*
 * Counts the coins earned in a level and turns them into wallet coins with a flight of icons.
 * Pick-ups raise the earned count, or pay the wallet directly when the settings say so; a claim
 * may multiply the count before SpawnUICoins reads it. SpawnUICoins books the whole sum at once,
 * and each icon then goes through AnimCoin, Land and at last CompleteFlight, which only bring the
 * shown number up to date. The earned count lives in the CoinUiParent where there is one and else
 * in the manager.
 */
#include "ui/rewards/reward_manager.h"

#include <algorithm>
#include <memory>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/hooks.h"
#include "framework/sound/sound_manager.h"
#include "framework/wallet/currency_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "ui/rewards/coin_ui.h"
#include "ui/rewards/coin_ui_parent.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {

REGISTER_TYPE(RewardManagerSettings);
REGISTER_TYPE(RewardManager);

void RewardManagerSettings::Describe(Type<RewardManagerSettings>& type) {
  type.Field("useCoins", &RewardManagerSettings::useCoins)
      .Field("showUiCoinsDuringGame", &RewardManagerSettings::showUiCoinsDuringGame)
      .Field("giveCoinsWhenLevelCompleted", &RewardManagerSettings::giveCoinsWhenLevelCompleted);
}

void RewardManager::Describe(Type<RewardManager>& type) {
  type.Base<LHBehaviour>();
  type.Field("coinUiParentDEFAULT", &RewardManager::coinUiParentDEFAULT)
      .Field("coinUiParentNUMBERofMOVE", &RewardManager::coinUiParentNUMBERofMOVE)
      .Field("useRewardManager", &RewardManager::useRewardManager)
      .Field("coinUIPrefab", &RewardManager::coinUIPrefab)
      .Field("coin3DPrefab", &RewardManager::coin3DPrefab)
      .Field("onUpdateCoinTotal", &RewardManager::onUpdateCoinTotal)
      .Field("coinDestination", &RewardManager::coinDestination)
      .Field("coinPos", &RewardManager::coinPos);
  type.Operation("OnCollectCoin", &RewardManager::OnCollectCoin)
      .Operation("OnClickedClaimCoin", &RewardManager::OnClickedClaimCoin)
      .Operation("CancelCurrentAnim", &RewardManager::CancelCurrentAnim)
      .Operation("OnGameHasStarted", &RewardManager::OnGameHasStarted)
      .Operation("OnMainSceneWillBeReloaded", &RewardManager::OnMainSceneWillBeReloaded)
      .Operation("OnTemporaryEventsRefreshed", &RewardManager::OnTemporaryEventsRefreshed);
}

// The search runs again on each call until a manager is found, which is then remembered.
Ref<RewardManager> RewardManager::instance() {
  if (!_instance) _instance = FindComponent<RewardManager>();
  return _instance;
}

int RewardManager::coinsEarned() const { return coinUiParent ? coinUiParent->coinsEarned() : earnedWithoutCounter; }

void RewardManager::setCoinsEarned(int coins) {
  // Without coins on screen the level still counts them, so that its end can pay them.
  earnedWithoutCounter = coins;
  if (coinUiParent) coinUiParent->setCoinsEarned(coins);
}

void RewardManager::WhenCreated() { AimAtCounter(); }

// The flag picks one of the two counters and the other is switched off, so that only one is seen.
// Flights are aimed at the rectangle of the chosen counter's canvas; without a counter or canvas
// `coinDestination` stays as the scene set it.
void RewardManager::AimAtCounter() {
  const bool moves = Flags::NUMBEROFMOVE();
  coinUiParent = moves ? coinUiParentNUMBERofMOVE : coinUiParentDEFAULT;
  const Ref<CoinUiParent> other = moves ? coinUiParentDEFAULT : coinUiParentNUMBERofMOVE;
  if (other && other != coinUiParent) other->object()->SetActive(false);
  if (coinUiParent && coinUiParent->canvas) coinDestination = coinUiParent->canvas->rectTransform();
}

Routine RewardManager::BeforeFirstFrame() {
  // A reloaded scene may bring a second manager. It finds the remembered one here and removes
  // itself before it touches the pools or the count.
  const Ref<RewardManager> remembered = instance();
  if (remembered && remembered != this) {
    Destroy(object());
    co_return;
  }
  if (!IsOn(useRewardManager)) {
    Destroy(object());
    co_return;
  }
  if (settings() && !settings()->useCoins && coinUiParent) {
    Destroy(coinUiParent->object());
    // Emptied at once, so that the count and the payments below take the path without a counter.
    coinUiParent = {};
  }
  KeepAlive(this);
  _instance = this;
  setCoinsEarned(0);
  // The icons are pooled under the manager itself, which outlives the scene, and the coins of the
  // level under the parent that the game's hooks name.
  if (coinUIPrefab) coinUIPrefab->InitPool(transform());
  if (coin3DPrefab) coin3DPrefab->InitPool(hooks().poolParent());
}

void RewardManager::OnCollectCoin() {
  if (settings() && !settings()->giveCoinsWhenLevelCompleted) {
    CreditOneCoin();
    return;
  }
  // With 5 coins earned, a pick-up makes 6, or 7 during the gold bonus.
  setCoinsEarned(coinsEarned() + (_doubleCoins ? 2 : 1));
}

void RewardManager::DOCollectCoin() {
  if (const Ref<RewardManager> manager = instance()) manager->OnCollectCoin();
}

// Has to come before SpawnUICoins, which reads the count as it starts: 12 coins with a `mult` of 3
// fly as 36.
void RewardManager::OnClickedClaimCoin(int mult) { setCoinsEarned(coinsEarned() * mult); }

void RewardManager::ForceCoinsEarned(int forcedValue) {
  hooks().unsubscribeTapAnywhereButtons();
  if (const Ref<RewardManager> manager = instance()) manager->setCoinsEarned(forcedValue);
}

void RewardManager::CreditOneCoin() {
  if (coinUiParent) {
    coinUiParent->Add1coin();
  } else if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->Add(1);
  }
}

// Example: with 120 coins earned and `addToCurrency`, the wallet gets 120 at once and 50 icons
// fly. Each landing shows 1 coin, and CompleteFlight shows the other 70 after the last one.
// Without a manager only the sound, the hook and the callback run.
void RewardManager::SpawnUICoins(RectTransform* startT, RectTransform* targetT, RectTransform* parent,
                                 Callback<> callback, bool ForceStartPos, bool addToCurrency, int fakeAmount,
                                 float scaleCoef) {
  SoundManager::PlayFX(SoundFX::PUZZLE_Success_Xylophone_2NOTES);
  hooks().unsubscribeTapAnywhereButtons();
  const Ref<RewardManager> manager = instance();
  if (!manager) {
    callback();
    return;
  }
  if (manager->coinUiParent) manager->coinUiParent->ForceShow();
  // A claim may come while the game is paused or slowed, so game time and animations are put back
  // to normal speed. AnimCoin does the same for callers that use it alone.
  Time::setScale(1);
  SetAnimationTimeScale(1);

  const int earned = manager->coinsEarned();
  // Only the number of pictures is limited, not the sum paid: 120 coins give 50 icons, and a
  // negative amount gives none.
  const int icons = std::clamp(addToCurrency ? earned : fakeAmount, 0, kMostIcons);
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  // The coins are stored as the flight sets off, in the frame of the claim that started it, so a quit while they
  // fly keeps the two together; the counter shows them as the icons land.
  const std::shared_ptr<int> arrival = addToCurrency && wallet ? wallet->AddArriving(earned, kLongestFlight) : nullptr;
  // Read after AddArriving, so that it includes this flight's coins; IsPlaying compares the shown
  // number with it.
  manager->total = wallet ? wallet->CurrentCoins() : earned;

  if (icons == 0 || !manager->coinUIPrefab || !targetT || !parent) {
    // Nothing lands, so nothing would ever complete the flight.
    manager->CompleteFlight(callback, arrival);
    return;
  }
  // The icon that lands last is not the one of the highest number, so the flight counts its landings.
  const auto waiting = std::make_shared<int>(icons);
  RewardManager* self = &*manager;
  const Callback<> landed{
      self, [self, waiting, callback, arrival] {
        // `arrival` is empty when the icons are only for show, and their landing then leaves the
        // counter alone.
        if (arrival) self->Land(arrival, 1, true);
        if (--*waiting > 0) return;
        // The short pause after the last landing runs in unscaled time, so a change of game speed
        // does not stretch it.
        CallAfter(self, 0.15f, [self, callback, arrival] { self->CompleteFlight(callback, arrival); }).Unscaled();
      }};
  for (int i = 0; i < icons; ++i) {
    const Ref<CoinUI> coin = manager->coinUIPrefab->GetPooledInstance<CoinUI>();
    AnimCoin(coin, startT, targetT, parent, i, landed, ForceStartPos, scaleCoef);
  }
}

// Without a counter there is no sound or event, but the wallet's shown number still has to catch
// up.
void RewardManager::Land(const std::shared_ptr<int>& arrival, int amount, bool iconLanded) {
  if (coinUiParent) {
    coinUiParent->Land(arrival, amount, iconLanded);
  } else if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->ShowArrived(arrival, amount);
  }
}

// The callback runs before the rest is shown. That rest is what no icon stood for, or the whole
// sum when none flew.
void RewardManager::CompleteFlight(const Callback<>& callback, const std::shared_ptr<int>& arrival) {
  callback();
  if (arrival) Land(arrival, *arrival, false);
}

void RewardManager::AnimCoin(CoinUI* coin, RectTransform* startT, RectTransform* targetT, RectTransform* parent, int d,
                             Callback<> callback, bool forceStartPos, float scaleCoef) {
  if (!coin) return;
  coin->transform()->SetParent(parent, Keep::World);
  coin->object()->SetActive(true);
  coin->DOScale(startT, {}, forceStartPos, scaleCoef);
  const Ref<RectTransform> target = targetT;
  const Ref<CoinUI> icon = coin;
  // The icon pops in first and sets off 0.55 s later, whatever the game speed. The manager is
  // looked up again at that moment, since it may be gone by then, and the icon flies even so.
  CallAfter(coin, 0.55f, [icon, target, d, callback] {
    const Ref<RewardManager> manager = instance();
    if (manager && manager->onUpdateCoinTotal) manager->onUpdateCoinTotal->Raise();
    icon->DOMove(target, d, callback);
  }).Unscaled();
  Time::setScale(1);
  SetAnimationTimeScale(1);
}

// True from the moment a flight is booked until the shown number equals `total`; without a wallet
// it is false.
bool RewardManager::IsPlaying() const {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet && wallet->ShownCoins() != total;
}

// Returns an empty reference without a manager, a prefab or a pooled coin, so callers have to
// check it.
Ref<Coin3D> RewardManager::SpawnCoin(Vector3 pos, Quaternion rot, Transform* container) {
  const Ref<RewardManager> manager = instance();
  if (!manager || !manager->coin3DPrefab) return {};
  const Ref<Coin3D> coin = manager->coin3DPrefab->GetPooledInstance<Coin3D>(pos, rot);
  if (!coin) return {};
  if (container) coin->transform()->SetParent(container, Keep::World);
  coin->object()->SetActive(true);
  return coin;
}

// Goes by way of the screen: the main camera projects the point and the canvas maps it back,
// dropping the depth. Without a canvas or camera the point comes back unchanged.
Vector3 RewardManager::worldToUISpace(const Canvas* parentCanvas, Vector3 worldPos) const {
  const Ref<Camera> camera = Camera::main();
  if (!parentCanvas || !camera) return worldPos;
  const Vector3 screen = camera->WorldToScreenPoint(worldPos);
  return parentCanvas->ScreenToWorld({screen.x, screen.y});
}

Vector3 RewardManager::GetEndPosCoin(const Transform* t, float zDist) {
  // The camera of the level in play, which a reload replaces.
  const Ref<Camera> camera = Camera::main();
  const Ref<RewardManager> manager = instance();
  // With nothing to aim at, the coin's own position is returned, so a move to it goes nowhere.
  if (!camera || !manager || !manager->coinDestination || !t) return t ? t->position() : kZero;
  const Ref<Canvas> canvas = manager->coinDestination->GetInParents<Canvas>(Inactive::Include);
  const Vector3 destination = manager->coinDestination->position();
  const Vector2 screen = canvas ? canvas->WorldToScreen(destination) : Vector2(destination);
  // The point under the counter is taken at the coin's own distance from the camera: a coin 10
  // away with a `zDist` of 2 gives a depth of 12.
  const float depth = Distance(t->position(), camera->transform()->position()) + zDist;
  return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void RewardManager::OnGameHasStarted(bool started) {
  // The counter does this itself; without one, the manager keeps the count in its place.
  if (started && !coinUiParent) earnedWithoutCounter = 0;
}

// Coins earned but not yet claimed are dropped, and icons and coins still out go back to their
// pools, since the manager and its pools outlive the scene.
void RewardManager::OnMainSceneWillBeReloaded() {
  setCoinsEarned(0);
  if (coinUIPrefab) coinUIPrefab->DespawnAll();
  if (coin3DPrefab) coin3DPrefab->DespawnAll();
}

void RewardManager::OnTemporaryEventsRefreshed(TemporaryEventType type, bool firstShow) {
  // Any other event type ends the doubling; coins already counted keep their value.
  _doubleCoins = type == TemporaryEventType::GOLD_BONUS;
}

}  // namespace zeppit
