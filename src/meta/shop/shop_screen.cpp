/*
 * Runs the shop screen on top of Shop's data and events. Once Shop is initialised, the root builds
 * a tree of category, page and tile views and keeps it, and opening or closing only changes what
 * is visible. Taps and swipes are handed to Shop as requests or notifications, while the views,
 * tabs, dots and title listen to Shop's events rather than to each other. Building may come later
 * than subscribing, so the show and hide handlers first retry Start. Beside the tree stand an
 * unlock popup, a square-cell grid sizer and a handler that reveals the shop button.
 */
#include "meta/shop/shop_screen.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "meta/shop/shop.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_payment.h"
#include "platform/animation/animate.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/paged_view.h"
#include "platform/canvas/toggle.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

// Feedback shared by the close button, the tabs and the tiles, so that a tap feels the same on
// each.
void Click() {
  SoundManager::PlayFX("SOUND_CLICK");
  HapticHelper::LightImpact();
}

}  // namespace

REGISTER_TYPE(ShopVisualData);
REGISTER_TYPE(ItemVisualData);
REGISTER_TYPE(ShopVisual);
REGISTER_TYPE(CategoryVisual);
REGISTER_TYPE(PageVisual);
REGISTER_TYPE(ItemVisual);
REGISTER_TYPE(ShopDots);
REGISTER_TYPE(CategoryButton);
REGISTER_TYPE(ShopCategoryButtons);
REGISTER_TYPE(ShopTitle);
REGISTER_TYPE(ShopAutoDisplay);
REGISTER_TYPE(DynamicGridLayoutGroupCanvas);
REGISTER_TYPE(ItemViewer);
REGISTER_TYPE(ButtonMetasVisibilityHandler);

void ShopVisualData::Describe(Type<ShopVisualData>& type) {
  type.Field("displayShadowIcon", &ShopVisualData::displayShadowIcon)
      .Field("categoryTemplate", &ShopVisualData::categoryTemplate);
}

void ItemVisualData::Describe(Type<ItemVisualData>& type) {
  type.Field("defaultSprite", &ItemVisualData::defaultSprite)
      .Field("backgroundColor", &ItemVisualData::backgroundColor)
      .Field("shadowColor", &ItemVisualData::shadowColor)
      .Field("outlineColor", &ItemVisualData::outlineColor)
      .Field("silhouetteColor", &ItemVisualData::silhouetteColor);
}

// The screen.

void ShopVisual::Describe(Type<ShopVisual>& type) {
  type.Field("scrollRect", &ShopVisual::scrollRect)
      .Field("shopPayment", &ShopVisual::shopPayment)
      .Field("shopPreview", &ShopVisual::shopPreview)
      .Field("shopBackground", &ShopVisual::shopBackground)
      .Field("categoryContainer", &ShopVisual::categoryContainer)
      .Field("categoryOutlineRounded", &ShopVisual::categoryOutlineRounded)
      .Field("shopVisualData", &ShopVisual::shopVisualData)
      .Field("useInSagaMode", &ShopVisual::useInSagaMode)
      .Field("onShown", &ShopVisual::onShown)
      .Field("onHidden", &ShopVisual::onHidden);
  type.Operation("Hide", &ShopVisual::Hide).Operation("ShowCategory", &ShopVisual::ShowCategory);
}

void ShopVisual::WhenCreated() {
  // Two screens would both answer one payment and unlock two items for it, so the first one made is the only one.
  if ((Flags::SAGA_MAP() && !useInSagaMode) || (screen && screen != this)) return Destroy(object());
  // Claimed at creation, so a second screen finds it taken. With the saga map flag on, only a
  // screen marked useInSagaMode gets this far.
  screen = this;
  KeepAlive(this);
}

Routine ShopVisual::BeforeFirstFrame() {
  Start();
  co_return;
}

