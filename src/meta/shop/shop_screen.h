// The shop screen: a paged grid of tiles for each category, the category tabs, the page dots and title.
#pragma once

#include "meta/shop/item.h"
#include "platform/animation/tween.h"

namespace platform {
class Animator;
class Button;
class Camera;
class CanvasGroup;
class GridLayout;
class Image;
class Label;
class PagedView;
class Toggle;
}  // namespace platform

namespace zeppit {

class CategoryVisual;
class ItemVisual;
class PageVisual;
class ShopPayment;

/// How the screen is built.
class ShopVisualData : public Asset {
 public:
  static void Describe(Type<ShopVisualData>& type);

  /// Locked items show their own icon as a silhouette, else `ItemVisualData::defaultSprite`.
  bool displayShadowIcon = true;
  Ref<CategoryVisual> categoryTemplate;
};

/// How a tile looks.
class ItemVisualData : public Asset {
 public:
  static void Describe(Type<ItemVisualData>& type);

  std::shared_ptr<Sprite> defaultSprite;
  Color backgroundColor = kWhite;
  Color shadowColor = kWhite;
  Color outlineColor = kWhite;
  /// The colour of a locked item's silhouette.
  Color silhouetteColor = kBlack;
};

/// The screen's root. It opens and closes at the shop's requests, on the category asked for and its last page.
class ShopVisual : public Component {
 public:
  static void Describe(Type<ShopVisual>& type);

  void Show(const CategoryPtr& category);
  /// For buttons: opens on the category at that index.
  void ShowCategory(int categoryIndex);
  /// The close button: reports the skin the player leaves with, and asks the shop to hide.
  void Hide();
  CategoryVisual* CurrentCategory() const;
  bool isVisible() const { return visible_; }

  /// Raised as it opens and as it closes, for the screens behind it.
  Response<> onShown;
  Response<> onHidden;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void Start();
  void BuildUI();
  void SetVisible(bool visible);
  void OnAskToShow(const CategoryPtr& category);
  void OnAskToHide();
  void OnCategoryChanged(const CategoryPtr& category, int pageIndex);
  void OnPageChanged(int current, int previous);
  void OnInteractivityUpdate(bool interactable);

  static inline Ref<ShopVisual> screen;
  Ref<PagedView> scrollRect;
  Ref<ShopPayment> shopPayment;
  Ref<SceneObject> shopPreview;
  Ref<SceneObject> shopBackground;
  Ref<Transform> categoryContainer;
  Ref<Image> categoryOutlineRounded;
  Ref<ShopVisualData> shopVisualData;
  bool useInSagaMode = false;
  bool isSubscribed = false;
  bool isInit = false;
  bool visible_ = true;
  Ref<Camera> shopCamera;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<CategoryVisual>> categories;
  int currentCategoryIndex = 0;
};

/// One category: a page view for each of its pages.
class CategoryVisual : public Component {
 public:
  static void Describe(Type<CategoryVisual>& type);

  void Init(const CategoryPtr& category, bool displayShadowIcon);
  void ChangePage(int pageIndex);
  PageVisual* CurrentPage() const;
  bool IsActive() const { return isActive; }
  void setIsActive(bool active);
  ItemPtr GetUsedItem() const;
  const CategoryPtr& Category() const { return category_; }
  const std::vector<Ref<PageVisual>>& PageVisualList() const { return pages; }

  int CurrentPageIndex = 0;

 private:
  Ref<PageVisual> pageTemplate;
  std::vector<Ref<PageVisual>> pages;
  CategoryPtr category_;
  bool isActive = false;
};

/// One page: a grid with a tile for each item.
class PageVisual : public Component {
 public:
  static void Describe(Type<PageVisual>& type);

  void Init(const PagePtr& page, const std::vector<ItemPtr>& items, bool displayShadowIcon);
  bool IsActive() const { return isActive; }
  void setIsActive(bool active);
  void Show() { setIsActive(true); }
  void Hide() { setIsActive(false); }
  /// Lights the tile of the item in use, and no other.
  void HighlightCurrentItem();
  /// Lights that tile, or with none a random locked one, and no other.
  void HighlightTile(ItemVisual* tile);
  /// A locked tile that is not the selected one, at random. The page must hold a locked item.
  ItemVisual* GetRandomUnselectedLockedItem() const;
  ItemPtr GetUsedSkin() const;
  std::vector<Ref<ItemVisual>> availableItems() const;
  const PagePtr& Page() const { return page_; }
  const std::vector<Ref<ItemVisual>>& items() const { return tiles; }

