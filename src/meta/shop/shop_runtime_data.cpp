/*
 * Joins the catalogue with the item lists and the saved progress, and answers the shop's questions
 * about them. Construction loads the items into _links, prunes what is disabled, and builds
 * itemInfos_, the flat index that most queries filter. It then chooses the items in use and the
 * next unlock of each page, and last unlocks an item that was paid for but not delivered. Items
 * are shared pointers, so a change made through one list shows in the others. Progress is written
 * both to a file and to a copy in the preferences, which is preferred on loading.
 */
#include "meta/shop/shop_runtime_data.h"

#include <algorithm>
#include <set>

#include "meta/shop/shop.h"
#include "platform/math/random.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

// An empty list gives null and draws nothing.
ItemPtr PickAny(const std::vector<ItemPtr>& items) { return items.empty() ? nullptr : Random::Shared().Pick(items); }

/// The copy kept with the wallet matches the coins; the file may be a step behind it after a kill, or after a failed
/// write of the preferences a step ahead of them.
std::vector<ItemProgress> SavedProgress() {
  // The file is read only when the copy does not parse as a list of progress records.
  const std::string copy = Preferences::GetString(ShopRuntimeData::ItemCopyKey);
  if (DataReader::IsListOf<ItemProgress>(copy)) return DataReader::FromJson<ItemProgress>(copy);
  return DataReader::ReadJsonListFromFile<ItemProgress>(ShopRuntimeData::ItemFileName);
}

// Empty when there is no readable record, which callers take as nothing owed.
std::optional<ItemProgress> PaidItem() {
  return platform::FromJson<ItemProgress>(Preferences::GetString(ShopRuntimeData::PaidItemKey));
}

PagePtr PageOf(const Category& category, int identifier) {
  const auto found =
      std::ranges::find_if(category.pages, [&](const PagePtr& p) { return p->identifier == identifier; });
  return found == category.pages.end() ? nullptr : *found;
}

}  // namespace

REGISTER_TYPE(ShopSaver);

// The saver has to outlive the scene it was created in, or later pauses would not be saved.
void ShopSaver::WhenCreated() { KeepAlive(this); }

// The flag is ignored, so progress is saved both on leaving and on coming back.
void ShopSaver::WhenPaused(bool) {
  if (Shop::IsInit()) Shop::SaveProgression();
}

void ShopSaver::WhenQuitting() {
  if (Shop::IsInit()) Shop::SaveProgression();
}

// Each step feeds the next: LoadItems fills _links, Initialize indexes them, and SettlePaidItem
// searches that index and renews a preselection, so it must come last.
ShopRuntimeData::ShopRuntimeData(const ShopStructure& structure, const ConfigLinks& links) {
  SceneObject::Create("ShopSaver")->AddComponent<ShopSaver>();
  LoadItems(links);
  Initialize(structure);
  SettlePaidItem();
}

// The items arrive with their progress inside, so no saver is made and no owed item is settled.
ShopRuntimeData::ShopRuntimeData(const ShopStructure& structure, ItemLinks links) : _links(std::move(links)) {
  Initialize(structure);
}

// Gives each configuration its saved record, or a new one starting at baseValue and not in use.
void ShopRuntimeData::LoadItems(const ConfigLinks& links) {
  std::vector<ItemProgress> saved = SavedProgress();
  // Holds positions and not iterators, because the push_back below may move the records. For ids
  // 7, 9, 7 the positions are 0, 1, 0, and the second 7 is refused.
  std::set<size_t> taken;
  for (const auto& [key, configs] : links) {
    std::vector<ItemPtr>& list = _links.emplace_back(key, std::vector<ItemPtr>{}).second;
    for (const std::shared_ptr<ItemConfig>& config : configs) {
      auto record = std::ranges::find_if(saved, [&](const ItemProgress& p) { return p.configId == config->id; });
      if (record == saved.end()) {
        saved.push_back({config->id, config->baseValue, false});
        // The push_back invalidated the iterator from the search, so it is taken again.
        record = saved.end() - 1;
      }
      // Two configurations with one id would share a record, so the second is left out.
      if (!taken.insert(static_cast<size_t>(record - saved.begin())).second) continue;
      list.push_back(std::make_shared<Item>(Item{config, *record}));
    }
  }
}

