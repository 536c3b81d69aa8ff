// Under the grid: the price button, the video button and a message, and the roulette that picks what is bought.
#pragma once

#include "meta/shop/item.h"
#include "platform/math/keyframes.h"

namespace platform {
class Button;
class Image;
class Label;
class LayoutElement;
}  // namespace platform

namespace zeppit {

class CategoryVisual;
class PageVisual;
class VideoReadySkin;

/// How the roulette runs.
class ShopPurchaseData : public Asset {
 public:
  static void Describe(Type<ShopPurchaseData>& type);

  /// Seconds between two lit tiles, over the roulette's share of time from 0 to 1.
  Curve tickRateCurve = Curve::Linear(0, 0.08f, 1, 0.3f);
  float duration = 1.6f;  // seconds
};

/// Buys the page's next item with coins.
class ButtonPayment : public Component {
 public:
  static void Describe(Type<ButtonPayment>& type);

  void Pay();
  void UpdateVisual(const PagePtr& page, double boughtAmount);
  void SetShown(bool shown);
  double currentPrice = 0;

 private:
  Ref<Button> button;
  Ref<Label> cost;
  Ref<Image> icon;
  std::string allUnlockPaymentText = "All items unlocked!";
  PagePtr currentPage;
};

/// Gives the page's reward for a video.
class ButtonReward : public Component {
 public:
  static void Describe(Type<ButtonReward>& type);

  void OnRVCompleted(bool unused);
  void OnRVLoaded(bool loaded);
  void UpdateInteractivity() {}
  void UpdateVisual(const PagePtr& page, double boughtAmount);
  void SetShown(bool shown);
  double currentReward = 0;

 private:
  void GiveReward();

  Ref<Label> cost;
  Ref<Image> icon;
  Ref<Button> button;
  Ref<SceneObject> rewardBtnGo;
  PagePtr currentPage;
};

/// A line of text that takes the room the buttons leave.
class MessageViewer : public Component {
 public:
  static void Describe(Type<MessageViewer>& type);

  void UpdateVisual(const PagePtr& page);
  void SetShown(bool shown);

 private:
  Routine BeforeFirstFrame() override;
  void TakeInitialWidth();

  Ref<Label> text;
  Ref<LayoutElement> layoutElement;
  float initialWidth = -1;
  float buttonWidth = 350;
};

/// Offers the page on show, and unlocks what is bought: at once, or after a roulette over the locked tiles.
class ShopPayment : public Component {
 public:
  static void Describe(Type<ShopPayment>& type);

  void Init(const std::vector<Ref<CategoryVisual>>& categoryViews);
  bool isRolling() const { return rolling; }

 private:
  void WhenCreated() override;
  void EachFixedStep() override;
  void WhenPaused(bool paused) override;
  void OnPageChanged(const PagePtr& page, const CategoryPtr& category);
  void OnPaymentSucceeded(const PagePtr& page);
  void OnRewardSucceeded(const PagePtr& page);
  PageVisual* FindPage(const PagePtr& page) const;
  bool OffersUnlock(const PagePtr& page) const;
  void Count();
  void Refresh();
  void UnlockNow();
  void Tick();
  void EndRoulette();

  Ref<ButtonReward> rewardButton;
  Ref<ButtonPayment> paymentButton;
  Ref<MessageViewer> message;
  Ref<ShopPurchaseData> shopPurchaseData;
  /// The shop's video-ready icon; looked up in the loaded scenes when not set.
  Ref<VideoReadySkin> VideoReady;
  std::vector<Ref<CategoryVisual>> categories;
  std::vector<ItemPtr> currentItems;
  Ref<PageVisual> currentPage;
  int unlockedItems = 0;
  int boughtItems = 0;

  // The roulette's clock, stepped with physics.
  bool rolling = false;
  float elapsed = 0;
  float interval = 0;
  int ticks = 0;
};

}  // namespace zeppit