// Can be called repeatedly, because two flags split the work. The first call subscribes even if
// Shop is not ready, so that a later request can reach the screen. The first call that finds Shop
// initialised builds the views, and after that the method does nothing.
void ShopVisual::Start() {
  if (!isSubscribed) {
    isSubscribed = true;
    Shop::categoryChanged.Subscribe(this, &ShopVisual::OnCategoryChanged);
    Shop::askToShow.Subscribe(this, &ShopVisual::OnAskToShow);
    Shop::askToHide.Subscribe(this, &ShopVisual::OnAskToHide);
    Shop::askForInteractivityUpdate.Subscribe(this, &ShopVisual::OnInteractivityUpdate);
  }
  if (!Shop::IsInit() || isInit) return;
  isInit = true;
  BuildUI();
  // visible_ starts out true, so this really hides the new screen. It raises no onHidden, since
  // that is left to OnAskToHide.
  SetVisible(false);
}

// Fills the categories list, then hands it to the tabs and the payment part. Both need the
// finished list, so they come after the loop.
void ShopVisual::BuildUI() {
  if (scrollRect) scrollRect->onPageChanged.Subscribe(this, &ShopVisual::OnPageChanged);
  Transform* parent = categoryContainer ? categoryContainer.get() : transform();
  for (const CategoryPtr& category : Shop::GetCategories()) {
    const Ref<CategoryVisual> view = Instantiate(shopVisualData->categoryTemplate.get(), parent);
    // Init builds the pages and tiles too, so the whole tree exists once this loop ends.
    view->Init(category, shopVisualData->displayShadowIcon);
    categories.push_back(view);
  }
  canvasGroup = GetComponent<CanvasGroup>();
  shopCamera = GetInChildren<Camera>(Inactive::Include);
  for (const Ref<ShopCategoryButtons>& buttons : FindComponents<ShopCategoryButtons>(Inactive::Include)) {
    buttons->Init(categories);
  }
  if (shopPayment) shopPayment->Init(categories);
}

// The root object stays active. Alpha 0 makes the canvas group invisible, and the two other
// settings stop it from reacting to or blocking touches meant for what lies behind it.
void ShopVisual::SetVisible(bool visible) {
  visible_ = visible;
  if (shopPreview) shopPreview->SetActive(visible);
  if (shopBackground) shopBackground->SetActive(visible);
  if (canvasGroup) {
    canvasGroup->setAlpha(visible ? 1.0f : 0.0f);
    canvasGroup->setInteractable(visible);
    canvasGroup->setBlocksTouches(visible);
  }
  if (shopCamera) shopCamera->setEnabled(visible);
}

// Gives null when there are no categories, as index 0 is then already out of range. The index
// cannot be negative, because it is only ever set from a position found in the list.
CategoryVisual* ShopVisual::CurrentCategory() const {
  return currentCategoryIndex < static_cast<int>(categories.size()) ? categories[currentCategoryIndex].get() : nullptr;
}

// Runs the handler directly instead of going through Shop::Show, as ShowCategory does.
void ShopVisual::Show(const CategoryPtr& category) { OnAskToShow(category); }

void ShopVisual::ShowCategory(int categoryIndex) {
  if (Shop::IsInit()) Shop::Show(Shop::GetCategory(categoryIndex));
}

// Opens the screen, or switches category if it is already open. A null category, or one without a
// view, leaves the index alone, so the screen comes back on the category it last showed.
void ShopVisual::OnAskToShow(const CategoryPtr& category) {
  if (!isInit) Start();
  if (!isInit) return;
  // Read before SetVisible overwrites it, so that switching category on an open screen does not
  // raise onShown again.
  const bool opening = !visible_;
  SetVisible(true);
  if (opening) onShown.Raise();
  if (category) {
    const auto found = std::ranges::find_if(categories, [&](const auto& view) { return view->Category() == category; });
    if (found != categories.end()) currentCategoryIndex = static_cast<int>(found - categories.begin());
  }
  CategoryVisual* current = CurrentCategory();
  if (!current) return;
  if (scrollRect) scrollRect->setContent(current->rectTransform());
  Shop::NotifyCategoryChanged(current->Category(), current->CurrentPageIndex);
  // The paged view counts pages from 1 and CategoryVisual from 0: page index 0 is jumped to as 1,
  // and OnPageChanged turns 1 back into 0.
  if (scrollRect) scrollRect->JumpToPage(current->CurrentPageIndex + 1);
  // Announces the page explicitly, so the title and dots are told of it whether or not the jump
  // reports a page change.
  current->ChangePage(current->CurrentPageIndex);
}

