/*
 * Runs the home screen's tab bar, the shop's entry button and a cover that fades out. A tap on a
 * tab only moves the paged view; the look of the tabs and the ads are set in OnPageChanged, and
 * EachFrame then slides the light towards the tab recorded there. The bar shares static state with
 * ExitGameManager, which can carry a requested page into the first frame. The shop button switches
 * the menu's canvas off while the shop is up, and works out its dot from the coins and the next
 * skin's price.
 */
#include "meta/home/navigation.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/wallet/currency_manager.h"
#include "meta/shop/shop.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/paged_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/regional_sdk.h"
#include "regional/ads/ad.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {

REGISTER_TYPE(NavigationButton);
REGISTER_TYPE(NavigationButtonsHandler);
REGISTER_TYPE(MultiTabCanvasScript);
REGISTER_TYPE(CustomShopButton);
REGISTER_TYPE(CanvasFixBlueBackgroundShopAtRun);

// A tab

void NavigationButton::Describe(Type<NavigationButton>& type) {
  type.Field("Layout", &NavigationButton::Layout)
      .Field("Icon", &NavigationButton::Icon)
      .Field("Text", &NavigationButton::Text)
      .Field("EnableDock", &NavigationButton::EnableDock)
      .Field("MovingDock", &NavigationButton::MovingDock)
      .Field("Button", &NavigationButton::Button);
  type.Operation("OnClick", &NavigationButton::OnClick);
}

void NavigationButton::WhenCreated() { _handler = GetInParents<NavigationButtonsHandler>(Inactive::Include); }

// Does not touch the tab's own look: that changes when the bar calls OnSelectionChanged for the
// new page. A tab with no bar above it ignores the tap.
void NavigationButton::OnClick() {
  if (_handler) _handler->ChangePage(this);
}

void NavigationButton::OnSelectionChanged(bool isSelected, bool animate) {
  // A tween left from an earlier change would go on writing the same position, width and scale, so
  // it is stopped first. The targets are absolute, so a tab interrupted halfway still ends exactly
  // at 75 and 175, or at 0 and 100.
  _currentTween.Kill();
  const float raised = isSelected ? 75.0f : 0.0f, width = isSelected ? 175.0f : 100.0f, label = isSelected ? 1.0f : 0;
  if (animate) {
    _currentTween =
        Sequence(this)
            .Join(AnimateLocalPositionY(MovingDock, raised, 0.5f))
            .Join(AnimateProperty(Layout, &LayoutElement::minSize, &LayoutElement::setMinSize, Vector2(width, 0), 0.5f))
            .Join(AnimateScale(Text->transform(), label, 0.2f))
            .Ease(Ease::OutQuad);
  } else {
    MovingDock->setLocalPosition(WithY(MovingDock->localPosition(), raised));
    Layout->setMinSize({width, Layout->minSize().y});
    Text->transform()->setLocalScale(kOne * label);
  }
  // These two switch at once, even while the rest is still moving. The selected tab cannot be
  // pressed, so its page is not asked for again.
  if (EnableDock) EnableDock->SetActive(isSelected);
  if (Button) Button->setInteractable(!isSelected);
}

// The bar

void NavigationButtonsHandler::Describe(Type<NavigationButtonsHandler>& type) {
  type.Field("Buttons", &NavigationButtonsHandler::Buttons)
      .Field("SelectedLight", &NavigationButtonsHandler::SelectedLight)
      .Field("PageRect", &NavigationButtonsHandler::PageRect);
  // The cast picks the two-argument overload, which drops the previous page and passes the current
  // one on.
  type.Operation("OnPageChanged",
                 static_cast<void (NavigationButtonsHandler::*)(int, int)>(&NavigationButtonsHandler::OnPageChanged));
}

void NavigationButtonsHandler::WhenCreated() {
  if (SelectedLight) SelectedLight->setLocalPosition({0, SelectedLight->localPosition().y, 0});
}

