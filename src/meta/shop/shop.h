#pragma once

#include "meta/shop/item.h"

namespace zeppit {

class ShopRuntimeData;

/// The way into the shop, for the game and for the shop's own screens. It knows nothing of coins: `ShopManager` does
/// the paying. Whatever needs the items throws until `Initialize` has run.
class Shop {
 public:
  /// The index of each category, which is also the key of its list and the identifier of its page.
  static constexpr int kShapes = 0;
  static constexpr int kColors = 1;

  /// Reads the saves.
  static void Initialize(const ShopStructure& structure, const ConfigLinks& links);
  /// From ready items: no saved item is read, no saver made and no price worked out.
  static void Initialize(const ShopStructure& structure, ItemLinks links);
  static bool IsInit();
  static ShopRuntimeData& shopRuntimeData();
  /// Writes the wallet with a copy of the items, then the item files. Every unlock and selection does so too.
  static void SaveProgression();

  static void Show(const CategoryPtr& category) { askToShow.Raise(category); }
  static void Hide() { askToHide.Raise(); }
  static void ChangeShopInteractivity(bool interactable) { askForInteractivityUpdate.Raise(interactable); }
  /// Also selects the category's item again, so that its tile lights up. The category is none when the screen hides.
  static void NotifyCategoryChanged(const CategoryPtr& category, int pageIndex);
  static void NotifyPageChanged(const PagePtr& page, const CategoryPtr& category) { pageChanged.Raise(page, category); }

  /// −1 without a host.
  static double GetCurrencyAmount(PaymentType type);
  static void Pay(const PagePtr& page, double price);
  static void Reward(const PagePtr& page, double amount);
  static void LaunchRewardAnimation(Transform* source, double amount, RewardType type);
  /// The price of the next colour; 0 once all are owned.
  static int NextSkinPrice() { return nextSkinPrice; }
  static void CalculateNextSkinPrice();

  /// Adds 1 to its amount.
  static void UnlockItem(ItemPtr item, bool autoSelect, bool updatePreSelectedItem);
  static void UnlockPreSelectedItem(int pageId, bool autoSelect);
  static void SelectItem(ItemPtr item);
  /// Renews neither the next price nor the preselections.
  static void UnlockAllItems();
  /// Raises no event.
  static void LockAllItems();

  /// In the order of the list.
  static const std::vector<ItemPtr>& GetItems(int pageId);
  static const std::vector<CategoryPtr>& GetCategories();
  static CategoryPtr GetCategory(int categoryIndex);
  static CategoryPtr GetCategory(const ItemPtr& item);
  static int GetCategoryIndex(const CategoryPtr& category);
  static int GetCategoryIndex(const ItemPtr& item);
  static ItemPtr GetSelectedItem(int categoryIndex);
  /// What the next purchase on that page unlocks.
  static ItemPtr GetPreSelectedItem(int pageId);
  static PagePtr GetPage(const ItemPtr& item);
  /// These come last listed first.
  static std::vector<ItemPtr> GetLockedItems();
  static std::vector<ItemPtr> GetLockedItems(int pageId);
  static std::vector<ItemPtr> GetAllLockedItems(int pageId) { return GetLockedItems(pageId); }
  static std::vector<ItemPtr> GetUnlockedItems();
  static std::vector<ItemPtr> GetUnlockedItems(int categoryIndex);
  /// In the order of the list.
  static std::vector<ItemPtr> GetUnlockedItems(const PagePtr& page);
  static ItemPtr GetRandomLockedItem(const ItemCondition& condition);
  /// None when fewer are locked.
  static std::optional<std::vector<ItemPtr>> GetDistinctLockedItems(int categoryIndex, int amount);

  static inline Signal<ItemPtr> itemUnlocked;
  static inline Signal<ItemPtr> selectionChanged;
  static inline Signal<PagePtr, CategoryPtr> pageChanged;
  static inline Signal<CategoryPtr, int> categoryChanged;
  static inline Signal<CategoryPtr> askToShow;
  static inline Signal<> askToHide;
  static inline Signal<bool> askForInteractivityUpdate;
  static inline Signal<PagePtr> paymentSucceeded;
  static inline Signal<PagePtr> rewardSucceeded;
  static inline Signal<Ref<Transform>, double, RewardType> askForRewardAnimation;
  static inline Signal<> onNextSkinPriceChanged;

  /// The host's three functions.
  static inline std::function<bool(PaymentType, double price)> askToPay;
  static inline std::function<bool(RewardType, double amount)> askToReward;
  static inline std::function<double(PaymentType)> askForCurrency;

 private:
  /// Until the page's roulette ends, the item it offers is owed: see `ShopRuntimeData::PaidItemKey`.
  static void RememberOffered(const PagePtr& page);

  static inline bool isInit = false;
  static inline int nextSkinPrice = 0;
};

}  // namespace zeppit