void ShopVisual::Hide() {
  Click();
  // The report is skipped when there is no ShopManager, but the request to close goes out either
  // way.
  if (const Ref<ShopManager> host = ShopManager::Instance()) host->ReportSkin("CloseShopWith");
  Shop::Hide();
}

// Does the actual closing. currentCategoryIndex is kept, so the next opening without a category
// returns to the same place.
void ShopVisual::OnAskToHide() {
  if (!isInit) Start();
  if (!isInit) return;
  // A null category means that none is shown: each category view deactivates itself, the tabs all
  // become tappable, and the dots and this screen ignore it.
  if (CategoryVisual* current = CurrentCategory()) Shop::NotifyCategoryChanged(nullptr, current->CurrentPageIndex);
  // Taken before SetVisible, so a second hide request on a closed screen raises no second
  // onHidden.
  const bool closing = visible_;
  SetVisible(false);
  if (closing) onHidden.Raise();
}

void ShopVisual::OnPageChanged(int current, int) {
  if (CategoryVisual* category = CurrentCategory()) category->ChangePage(current - 1);
}

void ShopVisual::OnCategoryChanged(const CategoryPtr& category, int) {
  if (!category) return;
  if (scrollRect) {
    // With a single page there is nowhere to scroll to, so the content is held in place. From two
    // pages on it may stretch past its ends.
    scrollRect->movement = category->pages.size() < 2 ? ScrollView::Movement::Clamped : ScrollView::Movement::Elastic;
  }
  if (categoryOutlineRounded) categoryOutlineRounded->setColor(category->color);
}

// Blocks or restores input only; what is drawn and visible_ stay as they are.
void ShopVisual::OnInteractivityUpdate(bool interactable) {
  if (canvasGroup) canvasGroup->setInteractable(interactable);
  if (scrollRect) scrollRect->setEnabled(interactable);
}

// A category.

void CategoryVisual::Describe(Type<CategoryVisual>& type) { type.Field("pageTemplate", &CategoryVisual::pageTemplate); }

void CategoryVisual::Init(const CategoryPtr& category, bool displayShadowIcon) {
  category_ = category;
  object()->setName(category->name);
  // Subscribed here and not at creation, because the comparison needs category_. One event
  // switches the chosen category on and the others off, and null switches all of them off.
  Shop::categoryChanged.Subscribe(this, [this](const CategoryPtr& shown, int) { setIsActive(shown == category_); });
  for (const PagePtr& page : category->pages) {
    const Ref<PageVisual> view = Instantiate(pageTemplate.get(), transform());
    view->Init(page, Shop::GetItems(page->identifier), displayShadowIcon);
    pages.push_back(view);
  }
  // Stays off until a categoryChanged event names this category.
  object()->SetActive(false);
}

// Switches the view together with its current page; the other pages are not touched. Without pages
// only the view itself changes.
void CategoryVisual::setIsActive(bool active) {
  isActive = active;
  object()->SetActive(active);
  if (PageVisual* page = CurrentPage()) page->setIsActive(active);
  if (active) Canvas::UpdateAll();
}

// Keeps the index within the pages: with three pages, 5 becomes 2 and -1 becomes 0. It notifies
// Shop even when the index stays the same, which OnAskToShow relies on when it reopens a page.
void CategoryVisual::ChangePage(int pageIndex) {
  // Also protects the clamp below, whose upper bound would be -1, under its lower bound of 0.
  if (pages.empty()) return;
  CurrentPageIndex = std::clamp(pageIndex, 0, static_cast<int>(pages.size()) - 1);
  Shop::NotifyPageChanged(pages[CurrentPageIndex]->Page(), category_);
}