Routine NavigationButtonsHandler::BeforeFirstFrame() {
  Log::Info("PageRect.CurrentPage={}；  ExitGameManager.noremalEnterMain={}", PageRect->currentPage(),
            ExitGameManager::noremalEnterMain);
  // Zero means that no page was requested, which works because pages count from 1. A request for
  // page 2 jumps there and selects the tab at index 1.
  if (ExitGameManager::noremalEnterMain != 0) {
    PageRect->JumpToPage(ExitGameManager::noremalEnterMain);
    OnPageChanged(ExitGameManager::noremalEnterMain);
  } else {
    OnPageChanged(PageRect->currentPage());
  }
  // Cleared only after OnPageChanged has run, since that method reads it to tell a requested page
  // from a plain start. The value is static, so left set it would outlive this bar and still count
  // as a request.
  ExitGameManager::noremalEnterMain = 0;
  co_return;
}

void NavigationButtonsHandler::ChangePage(NavigationButton* button) {
  const auto found = std::ranges::find(Buttons, Ref<NavigationButton>(button));
  // Buttons count from 0 and pages from 1: the third button has index 2 and opens page 3. A button
  // that is not in the list changes nothing.
  if (found != Buttons.end()) PageRect->setCurrentPage(static_cast<int>(found - Buttons.begin()) + 1);
}

void NavigationButtonsHandler::OnPageChanged(int page) {
  _currentButton = page - 1;
  ExitGameManager::pageIdx3 = page == 3;
  // Each tab is told its state, not just the two that change, so no record of the former tab is
  // needed. A page without a tab, such as 0, gives index -1 and leaves them all unselected.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    if (Buttons[i]) Buttons[i]->OnSelectionChanged(static_cast<int>(i) == _currentButton, true);
  }
  // Once the first show is done, or while a requested page is being opened, the ad simply follows
  // the page. Index 2 here is page 3, the same page that pageIdx3 marks.
  if (firstShow || ExitGameManager::noremalEnterMain != 0) {
    if (_currentButton == 2) {
      AD::ShowHutui();
    } else {
      AD::CloseHutui();
    }
    return;
  }
  // The first page of a start that asked for none.
  if (Platform::GetChannel() == "sucai" && Shop::IsInit()) Shop::UnlockAllItems();
  firstShow = true;
  ExitGameManager::settingBtnClick = false;
  // settingBtnClick stays false until this delayed call has shown the ad, then turns true. The
  // call is made once per bar, as firstShow is already set by now.
  CallAfter(this, 0.01f, [] {
    AD::ShowHutui();
    ExitGameManager::settingBtnClick = true;
  });
}

void NavigationButtonsHandler::EachFrame() {
  // Holds the light still for about the first second, as _timer starts at 1 and is not set again.
  if (_timer >= 0) {
    _timer -= Time::delta();
    return;
  }
  // The index is -1 until the first page change, so there may be no tab to follow yet.
  if (_currentButton < 0 || _currentButton >= static_cast<int>(Buttons.size()) || !SelectedLight) return;
  const float target = Buttons[_currentButton]->transform()->localPosition().x;
  const Vector3 light = SelectedLight->localPosition();
  // Covers a share of the remaining gap each frame, so the light slows as it arrives. At 60 frames
  // a second the share is 7.5 / 60 = 0.125: a gap of 200 closes by 25, then by about 22. The
  // target is read afresh each frame because tabs shift while their widths animate.
  if (light.x != target) SelectedLight->setLocalPosition({Lerp(light.x, target, Time::delta() * 7.5f), 0, light.z});
}

// The tab bar's canvas

Ref<MultiTabCanvasScript> MultiTabCanvasScript::Instance() {
  // The search includes inactive objects, so the bar can be found before its WhenCreated has run.
  // A search that finds nothing is repeated on the next call.
  if (!_instance) _instance = FindComponent<MultiTabCanvasScript>(Inactive::Include);
  return _instance;
}

