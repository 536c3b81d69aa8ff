#include "meta/shop/shop.h"

#include "meta/shop/shop_runtime_data.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

/// Never destroyed: a game kept in a static until the program ends quits after the statics made since it started are
/// gone, and the shop is still saved then.
std::unique_ptr<ShopRuntimeData>& runtime() {
  static auto* const data = new std::unique_ptr<ShopRuntimeData>();
  return *data;
}

}  // namespace

void Shop::Initialize(const ShopStructure& structure, const ConfigLinks& links) {
  runtime() = std::make_unique<ShopRuntimeData>(structure, links);
  isInit = true;
  CalculateNextSkinPrice();
}

void Shop::Initialize(const ShopStructure& structure, ItemLinks links) {
  runtime() = std::make_unique<ShopRuntimeData>(structure, std::move(links));
  isInit = true;
}

bool Shop::IsInit() { return isInit; }

ShopRuntimeData& Shop::shopRuntimeData() {
  if (!runtime()) {
    throw std::logic_error(
        "The Shop hasn't been initialized yet. Please initialize it before trying to access its data.");
  }
  return *runtime();
}

void Shop::SaveProgression() {
  // The wallet and the copy of the items go down in one write, the files after them: a kill in between leaves files
  // a step behind, which the copy makes good at the next start.
  const ShopRuntimeData& data = shopRuntimeData();
  data.KeepWithWallet();
  Preferences::Save();
  data.SaveProgression();
}

void Shop::NotifyCategoryChanged(const CategoryPtr& category, int pageIndex) {
  ItemPtr inUse;
  if (category) inUse = GetSelectedItem(GetCategoryIndex(category));
  categoryChanged.Raise(category, pageIndex);
  if (inUse) SelectItem(inUse);
}

double Shop::GetCurrencyAmount(PaymentType type) { return askForCurrency ? askForCurrency(type) : -1.0; }

void Shop::RememberOffered(const PagePtr& page) {
  if (const ItemPtr offered = GetPreSelectedItem(page->identifier); offered && !offered->IsMaxedOut()) {
    ShopRuntimeData::RememberPaid(*offered);
  }
}

void Shop::Pay(const PagePtr& page, double price) {
  if (!askToPay || !askToPay(page->payment.paymentType, price)) return;
  // The coins are gone from the wallet now, the item comes after the roulette: until then the item is owed, and a
  // save of the wallet in between carries the debt with it.
  RememberOffered(page);
  paymentSucceeded.Raise(page);
}

void Shop::Reward(const PagePtr& page, double amount) {
  if (!askToReward || !askToReward(page->reward.rewardType, amount)) return;
  // A video watched for an item is owed like coins paid for one.
  if (page->reward.rewardType == RewardType::Item) RememberOffered(page);
  rewardSucceeded.Raise(page);
}

void Shop::LaunchRewardAnimation(Transform* source, double amount, RewardType type) {
  askForRewardAnimation.Raise(Ref<Transform>(source), amount, type);
}

void Shop::CalculateNextSkinPrice() {
  const CategoryPtr colors = GetCategory(kColors);
  const std::vector<ItemPtr>& items = GetItems(kColors);
  const auto owned = std::ranges::count_if(items, [](const ItemPtr& i) { return i->Amount() > 0 && i->IsMaxedOut(); });
  nextSkinPrice = 0;
  if (!colors->pages.empty() && static_cast<size_t>(owned) < items.size()) {
    nextSkinPrice = TruncateToInt(colors->pages.front()->GetPaymentValue(static_cast<double>(owned)));
  }
  onNextSkinPriceChanged.Raise();
}

void Shop::UnlockItem(ItemPtr item, bool autoSelect, bool updatePreSelectedItem) {
  item->setAmount(item->Amount() + 1);
  itemUnlocked.Raise(item);
  CalculateNextSkinPrice();
  if (updatePreSelectedItem) shopRuntimeData().UpdatePreSelectedItem(item);
  // Selecting saves too.
  autoSelect ? SelectItem(item) : SaveProgression();
}

void Shop::UnlockPreSelectedItem(int pageId, bool autoSelect) {
  if (ItemPtr item = GetPreSelectedItem(pageId)) UnlockItem(std::move(item), autoSelect, true);
}

void Shop::SelectItem(ItemPtr item) {
  if (ItemPtr previous = GetSelectedItem(GetCategoryIndex(item))) previous->setIsUsed(false);
  item->setIsUsed(true);
  selectionChanged.Raise(item);
  SaveProgression();
}

void Shop::UnlockAllItems() {
  for (const ItemPtr& item : GetLockedItems()) {
    item->setAmount(item->MaxAmount());
    item->setIsUsed(false);
    itemUnlocked.Raise(item);
  }
  SaveProgression();
}

void Shop::LockAllItems() {
  for (const ItemPtr& item : GetUnlockedItems()) {
    item->setAmount(item->BaseAmount());
    item->setIsUsed(item->BaseAmount() > 0);
  }
  SaveProgression();
}

const std::vector<ItemPtr>& Shop::GetItems(int pageId) { return shopRuntimeData().GetItems(pageId); }
const std::vector<CategoryPtr>& Shop::GetCategories() { return shopRuntimeData().categories(); }
CategoryPtr Shop::GetCategory(int categoryIndex) {
  return shopRuntimeData().categories().at(static_cast<size_t>(categoryIndex));
}
CategoryPtr Shop::GetCategory(const ItemPtr& item) { return shopRuntimeData().GetCategory(item); }
int Shop::GetCategoryIndex(const CategoryPtr& category) { return shopRuntimeData().GetCategoryIndex(category); }
int Shop::GetCategoryIndex(const ItemPtr& item) { return shopRuntimeData().GetCategoryIndex(item); }
ItemPtr Shop::GetSelectedItem(int categoryIndex) { return shopRuntimeData().GetSelectedItem(categoryIndex); }
ItemPtr Shop::GetPreSelectedItem(int pageId) { return shopRuntimeData().GetPreSelectedItem(pageId); }
PagePtr Shop::GetPage(const ItemPtr& item) { return shopRuntimeData().GetPage(item); }
std::vector<ItemPtr> Shop::GetLockedItems() { return shopRuntimeData().GetLockedItems(); }
std::vector<ItemPtr> Shop::GetLockedItems(int pageId) { return shopRuntimeData().GetLockedItems(pageId); }
std::vector<ItemPtr> Shop::GetUnlockedItems() { return shopRuntimeData().GetUnlockedItems(); }
std::vector<ItemPtr> Shop::GetUnlockedItems(int categoryIndex) {
  return shopRuntimeData().GetUnlockedItems(categoryIndex);
}
std::vector<ItemPtr> Shop::GetUnlockedItems(const PagePtr& page) { return shopRuntimeData().GetUnlockedItems(page); }
ItemPtr Shop::GetRandomLockedItem(const ItemCondition& condition) {
  return shopRuntimeData().GetRandomLockedItem(condition);
}
std::optional<std::vector<ItemPtr>> Shop::GetDistinctLockedItems(int categoryIndex, int amount) {
  return shopRuntimeData().GetDistinctLockedItems(categoryIndex, amount);
}

}  // namespace zeppit