PageVisual* CategoryVisual::CurrentPage() const {
  return CurrentPageIndex < static_cast<int>(pages.size()) ? pages[CurrentPageIndex].get() : nullptr;
}

// Searches the pages in order and returns the first item in use, or null if no page has one.
ItemPtr CategoryVisual::GetUsedItem() const {
  for (const Ref<PageVisual>& page : pages) {
    if (ItemPtr used = page->GetUsedSkin()) return used;
  }
  return nullptr;
}

// A page.

void PageVisual::Describe(Type<PageVisual>& type) {
  type.Field("tileTemplate", &PageVisual::tileTemplate)
      .Field("tileParent", &PageVisual::tileParent)
      .Field("dynamicGridLayoutGroupCanvas", &PageVisual::dynamicGridLayoutGroupCanvas);
}

void PageVisual::Init(const PagePtr& page, const std::vector<ItemPtr>& items, bool displayShadowIcon) {
  page_ = page;
  object()->setName(page->name);
  // The page's own grid size replaces the defaults of 3 by 3, and is passed on to the grid sizer
  // below.
  row = page->row;
  column = page->column;
  Transform* parent = tileParent ? tileParent.get() : transform();
  for (const ItemPtr& item : items) {
    const Ref<ItemVisual> tile = Instantiate(tileTemplate.get(), parent);
    tile->Init(item, displayShadowIcon);
    tiles.push_back(tile);
  }
  if (dynamicGridLayoutGroupCanvas) {
    dynamicGridLayoutGroupCanvas->line = row;
    dynamicGridLayoutGroupCanvas->column = column;
    if (const Ref<PagedView> view = GetInParents<PagedView>(Inactive::Include)) {
      // Cells are then measured against the paged view. The sizer falls back to the whole canvas
      // only if its container is still empty when it starts.
      dynamicGridLayoutGroupCanvas->containerRectTransform = view->rectTransform();
    }
  }
}

void PageVisual::setIsActive(bool active) {
  // Repeated calls stop here, which spares a needless canvas update.
  if (active == isActive) return;
  isActive = active;
  object()->SetActive(active);
  if (active) Canvas::UpdateAll();
}

// Goes by the tiles' selection flags and lights the first one set. If none is set, the search
// yields the end position, which matches no tile, so all go dark.
void PageVisual::HighlightCurrentItem() {
  const auto lit = std::ranges::find_if(tiles, [](const Ref<ItemVisual>& tile) { return tile->IsSelected(); });
  for (auto tile = tiles.begin(); tile != tiles.end(); ++tile) (*tile)->UpdateTileDisplay(tile == lit);
}

// When no tile is given and every item is maxed out, the random pick is null too. That equals no
// tile, so all of them go dark.
void PageVisual::HighlightTile(ItemVisual* tile) {
  if (!tile) tile = GetRandomUnselectedLockedItem();
  for (const Ref<ItemVisual>& each : tiles) each->UpdateTileDisplay(each.get() == tile);
}

// Locked here means not maxed out, so an item collected in part, say 2 of 5, is included.
std::vector<Ref<ItemVisual>> PageVisual::availableItems() const {
  std::vector<Ref<ItemVisual>> locked;
  std::ranges::copy_if(tiles, std::back_inserter(locked), [](const auto& tile) { return !tile->Item()->IsMaxedOut(); });
  return locked;
}

// Prefers locked tiles that are not selected. If A and B are locked and A is selected, the pick is
// B; if A is the only locked one, A is returned although it is selected. Null means that nothing
// is locked.
ItemVisual* PageVisual::GetRandomUnselectedLockedItem() const {
  const std::vector<Ref<ItemVisual>> locked = availableItems();
  std::vector<Ref<ItemVisual>> unselected;
  std::ranges::copy_if(locked, std::back_inserter(unselected), [](const auto& tile) { return !tile->IsSelected(); });
  if (!unselected.empty()) return Random::Shared().Pick(unselected).get();
  return locked.empty() ? nullptr : locked.front().get();
}

