/*
 * Drives a row of skin items whose position, lock state and notification mark follow from the
 * current level and _currentIndex. DoAwake loads the saved index, places the container and lets
 * Enable permit changes; later changes run through setCurrentIndex and OnChangedItem, which slide
 * the container, save the index and reload the level. RefreshButtons then decides between the
 * start button and the locked view with its try button. The index, the seen items and the
 * unlock-all switch live in Preferences, so they outlast the component.
 */
#include "meta/skins/skin_choice_canvas.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/device/application.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "ui/menu/ui_button_start.h"
#include "ui/menu/ui_panel_in_game.h"

namespace zeppit {
namespace {

constexpr const char* kCurrentSkin = "CurrentSkin";
constexpr const char* kUnlockAll = "CM_UNLOCK_ALL_SKIN";

std::string SeenKey(int index) { return "HAS_SEEN_ITEM_" + std::to_string(index); }

/// The saved item, held to the items there are: a damaged save may hold any number.
int SavedIndex(const Ref<Transform>& container) {
  // A missing or empty container gives 0, which keeps the upper bound of the clamp from falling
  // below its lower one. Five children allow 0 to 4.
  const int last = container ? std::max(container->childCount() - 1, 0) : 0;
  return std::clamp(Preferences::GetInt(kCurrentSkin), 0, last);
}

}  // namespace

REGISTER_TYPE(SkinChoiceCanvas);

void SkinChoiceCanvas::Describe(Type<SkinChoiceCanvas>& type) {
  type.Field("container", &SkinChoiceCanvas::container)
      .Field("buttonNext", &SkinChoiceCanvas::buttonNext)
      .Field("buttonPrevious", &SkinChoiceCanvas::buttonPrevious)
      .Field("canvas", &SkinChoiceCanvas::canvas)
      .Field("buttonUnlockInLevelX", &SkinChoiceCanvas::buttonUnlockInLevelX)
      .Field("buttonTry", &SkinChoiceCanvas::buttonTry)
      .Field("notificationMark", &SkinChoiceCanvas::notificationMark)
      .Field("textUnlockInLevelX", &SkinChoiceCanvas::textUnlockInLevelX)
      .Field("transitionTime", &SkinChoiceCanvas::transitionTime)
      .Field("horizontalDistanceBetweenItems", &SkinChoiceCanvas::horizontalDistanceBetweenItems)
      .Field("unlockNewItemsEveryLevels", &SkinChoiceCanvas::unlockNewItemsEveryLevels)
      .Field("_CurrentLevel", &SkinChoiceCanvas::CurrentLevel_);
  type.Operation("DoAwake", &SkinChoiceCanvas::DoAwake)
      .Operation("Enable", &SkinChoiceCanvas::Enable)
      .Operation("OnOpenOtherCanvas", &SkinChoiceCanvas::OnOpenOtherCanvas)
      .Operation("UnlockAllSkins", &SkinChoiceCanvas::UnlockAllSkins)
      .Operation("OnClickedNext", &SkinChoiceCanvas::OnClickedNext)
      .Operation("OnClickedPrevious", &SkinChoiceCanvas::OnClickedPrevious)
      .Operation("OnPlayerSkinUpdateFromShop", &SkinChoiceCanvas::OnPlayerSkinUpdateFromShop)
      .Operation("OnClickedStart", &SkinChoiceCanvas::OnClickedStart)
      .Operation("OnClickedButtonTry", &SkinChoiceCanvas::OnClickedButtonTry)
      .Operation("RVCallback", &SkinChoiceCanvas::RVCallback);
}

int SkinChoiceCanvas::currentLevel() const { return CurrentLevel::Get(); }

// The current item itself is not checked, and an empty range counts as seen. With current 0 and
// max 2 it needs the keys for items 1 and 2.
bool SkinChoiceCanvas::HasSeenEveryItemFromCurrentIndexToMaxIndex(int current, int max) {
  for (int i = current + 1; i <= max; ++i) {
    if (!Preferences::HasKey(SeenKey(i))) return false;
  }
  return true;
}

// More than a query: with the saved unlock-all switch at 1 it also hides the notification mark.
// Otherwise the item is locked below its level, so index 2 at 10 levels per item is locked at
// level 19 and open at level 20.
bool SkinChoiceCanvas::ShowButtons() {
  if (Preferences::GetInt(kUnlockAll) == 1) {
    SetShown(notificationMark, false);
    return false;
  }
  return !allSkinUnlocked && currentLevel() < LevelToUnlock();
}

void SkinChoiceCanvas::WhenCreated() {
  _currentIndex = SavedIndex(container);
  if (!HasUnlockedAnyItem()) SetShown(canvas, false);
  EnableOrDisableNotificationMark();
  // When a Flags instance exists, DoAwake is not run from here and has to be called separately;
  // until then _canChangeItem stays false and changes of item are refused.
  if (!Flags::instance()) DoAwake();
}

void SkinChoiceCanvas::DoAwake() {
  _currentIndex = SavedIndex(container);
  if (!HasUnlockedAnyItem()) {
    SetShown(canvas, false);
    return Enable(false);
  }
  EnableOrDisableNotificationMark();
  Enable(true);
  // Equal indices mean no change is pending, so a later OnChangedItem(false) neither saves nor
  // reloads unless the index really moves.
  _lastIndex = _currentIndex;
  if (container) {
    const Vector3 at = container->localPosition();
    // Set directly, without a tween, so the saved item is in place from the start. Index 2 at a
    // distance of 1 gives x = -2.
    container->setLocalPosition(Vector3(ContainerLocalPosX(), at.y, at.z));
  }
  RefreshButtons();
  EnableOrDisableNotificationMark();
}

void SkinChoiceCanvas::setCurrentIndex(int) {
  // Enable(true) has to come first; a refused change leaves the index, the save and the level as
  // they are.
  if (!_canChangeItem) return;
  // Every change brings the carousel back to its first item: a skin is chosen in the shop.
  _currentIndex = 0;
  OnChangedItem(false);
}

void SkinChoiceCanvas::Step(int) {
  // The old index must be kept before the change, because OnChangedItem compares the two to tell
  // whether anything moved. From item 0 they match, so only the buttons are refreshed.
  _lastIndex = _currentIndex;
  setCurrentIndex(_currentIndex);
  // The carousel always comes back to its first item, so a look through it counts as having seen every unlocked one.
  for (int i = 0; i <= GetMaxIndexUnlockedItem(); ++i) {
    if (HasUnlockedThisItem(i)) Preferences::SetInt(SeenKey(i), 1);
  }
  EnableOrDisableNotificationMark();
}

void SkinChoiceCanvas::OnPlayerSkinUpdateFromShop() {
  _lastIndex = _currentIndex;
  setCurrentIndex(_currentIndex);
}

// Buttons are refreshed even when the index is unchanged. Passing true forces the slide, the save
// and the reload for the same index as well.
void SkinChoiceCanvas::OnChangedItem(bool sameIndexAllowed) {
  RefreshButtons();
  if (_lastIndex == _currentIndex && !sameIndexAllowed) return;
  if (container) {
    // The earlier slide is stopped first, or two tweens would pull the container's x towards
    // different places.
    _itemMoveTween.Kill();
    _itemMoveTween = AnimateLocalPositionX(container, ContainerLocalPosX(), transitionTime).OnComplete(this, [this] {
      _itemMoveTween = {};
    });
  }
  Preferences::SetInt(kCurrentSkin, _currentIndex);
  if (GameManager::instance) GameManager::instance->ReloadLevelForSkinUpdate();
}

void SkinChoiceCanvas::OnClickedStart() {
  // A locked item is not saved, so the previously stored choice survives a start from here.
  if (IsSkinIsAvailable()) Preferences::SetInt(kCurrentSkin, _currentIndex);
  Enable(false);
  object()->SetActive(false);
}

void SkinChoiceCanvas::OnClickedButtonTry() {
  Log::Error("===============================OnClickedButtonTry");
  LHFrumo::ShowRewardedVideo(Callback<bool>(this, &SkinChoiceCanvas::RVCallback), "Default");
}

// A failed video only restores the buttons. A successful one starts the level without saving the
// item or marking it unlocked; the short delay is unscaled, so a stopped game clock does not hold
// it up.
void SkinChoiceCanvas::RVCallback(bool success) {
  if (!success) return RefreshButtons();
  CallAfter(this, 0.02f, [] { StartLevel(); }).Unscaled();
}

void SkinChoiceCanvas::StartLevel() {
  // The start button takes precedence, and the in-game panel is used only when there is no such
  // button.
  if (UIButtonStart::instance) return UIButtonStart::instance->OnClicked();
  if (UIPanelInGame::instance) UIPanelInGame::instance->ForceStart();
}

void SkinChoiceCanvas::OnOpenOtherCanvas(bool hidden) {
  // Stored before the early return, so that Enable knows about the other canvas even when nothing
  // is unlocked and this one stays hidden.
  _hideCanvas = hidden;
  if (!hidden && !HasUnlockedAnyItem()) return;
  SetShown(canvas, !hidden);
  if (container) container->object()->SetActive(!hidden);
}

void SkinChoiceCanvas::UnlockAllSkins(bool value) {
  // Held in memory only, unlike the unlock-all switch in Preferences. It makes HasUnlockedAnyItem
  // true and ShowButtons false at any level.
  allSkinUnlocked = value;
  SetShown(canvas, true);
}

void SkinChoiceCanvas::Enable(bool val) {
  if (!HasUnlockedAnyItem() || !canvas) return;
  // While another canvas is open the visibility is left alone, but the permission to change items
  // is still updated.
  if (!_hideCanvas) canvas->SetActive(val);
  _canChangeItem = val;
}

void SkinChoiceCanvas::DisableButton(Ref<SceneObject> holder) {
  if (!holder) return;
  for (const Ref<Button>& button : holder->GetAllInChildren<Button>(Inactive::Include)) button->setInteractable(false);
}

void SkinChoiceCanvas::RefreshButtons() {
  if (!Flags::instance()) return;
  // Asked once, so that every control below agrees on one answer: a locked item blocks touches and
  // swaps the start button for the try button and the level text.
  const bool locked = ShowButtons();
  SetShown(buttonPrevious, _currentIndex > 0);
  SetShown(buttonUnlockInLevelX, locked);
  if (UIPanelInGame::instance) UIPanelInGame::instance->BlockTouchScreen(locked);
  if (UIButtonStart::instance && UIButtonStart::instance->container) {
    UIButtonStart::instance->container->SetActive(!locked);
  }
  SetShown(buttonTry, locked);
  if (textUnlockInLevelX) textUnlockInLevelX->object()->SetActive(locked);
  if (locked) {
    if (textUnlockInLevelX) {
      std::string text = LHLocalizationManager::Translate("Unlock in level {0}");
      const size_t at = text.find("{0}");
      // Replaces the three characters of the placeholder; a translation without it is shown
      // unchanged.
      if (at != std::string::npos) text.replace(at, 3, std::to_string(LevelToUnlock()));
      textUnlockInLevelX->setText(text);
    }
  } else {
    // The key carries the unlock level, not the index: index 2 at 10 levels per item writes
    // SKIN_20.
    Preferences::SetInt("SKIN_" + std::to_string(LevelToUnlock()), 1);
  }
}

void SkinChoiceCanvas::EnableOrDisableNotificationMark() {
  // The level is divided by unlockNewItemsEveryLevels, which therefore must not be 0. Level 25 at
  // 10 levels per item gives 2.
  const int max = GetMaxIndexUnlockedItem();
  const int current = _currentIndex;
  const bool ahead = current >= max;
  const bool seen = !ahead && HasSeenEveryItemFromCurrentIndexToMaxIndex(current, max);
  // The mark shows only when some unlocked item beyond the current one has no seen key. What
  // follows is logging for debug builds and changes nothing.
  SetShown(notificationMark, !ahead && !seen);
  if (!Application::isDebugBuild()) return;
  const std::string& me = object()->name();
  Log::Info("{} - EnableOrDisableNotificationMark - Current Index {} - Unlock every {} levels", me, current,
            unlockNewItemsEveryLevels);
  Log::Info("{} - EnableOrDisableNotificationMark - Current Index {} - Max Unlocked Index is {}", me, current, max);
  if (seen) {
    Log::Info(
        "{} - EnableOrDisableNotificationMark - Has seen every item from current to max index, no new notification",
        me);
  } else if (ahead) {
    Log::Info("{} - EnableOrDisableNotificationMark - Current item is greater than max unlocked, no new notification",
              me);
  } else {
    Log::Info(
        "{} - EnableOrDisableNotificationMark - one item has not been seen from current to max index, NEW notification",
        me);
  }
}

}  // namespace zeppit