void MultiTabCanvasScript::WhenCreated() {
  _canvas = GetComponent<Canvas>();
  _instance = this;
}

// The shop's entry

void CustomShopButton::Describe(Type<CustomShopButton>& type) {
  type.Field("CategoryIndex", &CustomShopButton::CategoryIndex).Field("Notif", &CustomShopButton::Notif);
  type.Operation("OnButtonClicked", &CustomShopButton::OnButtonClicked)
      .Operation("RefreshNotif", &CustomShopButton::RefreshNotif);
}

void CustomShopButton::WhenEnabled() {
  // The entry shows only with the skin shop on and the saga map off. Otherwise it switches itself
  // off before subscribing to anything.
  if (!Flags::SKIN_SHOP() || Flags::SAGA_MAP()) {
    object()->SetActive(false);
    return;
  }
  if (!Notif) return;
  Shop::onNextSkinPriceChanged.Subscribe(this, &CustomShopButton::RefreshNotif);
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    wallet->OnValueChanged.Subscribe(this, &CustomShopButton::RefreshNotif);
  }
  // The events only tell of later changes, so the dot is set once here for the current price and
  // coins.
  RefreshNotif();
}

void CustomShopButton::WhenDisabled() {
  if (!Notif) return;
  Shop::onNextSkinPriceChanged.Unsubscribe(this);
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->OnValueChanged.Unsubscribe(this);
}

void CustomShopButton::RefreshNotif() {
  if (!Notif) return;
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const int price = Shop::NextSkinPrice();
  // A price of 0 never lights the dot; without that test, any balance from 0 up would pass the
  // comparison. With a price of 500, 500 coins light it and 499 do not.
  Notif->SetActive(price != 0 && wallet && wallet->CurrentCoins() >= price);
}

void CustomShopButton::OnButtonClicked() {
  RaveloFrumo::OnRewardedVideoButtonShown("ShopCoins");
  SoundManager::PlayFX("SOUND_CLICK");
  HapticHelper::LightImpact();
  if (IMenuManager::instance) IMenuManager::CANVAS()->setEnabled(false);
  // Subscribed before the shop opens, so that a request to hide it finds the handler in place.
  // OnShopHide removes the handler again, which pairs each opening with one return to the menu.
  Shop::askToHide.Subscribe(this, &CustomShopButton::OnShopHide);
  if (Shop::IsInit()) Shop::Show(Shop::GetCategory(CategoryIndex));
}

void CustomShopButton::OnShopHide() {
  Shop::askToHide.Unsubscribe(this, &CustomShopButton::OnShopHide);
  if (IMenuManager::instance) IMenuManager::CANVAS()->setEnabled(true);
}

// The cover

void CanvasFixBlueBackgroundShopAtRun::Describe(Type<CanvasFixBlueBackgroundShopAtRun>& type) {
  type.Operation("OnUILoadingAnimStart", &CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart);
}

Routine CanvasFixBlueBackgroundShopAtRun::BeforeFirstFrame() {
  Scenes::activeChanged().Subscribe(this, [this](int, int) {
    if (++sceneCount >= 2) Scenes::activeChanged().Unsubscribe(this);
  });
  co_return;
}

// The scene handler captures this component, so it must not outlive it.
void CanvasFixBlueBackgroundShopAtRun::WhenDestroyed() { Scenes::activeChanged().Unsubscribe(this); }

void CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart() {
  Scenes::activeChanged().Unsubscribe(this);
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  // With no group there is no alpha to fade, so the cover goes at once.
  if (!group) {
    Destroy(object());
    return;
  }
  // Unscaled time lets the fade finish even when game time is stopped. The object is destroyed
  // only at the end of the 0.15 seconds.
  AnimateAlpha(group, 0, 0.15f).Unscaled().Ease(Ease::Linear).OnComplete(this, [this] { Destroy(object()); });
}

}  // namespace zeppit