// Asks the items themselves, not the tiles' selection flags. Null lets CategoryVisual::GetUsedItem
// go on to the next page.
ItemPtr PageVisual::GetUsedSkin() const {
  const auto used = std::ranges::find_if(tiles, [](const Ref<ItemVisual>& tile) { return tile->Item()->IsUsed(); });
  return used == tiles.end() ? nullptr : (*used)->Item();
}

// A tile.

void ItemVisual::Describe(Type<ItemVisual>& type) {
  type.Field("toggle", &ItemVisual::toggle)
      .Field("icon", &ItemVisual::icon)
      .Field("background", &ItemVisual::background)
      .Field("shadow", &ItemVisual::shadow)
      .Field("outline", &ItemVisual::outline)
      .Field("lockBadge", &ItemVisual::lockBadge)
      .Field("shardAnimation", &ItemVisual::shardAnimation)
      .Field("quantity", &ItemVisual::quantity)
      .Field("itemVisualData", &ItemVisual::itemVisualData);
  type.Operation("setIsSelected", &ItemVisual::setIsSelected);
}

// Subscribes before Init has set item_, so both handlers have to cope with a tile that has no item
// yet.
void ItemVisual::WhenCreated() {
  Shop::itemUnlocked.Subscribe(this, &ItemVisual::OnItemUnlocked);
  Shop::selectionChanged.Subscribe(this, &ItemVisual::OnSelectionChanged);
}

void ItemVisual::Init(const ItemPtr& item, bool displayShadowIcon) {
  item_ = item;
  object()->setName(item->Name());
  shouldDisplayShadowIcon = displayShadowIcon;
  if (toggle) toggle->setGroup(GetInParents<ToggleGroup>(Inactive::Include));
  Refresh();
  // Comes last because switching the toggle on can call setIsSelected, which passes item_ to Shop.
  if (toggle && item->IsUsed()) toggle->setIsOn(true);
}

// Redraws the tile from the item's present state. It runs at Init and again after each unlock of
// this item, so it must set both the locked and the owned look.
void ItemVisual::Refresh() {
  // Owned means maxed out: with 3 of 5 the tile keeps its lock and cannot be tapped.
  const bool owned = item_->IsMaxedOut();
  if (itemVisualData) {
    if (background) background->setColor(itemVisualData->backgroundColor);
    if (shadow) shadow->setColor(itemVisualData->shadowColor);
    if (outline) {
      if (const Ref<Image> ring = outline->GetComponent<Image>()) ring->setColor(itemVisualData->outlineColor);
    }
  }
  // An owned item shows its own icon untinted. A locked one shows the same icon in the silhouette
  // colour, or the default sprite untinted when silhouettes are off. Without itemVisualData the
  // silhouette is black, and the item's own icon stands in for the default sprite.
  if (icon) {
    const bool ownIcon = owned || shouldDisplayShadowIcon;
    icon->setSprite(ownIcon || !itemVisualData ? item_->Icon() : itemVisualData->defaultSprite);
    const Color silhouette = itemVisualData ? itemVisualData->silhouetteColor : kBlack;
    icon->setColor(owned || !shouldDisplayShadowIcon ? kWhite : silhouette);
  }
  if (lockBadge) lockBadge->SetActive(!owned);
  if (toggle) toggle->setInteractable(owned);
  if (quantity) {
    // The counter is for items that take several pieces: 2/5 is shown, while an item with a
    // maximum of 1 or a completed 5/5 has none.
    const bool counted = !owned && item_->MaxAmount() > 1;
    // Hides the label's parent, so whatever else sits in that holder disappears with the text.
    if (Transform* holder = quantity->transform()->parent()) holder->object()->SetActive(counted);
    quantity->setText(fmt::format("{}/{}", item_->Amount(), item_->MaxAmount()));
  }
}

