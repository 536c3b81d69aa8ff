/*
 * Offers the page on show for coins or a video and unlocks what was bought. On a page change
 * ShopPayment finds the page's view, counts its items and redraws the price button, the video
 * button and the message. The buttons pass their request to Shop, and the panel acts on the
 * success events it subscribed to. It then unlocks at once or runs a roulette on the fixed clock,
 * and recounts, since the next price depends on the count. The roulette's ticks pace clicks and
 * highlights; the item unlocked is the one Shop has preselected.
 */
#include "meta/shop/shop_payment.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "meta/shop/shop.h"
#include "meta/shop/shop_screen.h"
#include "meta/store/video_offers.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/render/label.h"
#include "platform/sdk/publisher_sdk.h"
#include "regional/ads/ad.h"

namespace zeppit {
namespace {

/// Prices and rewards as a player reads them: 150, 1.50k, 15.0k, 150k, 1.50M.
std::string ShortNumber(double value) {
  if (value < 1) return "0";
  // The cast drops the fraction, so 999.9 reads 999.
  if (value < 1000) return std::to_string(static_cast<std::int64_t>(value));
  static constexpr const char* kUnits[] = {"k", "M", "B", "T"};
  int unit = 0;
  // The loop below turns over at 999.5, not 1000, because values this large print without
  // decimals: 999,600 would round to 1000k, so it becomes 1.00M. T is the last unit, and larger
  // values keep growing in it.
  value /= 1000;
  while (value >= 999.5 && unit < 3) value /= 1000, ++unit;
  // The limits sit just under 10 and 100 so that rounding cannot add a digit: 9,996 would print as
  // 10.00k with two decimals, so it gets one and reads 10.0k.
  const int decimals = value < 9.995 ? 2 : value < 99.95 ? 1 : 0;
  return fmt::format("{:.{}f}{}", value, decimals, kUnits[unit]);
}

// Both shop events start from these properties, so a field added here appears in each of them.
nlohmann::json LevelProperties() {
  return {{"level_number", AnalyticsStorageHelper::GetLevel()},
          {"game_count", std::to_string(AnalyticsStorageHelper::GetGameCount())}};
}

}  // namespace

REGISTER_TYPE(ShopPurchaseData);
REGISTER_TYPE(ButtonPayment);
REGISTER_TYPE(ButtonReward);
REGISTER_TYPE(MessageViewer);
REGISTER_TYPE(ShopPayment);

void ShopPurchaseData::Describe(Type<ShopPurchaseData>& type) {
  type.Field("tickRateCurve", &ShopPurchaseData::tickRateCurve).Field("duration", &ShopPurchaseData::duration);
}

// The price button.

void ButtonPayment::Describe(Type<ButtonPayment>& type) {
  type.Field("button", &ButtonPayment::button)
      .Field("cost", &ButtonPayment::cost)
      .Field("icon", &ButtonPayment::icon)
      .Field("allUnlockPaymentText", &ButtonPayment::allUnlockPaymentText)
      .Term();
  type.Operation("Pay", &ButtonPayment::Pay);
}

void ButtonPayment::SetShown(bool shown) { object()->SetActive(shown); }

// Prices the next purchase from the number already bought and keeps the result in currentPrice,
// which Pay charges later. It has to run again when the count or the balance changes.
void ButtonPayment::UpdateVisual(const PagePtr& page, double boughtAmount) {
  currentPage = page;
  SetShown(true);
  currentPrice = page->GetPaymentValue(boughtAmount);
  if (cost) cost->setText(ShortNumber(currentPrice));
  if (icon && page->payment.paymentIcon) icon->setSprite(page->payment.paymentIcon);
  // A price equal to the balance can still be paid.
  bool interactable = currentPrice <= Shop::GetCurrencyAmount(page->payment.paymentType);
  const ItemPtr offered = Shop::GetPreSelectedItem(page->identifier);
  // With nothing left to unlock, the button is disabled whatever the balance, and the text
  // replaces the price set above.
  if (!offered || offered->IsMaxedOut()) {
    interactable = false;
    if (cost) cost->setText(LHLocalizationManager::Translate(allUnlockPaymentText));
  }
  if (button) button->setInteractable(interactable);
}

// Charges the price last shown. The event goes out before Shop::Pay runs, so it records the press
// and not the outcome.
void ButtonPayment::Pay() {
  if (!currentPage) return;
  nlohmann::json properties = LevelProperties();
  properties["payment_cost"] = currentPrice;
  properties["page"] = currentPage->name;
  RaveloFrumo::TrackCustomEvent("shop_payment", properties, "custom");
  Shop::Pay(currentPage, currentPrice);
}

// The video button.

void ButtonReward::Describe(Type<ButtonReward>& type) {
  type.Field("cost", &ButtonReward::cost)
      .Field("icon", &ButtonReward::icon)
      .Field("button", &ButtonReward::button)
      .Field("rewardBtnGo", &ButtonReward::rewardBtnGo);
  type.Operation("OnRVCompleted", &ButtonReward::OnRVCompleted)
      .Operation("OnRVLoaded", &ButtonReward::OnRVLoaded)
      .Operation("UpdateInteractivity", &ButtonReward::UpdateInteractivity);
}

// Switches rewardBtnGo, while the price button switches its own object.
void ButtonReward::SetShown(bool shown) {
  if (rewardBtnGo) rewardBtnGo->SetActive(shown);
}

// Keeps the page and the amount for GiveReward, which runs later, from the video's callback.
void ButtonReward::UpdateVisual(const PagePtr& page, double boughtAmount) {
  currentPage = page;
  SetShown(true);
  currentReward = page->GetRewardValue(boughtAmount);
  const bool isItem = page->reward.rewardType == RewardType::Item;
  if (icon) {
    if (page->reward.rewardIcon) icon->setSprite(page->reward.rewardIcon);
    icon->object()->SetActive(!isItem);
  }
  if (cost) {
    cost->setText(isItem ? LHLocalizationManager::Translate("FREE!") : "+" + ShortNumber(currentReward));
    // The icon is hidden for an item reward, so its text gets an offset and a width of its own.
    if (const Ref<RectTransform> rect = cost->rectTransform()) {
      rect->setAnchoredPosition(isItem ? Vector2(35, 0) : Vector2(0, 0));
      rect->setSizeDelta(isItem ? Vector2(-120, -10) : Vector2(-170, -10));
    }
  }
  // This call decides: the button shown above is hidden again when no video is ready.
  SetShown(AD::IsVideoReady(AD::AdNames::CoinMfzs, true));
}

// Opens the video; the reward is given in the callback and not here. The flag is ignored.
void ButtonReward::OnRVCompleted(bool) {
  AD::OpenVideo(AD::AdNames::CoinMfzs, Callback<>(this, [this] {
                  SoundManager::PlayFX("SOUND_COIN");
                  HapticHelper::MediumImpact();
                  GiveReward();
                  // Hidden last, because a redraw during GiveReward would go through UpdateVisual,
                  // which can show the button again.
                  SetShown(false);
                }));
}

void ButtonReward::GiveReward() {
  if (!currentPage) return;
  static constexpr const char* kTypes[] = {"Coin", "Item", "Boost"};
  nlohmann::json properties = LevelProperties();
  properties["rv_shown"] = AnalyticsStorageHelper::GetRewardedVideoShownCount();
  // The table is indexed by the enum's number, so its order must match RewardType, and a new type
  // needs an entry here.
  properties["reward_type"] = kTypes[static_cast<int>(currentPage->reward.rewardType)];
  properties["reward_quantity"] = currentReward;
  RaveloFrumo::TrackCustomEvent("shop_give_reward", properties, "custom");
  Shop::Reward(currentPage, currentReward);
  Shop::LaunchRewardAnimation(transform(), currentReward, currentPage->reward.rewardType);
}

void ButtonReward::OnRVLoaded(bool loaded) {
  if (!button) return;
  button->setInteractable(loaded);
  // For an item reward a loaded video is not enough: the page must still have an item to unlock.
  if (currentPage && currentPage->reward.rewardType == RewardType::Item) {
    const ItemPtr offered = Shop::GetPreSelectedItem(currentPage->identifier);
    button->setInteractable(loaded && offered && !offered->IsMaxedOut());
  }
}

// The message.

void MessageViewer::Describe(Type<MessageViewer>& type) {
  type.Field("text", &MessageViewer::text)
      .Field("layoutElement", &MessageViewer::layoutElement)
      .Field("buttonWidth", &MessageViewer::buttonWidth);
}

Routine MessageViewer::BeforeFirstFrame() {
  TakeInitialWidth();
  co_return;
}

// A message hidden until a page shows it starts only then, after the page has already narrowed it: the authored
// width is the one to keep, or every page would narrow it further.
void MessageViewer::TakeInitialWidth() {
  if (initialWidth < 0 && layoutElement) initialWidth = layoutElement->preferredWidth();
}

void MessageViewer::SetShown(bool shown) { object()->SetActive(shown); }

// Starts from the kept width on each call, so repeated calls do not add up. With an authored width
// of 1000 and the default buttonWidth, one button leaves 650 and two leave 300.
void MessageViewer::UpdateVisual(const PagePtr& page) {
  TakeInitialWidth();
  SetShown(true);
  if (layoutElement) {
    float width = initialWidth;
    if (page->payment.usePayment) width -= buttonWidth;
    if (page->reward.useReward) width -= buttonWidth;
    layoutElement->setPreferredWidth(width);
  }
  if (text) text->setText(LHLocalizationManager::Translate(page->message.text));
}

// The panel.

void ShopPayment::Describe(Type<ShopPayment>& type) {
  type.Field("rewardButton", &ShopPayment::rewardButton)
      .Field("paymentButton", &ShopPayment::paymentButton)
      .Field("message", &ShopPayment::message)
      .Field("shopPurchaseData", &ShopPayment::shopPurchaseData)
      .Field("VideoReady", &ShopPayment::VideoReady);
}

// Until the views are handed over here, FindPage has nothing to search and returns null.
void ShopPayment::Init(const std::vector<Ref<CategoryVisual>>& categoryViews) { categories = categoryViews; }

// At creation, not at the first frame: the screen may be opened, and its first page announced, in the same frame.
void ShopPayment::WhenCreated() {
  Shop::pageChanged.Subscribe(this, &ShopPayment::OnPageChanged);
  Shop::paymentSucceeded.Subscribe(this, &ShopPayment::OnPaymentSucceeded);
  Shop::rewardSucceeded.Subscribe(this, &ShopPayment::OnRewardSucceeded);
}

// Compares page pointers, not identifiers, so the caller must pass the same page object that the
// view holds.
PageVisual* ShopPayment::FindPage(const PagePtr& page) const {
  for (const Ref<CategoryVisual>& category : categories) {
    for (const Ref<PageVisual>& view : category->PageVisualList()) {
      if (view->Page() == page) return view.get();
    }
  }
  return nullptr;
}

bool ShopPayment::OffersUnlock(const PagePtr& page) const {
  const ItemPtr offered = Shop::GetPreSelectedItem(page->identifier);
  return offered && !offered->IsMaxedOut();
}

void ShopPayment::OnPageChanged(const PagePtr& page, const CategoryPtr&) {
  currentPage = FindPage(page);
  // All three parts are hidden first, because Refresh only shows the ones this page uses and would
  // leave the previous page's parts standing.
  if (rewardButton) rewardButton->SetShown(false);
  if (paymentButton) paymentButton->SetShown(false);
  if (message) message->SetShown(false);
  currentItems = Shop::GetItems(page->identifier);
  // Count comes before Refresh, which prices the page from boughtItems.
  Count();
  Refresh();
  // The video icon shows only on a page whose identifier is not 0.
  if (!VideoReady) VideoReady = FindComponent<VideoReadySkin>(Inactive::Include);
  if (VideoReady) VideoReady->SetPageIdx(page->identifier);
}

// An item bought in several steps adds each step to boughtItems but counts as unlocked only at its
// maximum. Amounts of 3 (maxed out), 1 (not yet) and 0 give boughtItems 4 and unlockedItems 1.
void ShopPayment::Count() {
  unlockedItems = 0;
  boughtItems = 0;
  for (const ItemPtr& item : currentItems) {
    if (item->Amount() <= 0) continue;
    boughtItems += static_cast<int>(item->Amount());
    if (item->IsMaxedOut()) ++unlockedItems;
  }
}

void ShopPayment::Refresh() {
  if (!currentPage) return;
  const PagePtr& page = currentPage->Page();
  if (page->payment.usePayment && paymentButton) paymentButton->UpdateVisual(page, boughtItems);
  if (page->reward.useReward && rewardButton) rewardButton->UpdateVisual(page, boughtItems);
  if (page->message.useMessage && message) message->UpdateVisual(page);
}

// An item reward takes the same path as a purchase. Coins only change the balance, so a redraw is
// enough to re-enable the price button.
void ShopPayment::OnRewardSucceeded(const PagePtr& page) {
  switch (page->reward.rewardType) {
    case RewardType::Item:
      return OnPaymentSucceeded(page);
    case RewardType::Coin:
      return Refresh();
    case RewardType::Boost:
      return;
  }
}

void ShopPayment::OnPaymentSucceeded(const PagePtr& page) {
  currentPage = FindPage(page);
  currentItems = Shop::GetItems(page->identifier);
  if (!currentPage || !OffersUnlock(page)) return;
  // With one item left, or on a page that unlocks in order, there is nothing to draw: 9 items with
  // 8 unlocked skip the roulette.
  if (static_cast<int>(currentItems.size()) == unlockedItems + 1 || !page->unlockRandomly) return UnlockNow();
  rolling = true;
  elapsed = 0;
  ticks = 0;
  interval = shopPurchaseData ? shopPurchaseData->tickRateCurve.Evaluate(0) : 0;
  // Past this line rolling stays true only with data and a positive duration, which lets
  // EachFixedStep and Tick read shopPurchaseData unchecked and divide by the duration.
  if (!shopPurchaseData || shopPurchaseData->duration <= 0) return EndRoulette();
  Shop::ChangeShopInteractivity(false);
}

void ShopPayment::EachFixedStep() {
  if (!rolling) return;
  elapsed += Time::fixedStep();
  // At most one tick a step, whenever the time since the start passes the next multiple of the interval.
  if (interval <= 0 || elapsed / interval > static_cast<float>(ticks + 1)) {
    // The multiples count from the start of the roulette, using the newest interval. With the
    // default curve, a first tick at 0.1 s sets the interval to about 0.094, so the second waits
    // until 0.1875 s has passed. An interval of zero or less ticks on each step.
    ++ticks;
    Tick();
  }
  if (rolling && elapsed >= shopPurchaseData->duration) EndRoulette();
}

void ShopPayment::Tick() {
  const float duration = shopPurchaseData->duration;
  // The step that reaches the duration belongs to EndRoulette, so no click plays with the success
  // sound.
  if (elapsed >= duration) return;
  SoundManager::PlayFX("SOUND_CLICK");
  HapticHelper::LightImpact();
  interval = shopPurchaseData->tickRateCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
  // No new highlight when the time left is no longer than the interval. At 1.4 s of 1.6 the
  // default interval is about 0.27, so the tick only clicks.
  if (duration - elapsed > interval && currentPage) currentPage->HighlightTile(nullptr);
}

// Also reached without a roulette having run, when the data is missing or its duration is zero.
void ShopPayment::EndRoulette() {
  rolling = false;
  SoundManager::PlayFX("SOUND_SUCCESS");
  HapticHelper::MediumImpact();
  UnlockNow();
  Shop::ChangeShopInteractivity(true);
}

// The flag is ignored, so coming back is handled like leaving; outside a roulette neither does
// anything.
void ShopPayment::WhenPaused(bool) {
  // Leaving the game mid-roulette completes the purchase rather than losing it.
  if (rolling) EndRoulette();
}

// The order matters: the unlock changes the amounts, Count reads them, and Refresh then shows the
// price of the following item.
void ShopPayment::UnlockNow() {
  if (!currentPage) return;
  Shop::UnlockPreSelectedItem(currentPage->Page()->identifier, true);
  currentPage->HighlightCurrentItem();
  Count();
  Refresh();
}

}  // namespace zeppit
