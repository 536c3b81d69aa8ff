// The shop as the player has it: the catalogue joined with the item lists and the saves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "meta/shop/data_reader.h"
#include "meta/shop/item.h"

namespace zeppit {

/// Where an item sits in the catalogue.
struct ItemInfo {
  ItemPtr item;
  CategoryPtr category;
  PagePtr page;
  int categoryIndex = -1;
  int pageId = 0;  ///< The key of the item's list.
};

/// The item that a page's next purchase unlocks; none once the page is all owned.
struct PreSelectedItem {
  PagePtr page;
  ItemPtr item;
};

/// Keeps the shop's saves: it lives for the run, and writes them whenever the game is left or comes back.
class ShopSaver : public Component {
 private:
  void WhenCreated() override;
  void WhenPaused(bool paused) override;
  void WhenQuitting() override;
};

class ShopRuntimeData {
 public:
  static constexpr const char* ItemFileName = "ITEM_SAVE";
  static constexpr const char* PreSelectedItemFileName = "PRESELECTED_ITEM_SAVE";
  /// Preferences that go to the disk in the same write as the wallet: a copy of the item file, and the record of an
  /// item paid for whose unlock is still to come. Read in place of the file, they keep coins and items in step
  /// whenever the game is killed.
  static constexpr const char* ItemCopyKey = "RaveloShopItemSave";
  static constexpr const char* PaidItemKey = "RaveloShopPaidItem";

  /// Reads the saves, and makes the saver.
  ShopRuntimeData(const ShopStructure& structure, const ConfigLinks& links);
  /// From ready items, reading nothing.
  ShopRuntimeData(const ShopStructure& structure, ItemLinks links);

  /// False when a file could not be written.
  bool SaveProgression() const;
  /// Puts the copy of the items beside the wallet, for the next write of the preferences. A paid item that has been
  /// unlocked since is no longer owed.
  void KeepWithWallet() const;
  /// Notes that the next unlock of this item is paid for: a start that finds it still owed unlocks it.
  static void RememberPaid(const Item& item);
  /// Chooses afresh what the page's next purchase unlocks.
  ItemPtr PreSelectItem(const PagePtr& page) const;
  /// Renews the choice of the page that offered this item.
  void UpdatePreSelectedItem(const ItemPtr& item);

  const std::vector<CategoryPtr>& categories() const { return categories_; }
  const std::vector<ItemPtr>& GetItems(int linkKey) const;
  std::vector<ItemPtr> GetLockedItems() const;
  std::vector<ItemPtr> GetLockedItems(int linkKey) const;
  std::vector<ItemPtr> GetUnlockedItems() const;
  std::vector<ItemPtr> GetUnlockedItems(int categoryIndex) const;
  std::vector<ItemPtr> GetUnlockedItems(const PagePtr& page) const;
  /// None when no locked item qualifies.
  ItemPtr GetRandomLockedItem(const ItemCondition& condition) const;
  std::optional<std::vector<ItemPtr>> GetDistinctLockedItems(int categoryIndex, int amount) const;
  ItemPtr GetPreSelectedItem(int pageId) const;
  /// Also clears the flag of any other item of that category that claims to be in use.
  ItemPtr GetSelectedItem(int categoryIndex) const;
  std::map<CategoryPtr, ItemPtr> GetUsedItems() const;
  int GetCategoryIndex(const ItemPtr& item) const;
  int GetCategoryIndex(const CategoryPtr& category) const;
  CategoryPtr GetCategory(const ItemPtr& item) const;
  PagePtr GetPage(const ItemPtr& item) const;
  int GetPageId(const ItemCondition& condition) const;

  const std::vector<ItemInfo>& itemInfos() const { return itemInfos_; }
  const std::vector<PreSelectedItem>& preSelectedItems() const { return _preSelectedItems; }

 private:
  void LoadItems(const ConfigLinks& links);
  /// Unlocks an item that was paid for before the game stopped, and puts it in use as the purchase would have.
  void SettlePaidItem();
  std::vector<ItemProgress> Progress() const;
  void Initialize(const ShopStructure& structure);
  void RemoveDisabledItems();
  void BuildIndex();
  void ChooseItemsInUse();
  void PreSelectItems();
  std::vector<PreSelectedItem> LoadPreSelectedItems() const;
  const ItemInfo* InfoOf(const ItemPtr& item) const;
  /// The item in use of each category, by index.
  std::map<int, ItemPtr> ItemsInUse() const;
  std::vector<ItemPtr> Filtered(const std::function<bool(const ItemInfo&)>& keep) const;

  std::vector<CategoryPtr> categories_;
  ItemLinks _links;
  std::vector<PreSelectedItem> _preSelectedItems;
  std::vector<ItemInfo> itemInfos_;
};

}  // namespace zeppit