// Acts only on the change from off to on. Switching off just clears the flag, because the newly
// chosen tile is the one that informs Shop.
void ItemVisual::setIsSelected(bool selected) {
  const bool switchedOn = selected && !isSelected;
  // Set before SelectItem, so that if the selection leads back here with true, the call ends
  // without selecting again.
  isSelected = selected;
  if (!switchedOn) return;
  // Only the feedback waits for Scene3Loaded; the selection below goes through regardless.
  if (SoundManager::Scene3Loaded) Click();
  Shop::SelectItem(item_);
}

// Every tile with an item hears each selection and compares ids, so the old tile goes dark as the
// new one lights up, even across pages.
void ItemVisual::OnSelectionChanged(const ItemPtr& item) {
  if (!item_) return;
  isSelected = item->Id() == item_->Id();
  // The toggle follows, so that a tile that lost its selection can be tapped again.
  if (toggle) toggle->SetIsOnWithoutNotify(isSelected);
  UpdateTileDisplay(isSelected);
}

void ItemVisual::OnItemUnlocked(const ItemPtr& item) {
  if (item != item_) return;
  Refresh();
  // Plays for a piece that does not complete the item: reaching 3 of 5 plays it, reaching 5 of 5
  // does not. Tiles that are not on show skip it.
  if (!item->IsMaxedOut() && shardAnimation && object()->activeInHierarchy()) shardAnimation->Play("Shard");
}

void ItemVisual::UpdateTileDisplay(bool lit) {
  if (outline) outline->SetActive(lit);
  // Stops a scale animation still under way, which would otherwise compete with the new target.
  KillAnimations(transform());
  const Vector3 scale = lit ? Vector3(1.1f, 1.1f, 1) : kOne;
  if (object()->activeInHierarchy()) {
    AnimateScale(transform(), scale, 0.12f).Unscaled();
  } else {
    // A tile that is not on show takes its size at once, so it is already right when its page
    // appears.
    transform()->setLocalScale(scale);
  }
}

// Dots, tabs and title.

void ShopDots::Describe(Type<ShopDots>& type) {
  type.Field("outlineSprite", &ShopDots::outlineSprite)
      .Field("circleSprite", &ShopDots::circleSprite)
      .Field("dotSize", &ShopDots::dotSize);
}

void ShopDots::WhenCreated() {
  Shop::pageChanged.Subscribe(this, &ShopDots::OnPageChanged);
  Shop::categoryChanged.Subscribe(this, &ShopDots::OnCategoryChanged);
  // The dots hide themselves but stay subscribed, and OnCategoryChanged brings them back.
  object()->SetActive(false);
}

void ShopDots::WhenDestroyed() {
  Shop::pageChanged.Unsubscribe(this);
  Shop::categoryChanged.Unsubscribe(this);
  dots.clear();
  icons.clear();
}

// Keeps a pool of dots that only grows. After a category with 4 pages, one with 2 reuses the first
// two dots and deactivates the others.
void ShopDots::OnCategoryChanged(const CategoryPtr& category, int pageIndex) {
  if (!category) return;
  const int count = static_cast<int>(category->pages.size());
  while (static_cast<int>(dots.size()) < count) {
    const Ref<SceneObject> dot = SceneObject::CreateRect(fmt::format("dot {}", dots.size()), transform());
    dot->transform()->setLocalScale(kOne);
    dot->GetComponent<RectTransform>()->setSizeDelta(Vector2(dotSize));
    const Ref<Image> image = dot->AddComponent<Image>();
    // Lets touches pass through the dot to whatever is beneath it.
    image->setTakesTouches(false);
    dots.push_back(dot);
    icons.push_back(image);
  }
  for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
    dots[i]->SetActive(i < count);
    icons[i]->setSprite(i == pageIndex ? circleSprite : outlineSprite);
  }
  // A single page needs no dots, so the whole row is hidden.
  object()->SetActive(count > 1);
}