 private:
  Ref<ItemVisual> tileTemplate;
  Ref<Transform> tileParent;
  Ref<class DynamicGridLayoutGroupCanvas> dynamicGridLayoutGroupCanvas;
  PagePtr page_;
  std::vector<Ref<ItemVisual>> tiles;
  int row = 3;
  int column = 3;
  bool isActive = false;
};

/// One item's tile. Tapping an owned one puts it in use.
class ItemVisual : public Component {
 public:
  static void Describe(Type<ItemVisual>& type);

  void Init(const ItemPtr& item, bool displayShadowIcon);
  bool IsSelected() const { return isSelected; }
  /// The tile's toggle calls this.
  void setIsSelected(bool selected);
  /// Lit or not.
  void UpdateTileDisplay(bool lit);
  const ItemPtr& Item() const { return item_; }

 private:
  void WhenCreated() override;
  void Refresh();
  void OnItemUnlocked(const ItemPtr& item);
  void OnSelectionChanged(const ItemPtr& item);

  Ref<Toggle> toggle;
  Ref<Image> icon;
  Ref<Image> background;
  Ref<Image> shadow;
  Ref<SceneObject> outline;
  Ref<SceneObject> lockBadge;
  Ref<Animator> shardAnimation;
  Ref<Label> quantity;
  Ref<ItemVisualData> itemVisualData;
  ItemPtr item_;
  bool shouldDisplayShadowIcon = false;
  bool isSelected = false;
};

/// A dot for each page of the category shown, the current one full.
class ShopDots : public Component {
 public:
  static void Describe(Type<ShopDots>& type);

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void OnCategoryChanged(const CategoryPtr& category, int pageIndex);
  void OnPageChanged(const PagePtr& page, const CategoryPtr& category);

  std::shared_ptr<Sprite> outlineSprite;
  std::shared_ptr<Sprite> circleSprite;
  float dotSize = 40;
  std::vector<Ref<SceneObject>> dots;
  std::vector<Ref<Image>> icons;
};

/// A tab that shows its category.
class CategoryButton : public Component {
 public:
  static void Describe(Type<CategoryButton>& type);

  void Init(const CategoryPtr& category);
  void ShowCategory();

 private:
  void OnCategoryChanged(const CategoryPtr& category, int pageIndex);

  Ref<Label> title;
  Ref<Image> icon;
  Ref<Button> button;
  Ref<Image> buttonBackground;
  CategoryPtr category;
};

/// Makes a tab for each category.
class ShopCategoryButtons : public Component {
 public:
  static void Describe(Type<ShopCategoryButtons>& type);

  void Init(const std::vector<Ref<CategoryVisual>>& categories);

 private:
  Ref<CategoryButton> categoryButtonTemplate;
  Ref<Transform> parentTransform;
  std::vector<Ref<CategoryButton>> categoryButtons;
};

/// Shows the name of the page on show.
class ShopTitle : public Component {
 public:
  static void Describe(Type<ShopTitle>& type);

 private:
  void WhenCreated() override;

  Ref<Label> title;
};

/// Opens the shop on the colours a frame after it starts.
class ShopAutoDisplay : public Component {
 public:
  static void Describe(Type<ShopAutoDisplay>& type);

 private:
  Routine BeforeFirstFrame() override;

  Ref<ShopVisual> shopVisual;
};

/// Gives a grid square cells, as large as its rows and columns allow in the container.
class DynamicGridLayoutGroupCanvas : public Component {
 public:
  static void Describe(Type<DynamicGridLayoutGroupCanvas>& type);

  int line = 3;
  int column = 3;
  Ref<GridLayout> gridLayoutGroup;
  Ref<RectTransform> containerRectTransform;
  float uniformedCellSize = 0;

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
};

/// A popup that shows each item as it is unlocked.
class ItemViewer : public Component {
 public:
  static void Describe(Type<ItemViewer>& type);
  void Close();

 private:
  Routine BeforeFirstFrame() override;
  void SetVisible(bool visible);

  Ref<Image> image;
  Ref<CanvasGroup> canvasGroup;
};

/// Brings the shop button out once the A/B flags are known.
class ButtonMetasVisibilityHandler : public Component {
 public:
  static void Describe(Type<ButtonMetasVisibilityHandler>& type);

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void TryToReveal();

  Ref<SceneObject> shopButton;
  bool isInit = false;
};

}  // namespace zeppit