// Works on copies of the categories, since pages are erased from them. The order is fixed: the
// index must not see pruned items, and both choices are made from the index.
void ShopRuntimeData::Initialize(const ShopStructure& structure) {
  categories_.clear();
  for (const Category& category : structure.categories) categories_.push_back(category.Copy());
  RemoveDisabledItems();
  BuildIndex();
  ChooseItemsInUse();
  PreSelectItems();
}

// The three passes depend on each other. If both items of page 3 are disabled, its list becomes
// empty, the empty list is dropped, and page 3 then has no key left and is erased.
void ShopRuntimeData::RemoveDisabledItems() {
  for (auto& [key, items] : _links) std::erase_if(items, [](const ItemPtr& item) { return !item->Enable(); });
  std::erase_if(_links, [](const auto& link) { return link.second.empty(); });
  const auto isKey = [&](int identifier) {
    return std::ranges::any_of(_links, [&](const auto& link) { return link.first == identifier; });
  };
  for (const CategoryPtr& category : categories_) {
    std::erase_if(category->pages, [&](const PagePtr& page) { return !isKey(page->identifier); });
  }
}

// Gives each item to the first category that has its page. Items whose page is in no category stay
// in _links but are not indexed.
void ShopRuntimeData::BuildIndex() {
  std::vector<ItemInfo> entries;
  for (const auto& [key, items] : _links) {
    for (const ItemPtr& item : items) entries.push_back({.item = item, .pageId = key});
  }
  itemInfos_.clear();
  for (size_t c = 0; c < categories_.size(); ++c) {
    // Walks backwards so that an erase does not shift entries still to be visited. Within a
    // category the index therefore runs in reverse: items A, B, C are stored as C, B, A, and
    // "first in the index" means the last listed.
    for (size_t i = entries.size(); i-- > 0;) {
      const PagePtr page = PageOf(*categories_[c], entries[i].pageId);
      if (!page) continue;
      ItemInfo info = entries[i];
      info.category = categories_[c];
      info.page = page;
      info.categoryIndex = static_cast<int>(c);
      itemInfos_.push_back(info);
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// A category that already has an item in use is left alone. Otherwise its first owned item in the
// index is put in use, and if none is owned the category stays without one.
void ShopRuntimeData::ChooseItemsInUse() {
  for (size_t c = 0; c < categories_.size(); ++c) {
    const auto ofCategory = [&](const ItemInfo& info) { return info.categoryIndex == static_cast<int>(c); };
    auto entries = itemInfos_ | std::views::filter(ofCategory);
    if (std::ranges::any_of(entries, [](const ItemInfo& info) { return info.item->IsUsed(); })) continue;
    const auto owned = std::ranges::find_if(entries, [](const ItemInfo& info) { return info.item->IsMaxedOut(); });
    if (owned != entries.end()) (*owned).item->setIsUsed(true);
  }
}

// Saved choices are used when they can be matched; otherwise each list with an indexed item gets a
// new choice.
void ShopRuntimeData::PreSelectItems() {
  _preSelectedItems = LoadPreSelectedItems();
  if (!_preSelectedItems.empty()) return;
  for (const auto& [key, items] : _links) {
    const auto first = std::ranges::find_if(itemInfos_, [&](const ItemInfo& info) { return info.pageId == key; });
    if (first != itemInfos_.end()) _preSelectedItems.push_back({first->page, PreSelectItem(first->page)});
  }
}

std::vector<PreSelectedItem> ShopRuntimeData::LoadPreSelectedItems() const {
  const auto records = DataReader::ReadJsonListFromFile<PreSelectedItemData>(PreSelectedItemFileName);
  // The number of records must equal the number of lists. With 5 records and 6 lists all are
  // dropped, and PreSelectItems starts over.
  if (records.empty() || records.size() != _links.size()) return {};
  std::vector<PreSelectedItem> chosen;
  for (const PreSelectedItemData& record : records) {
    const ItemInfo* first = nullptr;
    const ItemInfo* same = nullptr;
    for (const ItemInfo& info : itemInfos_) {
      if (info.pageId != record.pageId) continue;
      if (!first) first = &info;
      if (!same && info.item->Id() == record.itemId) same = &info;
    }
    // The page of this record is no longer in the index.
    if (!first) continue;
    // The saved item only finds the page: what the page offers is chosen afresh.
    const PagePtr page = (same ? same : first)->page;
    chosen.push_back({page, PreSelectItem(page)});
  }
  return chosen;
}

// The file and the wallet copy are both made from this list, so they hold the same records in the
// same order.
std::vector<ItemProgress> ShopRuntimeData::Progress() const {
  std::vector<ItemProgress> progress;
  for (const auto& [key, items] : _links) {
    for (const ItemPtr& item : items) progress.push_back(item->progress);
  }
  return progress;
}

// Stores the amount to reach, not a step to add, so settling cannot count twice: an item at 0 is
// recorded as owed 1, and one already at 1 is then left alone. There is a single key, so a second
// call replaces the first record.
void ShopRuntimeData::RememberPaid(const Item& item) {
  ItemProgress owed = item.progress;
  owed.currentValue += 1;
  owed.isUsed = true;
  Preferences::SetString(PaidItemKey, platform::ToJson(owed));
}

void ShopRuntimeData::SettlePaidItem() {
  const std::optional<ItemProgress> owed = PaidItem();
  if (!owed) return;
  for (const ItemInfo& info : itemInfos_) {
    const ItemPtr& item = info.item;
    // Skips other items, and the paid one if its unlock had already been saved.
    if (item->Id() != owed->configId || item->Amount() >= owed->currentValue) continue;
    item->setAmount(owed->currentValue);
    if (item->IsMaxedOut()) {
      // The old item is released before the new one is flagged. With both flagged, ItemsInUse
      // would keep whichever comes first in the index, which could be the old one.
      if (const ItemPtr previous = GetSelectedItem(info.categoryIndex)) previous->setIsUsed(false);
      item->setIsUsed(true);
    }
    // Must follow setAmount, because the new choice leaves out items that are maxed out.
    UpdatePreSelectedItem(item);
    Log::Warning("The shop unlocked {}, which was paid for before the game stopped.", item->Name());
  }
  // The amount has now caught up with the payment, so this call also removes the paid record.
  KeepWithWallet();
}

void ShopRuntimeData::KeepWithWallet() const {
  const std::string copy = DataReader::ToJson(Progress(), "itemProgresses", false);
  // Written only when the content differs, so repeated calls without progress leave the preference
  // alone.
  if (Preferences::GetString(ItemCopyKey) != copy) Preferences::SetString(ItemCopyKey, copy);
  if (const std::optional<ItemProgress> owed = PaidItem()) {
    const auto paid =
        std::ranges::find_if(itemInfos_, [&](const ItemInfo& info) { return info.item->Id() == owed->configId; });
    // Owed until the item has come as far as the payment took it, or has left the shop.
    if (paid == itemInfos_.end() || paid->item->Amount() >= owed->currentValue) Preferences::DeleteKey(PaidItemKey);
  }
}

bool ShopRuntimeData::SaveProgression() const {
  const std::vector<ItemProgress> progress = Progress();
  std::vector<PreSelectedItemData> preselections;
  for (const PreSelectedItem& chosen : _preSelectedItems) {
    // A fully owned page has no item and gets no record. The count then falls short of the lists,
    // and the next start chooses for all pages again.
    if (chosen.page && chosen.item) preselections.push_back({chosen.page->identifier, chosen.item->Id()});
  }
  // Both writes run before the results are combined, so a failed item file does not keep the
  // preselections from being written.
  const bool items = DataReader::WriteJsonListToFile(progress, "itemProgresses", ItemFileName);
  const bool chosen =
      DataReader::WriteJsonListToFile(preselections, "preSelectedItemDataList", PreSelectedItemFileName);
  return items && chosen;
}

// Draws among the locked items, or takes the first in list order when the page does not unlock
// randomly. Null when all are owned. The choice is returned, not stored.
ItemPtr ShopRuntimeData::PreSelectItem(const PagePtr& page) const {
  const auto link = std::ranges::find_if(_links, [&](const auto& l) { return l.first == page->identifier; });
  if (link == _links.end()) return nullptr;
  std::vector<ItemPtr> locked;
  std::ranges::copy_if(link->second, std::back_inserter(locked),
                       [](const ItemPtr& item) { return !item->IsMaxedOut(); });
  if (page->unlockRandomly) return PickAny(locked);
  return locked.empty() ? nullptr : locked.front();
}

// Call it after the item's amount has changed, or the same item may be chosen again. Does nothing
// when no page offers the item.
void ShopRuntimeData::UpdatePreSelectedItem(const ItemPtr& item) {
  const auto found = std::ranges::find_if(_preSelectedItems, [&](const PreSelectedItem& p) { return p.item == item; });
  if (found != _preSelectedItems.end()) found->item = PreSelectItem(found->page);
}

// Throws on an unknown key instead of returning an empty list. The reference points into _links.
const std::vector<ItemPtr>& ShopRuntimeData::GetItems(int linkKey) const {
  const auto link = std::ranges::find_if(_links, [&](const auto& l) { return l.first == linkKey; });
  if (link == _links.end()) throw std::out_of_range(fmt::format("The shop has no list of items {}.", linkKey));
  return link->second;
}

// Results come in index order, and items that were not indexed are missing from them.
std::vector<ItemPtr> ShopRuntimeData::Filtered(const std::function<bool(const ItemInfo&)>& keep) const {
  std::vector<ItemPtr> items;
  for (const ItemInfo& info : itemInfos_) {
    if (keep(info)) items.push_back(info.item);
  }
  return items;
}

std::vector<ItemPtr> ShopRuntimeData::GetLockedItems() const {
  return Filtered([](const ItemInfo& info) { return !info.item->IsMaxedOut(); });
}

// The number is a list key, the same as a page identifier, whereas GetUnlockedItems below takes a
// category index.
std::vector<ItemPtr> ShopRuntimeData::GetLockedItems(int linkKey) const {
  return Filtered([&](const ItemInfo& info) { return info.pageId == linkKey && !info.item->IsMaxedOut(); });
}

std::vector<ItemPtr> ShopRuntimeData::GetUnlockedItems() const {
  return Filtered([](const ItemInfo& info) { return info.item->IsMaxedOut(); });
}

std::vector<ItemPtr> ShopRuntimeData::GetUnlockedItems(int categoryIndex) const {
  return Filtered([&](const ItemInfo& info) { return info.categoryIndex == categoryIndex && info.item->IsMaxedOut(); });
}

// Reads the page's list and not the index, so the items keep their listed order, and an unknown
// page throws as in GetItems.
std::vector<ItemPtr> ShopRuntimeData::GetUnlockedItems(const PagePtr& page) const {
  std::vector<ItemPtr> owned;
  std::ranges::copy_if(GetItems(page->identifier), std::back_inserter(owned),
                       [](const ItemPtr& item) { return item->IsMaxedOut(); });
  return owned;
}

// The condition is asked only about items that are still locked.
ItemPtr ShopRuntimeData::GetRandomLockedItem(const ItemCondition& condition) const {
  return PickAny(Filtered([&](const ItemInfo& info) { return !info.item->IsMaxedOut() && condition(*info.item); }));
}

// Draws without putting back: 3 out of 4 locked items come from pools of 4, 3 and 2. Asking for 5
// of them, or for a negative amount, gives nullopt, while 0 gives an empty list.
std::optional<std::vector<ItemPtr>> ShopRuntimeData::GetDistinctLockedItems(int categoryIndex, int amount) const {
  std::vector<ItemPtr> pool =
      Filtered([&](const ItemInfo& info) { return info.categoryIndex == categoryIndex && !info.item->IsMaxedOut(); });
  if (amount < 0 || pool.size() < static_cast<size_t>(amount)) return std::nullopt;
  std::vector<ItemPtr> drawn;
  for (int i = 0; i < amount; ++i) {
    const int at = Random::Shared().Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  return drawn;
}

// Null has two meanings here: the page has no preselection, or there is nothing left on it to
// unlock.
ItemPtr ShopRuntimeData::GetPreSelectedItem(int pageId) const {
  const auto found = std::ranges::find_if(
      _preSelectedItems, [&](const PreSelectedItem& p) { return p.page && p.page->identifier == pageId; });
  return found == _preSelectedItems.end() ? nullptr : found->item;
}

// Although const, it changes items: surplus claims lose their flag, so after a call at most one
// item per category is in use.
std::map<int, ItemPtr> ShopRuntimeData::ItemsInUse() const {
  std::map<int, ItemPtr> inUse;
  for (const ItemInfo& info : itemInfos_) {
    if (!info.item->IsUsed()) continue;
    // A save may claim two items of one category: the first in the index wins.
    if (!inUse.try_emplace(info.categoryIndex, info.item).second) info.item->setIsUsed(false);
  }
  return inUse;
}

ItemPtr ShopRuntimeData::GetSelectedItem(int categoryIndex) const {
  const std::map<int, ItemPtr> inUse = ItemsInUse();
  const auto found = inUse.find(categoryIndex);
  return found == inUse.end() ? nullptr : found->second;
}

// Categories with nothing in use have no entry.
std::map<CategoryPtr, ItemPtr> ShopRuntimeData::GetUsedItems() const {
  std::map<CategoryPtr, ItemPtr> used;
  for (const auto& [index, item] : ItemsInUse()) used.emplace(categories_[static_cast<size_t>(index)], item);
  return used;
}

// Matches the item object itself, not its id. The pointer leads into itemInfos_ and is valid only
// until BuildIndex runs again.
const ItemInfo* ShopRuntimeData::InfoOf(const ItemPtr& item) const {
  const auto found = std::ranges::find_if(itemInfos_, [&](const ItemInfo& info) { return info.item == item; });
  return found == itemInfos_.end() ? nullptr : &*found;
}

int ShopRuntimeData::GetCategoryIndex(const ItemPtr& item) const {
  const ItemInfo* info = InfoOf(item);
  return info ? info->categoryIndex : -1;
}

// Matches by name, because the categories held here are copies and a caller may hold another
// object for the same category. -1 when no name matches.
int ShopRuntimeData::GetCategoryIndex(const CategoryPtr& category) const {
  const auto found = std::ranges::find_if(categories_, [&](const CategoryPtr& c) { return c->name == category->name; });
  return found == categories_.end() ? -1 : static_cast<int>(found - categories_.begin());
}

CategoryPtr ShopRuntimeData::GetCategory(const ItemPtr& item) const {
  const ItemInfo* info = InfoOf(item);
  return info ? info->category : nullptr;
}

PagePtr ShopRuntimeData::GetPage(const ItemPtr& item) const {
  const ItemInfo* info = InfoOf(item);
  return info ? info->page : nullptr;
}

// Takes the first match in index order, and gives -1 when no item qualifies.
int ShopRuntimeData::GetPageId(const ItemCondition& condition) const {
  const auto found = std::ranges::find_if(itemInfos_, [&](const ItemInfo& info) { return condition(*info.item); });
  return found == itemInfos_.end() ? -1 : found->pageId;
}

}  // namespace zeppit