// Moves the full dot to the new page. A page that is not in the category gives a position equal to
// the page count, so none of that category's dots is full.
void ShopDots::OnPageChanged(const PagePtr& page, const CategoryPtr& category) {
  if (!object()->activeInHierarchy() || dots.size() <= 1) return;
  const auto at = std::ranges::find(category->pages, page) - category->pages.begin();
  for (size_t i = 0; i < icons.size(); ++i)
    icons[i]->setSprite(static_cast<std::ptrdiff_t>(i) == at ? circleSprite : outlineSprite);
}

void CategoryButton::Describe(Type<CategoryButton>& type) {
  type.Field("title", &CategoryButton::title)
      .Field("icon", &CategoryButton::icon)
      .Field("button", &CategoryButton::button)
      .Field("buttonBackground", &CategoryButton::buttonBackground);
  type.Operation("ShowCategory", &CategoryButton::ShowCategory);
}

// The category's name serves both as object name and as translation key. If the category has no
// icon, the template's stays.
void CategoryButton::Init(const CategoryPtr& shown) {
  category = shown;
  object()->setName(shown->name);
  if (title) title->setText(LHLocalizationManager::Translate(shown->name));
  if (icon && shown->icon) icon->setSprite(shown->icon);
  if (button) button->onClick.Subscribe(this, &CategoryButton::ShowCategory);
  if (buttonBackground) buttonBackground->setColor(shown->color);
  Shop::categoryChanged.Subscribe(this, &CategoryButton::OnCategoryChanged);
}

// Only makes the request. The tab's own state changes when the categoryChanged event arrives.
void CategoryButton::ShowCategory() {
  Click();
  Shop::Show(category);
}

void CategoryButton::OnCategoryChanged(const CategoryPtr& shown, int) {
  // The tab of the category on show cannot be tapped again. When the shop closes, the event
  // carries null, which differs from every tab's category, so all are tappable.
  if (button) button->setInteractable(shown != category);
}

void ShopCategoryButtons::Describe(Type<ShopCategoryButtons>& type) {
  type.Field("categoryButtonTemplate", &ShopCategoryButtons::categoryButtonTemplate)
      .Field("parentTransform", &ShopCategoryButtons::parentTransform);
}

void ShopCategoryButtons::Init(const std::vector<Ref<CategoryVisual>>& views) {
  // The search in BuildUI includes inactive objects, so a tab bar that is switched off is passed
  // in too and must opt out here.
  if (!enabled()) return;
  Transform* parent = parentTransform ? parentTransform.get() : transform();
  for (const Ref<CategoryVisual>& view : views) {
    const Ref<CategoryButton> button = Instantiate(categoryButtonTemplate.get(), parent);
    button->Init(view->Category());
    categoryButtons.push_back(button);
  }
}

void ShopTitle::Describe(Type<ShopTitle>& type) { type.Field("title", &ShopTitle::title); }

void ShopTitle::WhenCreated() {
  // CategoryVisual::ChangePage notifies at each opening as well as at each swipe, so the title
  // needs no other trigger.
  Shop::pageChanged.Subscribe(this, [this](const PagePtr& page, const CategoryPtr&) {
    if (title) title->setText(LHLocalizationManager::Translate(page->name));
  });
}

void ShopAutoDisplay::Describe(Type<ShopAutoDisplay>& type) { type.Field("shopVisual", &ShopAutoDisplay::shopVisual); }

Routine ShopAutoDisplay::BeforeFirstFrame() {
  co_await Frames(1);
  // Tried once only: if Shop is not initialised after that frame, the screen is not opened from
  // here.
  if (shopVisual && Shop::IsInit()) shopVisual->Show(Shop::GetCategory(Shop::kColors));
}

void DynamicGridLayoutGroupCanvas::Describe(Type<DynamicGridLayoutGroupCanvas>& type) {
  type.Field("line", &DynamicGridLayoutGroupCanvas::line)
      .Field("column", &DynamicGridLayoutGroupCanvas::column)
      .Field("gridLayoutGroup", &DynamicGridLayoutGroupCanvas::gridLayoutGroup)
      .Field("containerRectTransform", &DynamicGridLayoutGroupCanvas::containerRectTransform);
}

Routine DynamicGridLayoutGroupCanvas::BeforeFirstFrame() {
  // A container that was already assigned, for instance by PageVisual::Init, takes precedence over
  // the canvas.
  if (!containerRectTransform) {
    if (const Ref<Canvas> canvas = GetInParents<Canvas>(Inactive::Include)) {
      containerRectTransform = canvas->rectTransform();
    }
  }
  co_return;
}

// Works the cell size out anew each frame, so the grid follows changes in its container. The guard
// also keeps the divisions below away from zero rows or columns.
void DynamicGridLayoutGroupCanvas::EachFrame() {
  if (!gridLayoutGroup || !containerRectTransform || line < 1 || column < 1) return;
  const Padding& padding = gridLayoutGroup->padding;
  const Vector2 spacing = gridLayoutGroup->spacing();
  const Rect area = containerRectTransform->rect();
  // For 340 by 460 with 3 columns, 4 lines, and padding and spacing of 10, the width leaves (340 -
  // 40) / 3 = 100 and the height (460 - 50) / 4 = 102.5. The cell becomes 100.
  const float x = (area.width - (std::round(padding.left) + std::round(padding.right) + (column - 1) * spacing.x)) /
                  static_cast<float>(column);
  const float y = (area.height - (std::round(padding.top) + std::round(padding.bottom) + (line - 1) * spacing.y)) /
                  static_cast<float>(line);
  // The smaller value is taken so that square cells fit in both directions.
  uniformedCellSize = std::min(x, y);
  // Writes only a changed size, so a settled grid is not set again every frame.
  if (gridLayoutGroup->cellSize() != Vector2(uniformedCellSize))
    gridLayoutGroup->setCellSize(Vector2(uniformedCellSize));
}

// Small companions.

void ItemViewer::Describe(Type<ItemViewer>& type) {
  type.Field("image", &ItemViewer::image);
  type.Operation("Close", &ItemViewer::Close);
}

Routine ItemViewer::BeforeFirstFrame() {
  canvasGroup = GetComponent<CanvasGroup>();
  SetVisible(false);
  // Subscribed once the popup is hidden. Each further unlock replaces the picture, even if the
  // previous one has not been closed.
  Shop::itemUnlocked.Subscribe(this, [this](const ItemPtr& item) {
    if (image) image->setSprite(item->Icon());
    SetVisible(true);
  });
  co_return;
}

void ItemViewer::Close() { SetVisible(false); }

// The object is kept active even while hidden, and only the canvas group decides whether it is
// seen and takes touches.
void ItemViewer::SetVisible(bool visible) {
  object()->SetActive(true);
  if (!canvasGroup) return;
  canvasGroup->setAlpha(visible ? 1.0f : 0.0f);
  canvasGroup->setInteractable(visible);
  canvasGroup->setBlocksTouches(visible);
}

void ButtonMetasVisibilityHandler::Describe(Type<ButtonMetasVisibilityHandler>& type) {
  type.Field("shopButton", &ButtonMetasVisibilityHandler::shopButton);
}

// Hides the button first, then reveals it at once if the flags are already known. Otherwise
// BeforeFirstFrame waits for them.
void ButtonMetasVisibilityHandler::WhenCreated() {
  if (shopButton) shopButton->SetActive(false);
  TryToReveal();
}

Routine ButtonMetasVisibilityHandler::BeforeFirstFrame() {
  while (!ABTestHandlerInterface::isInit) co_await Frames(1);
  // Harmless if WhenCreated has already revealed the button, because isInit makes this return
  // early.
  TryToReveal();
}

// Does its work once, on the first call made after the A/B handler is ready.
void ButtonMetasVisibilityHandler::TryToReveal() {
  if (isInit || !ABTestHandlerInterface::isInit) return;
  isInit = true;
  if (shopButton) {
    // Switched off first, so that the button is activated afresh even if it was already on.
    shopButton->SetActive(false);
    shopButton->SetActive(true);
  }
  // Nothing is left to do after the reveal, so the component switches itself off.
  setEnabled(false);
}

}  // namespace zeppit
