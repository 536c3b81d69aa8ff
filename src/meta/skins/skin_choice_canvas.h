#pragma once

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Label;
}

namespace zeppit {

class CurrentLevel;

/// A carousel of skins for a level's start screen. One more unlocks every few levels; a locked one can be tried for a
/// video. Its items are the children of `container`.
class SkinChoiceCanvas : public Component {
 public:
  static void Describe(Type<SkinChoiceCanvas>& type);

  void DoAwake();
  /// Shows or hides it, and with that allows or forbids a change of item.
  void Enable(bool val);
  void OnOpenOtherCanvas(bool hidden);
  void UnlockAllSkins(bool value);

  void OnClickedNext() { Step(1); }
  void OnClickedPrevious() { Step(-1); }
  /// A choice made in the shop brings the carousel back to its first item.
  void OnPlayerSkinUpdateFromShop();
  void OnChangedItem(bool sameIndexAllowed);
  void OnClickedStart();
  void OnClickedButtonTry();
  void RVCallback(bool success);
  static void DisableButton(Ref<SceneObject> holder);

  int CurrentIndex() const { return _currentIndex; }
  /// Held to the items there are.
  void setCurrentIndex(int index);
  int currentLevel() const;
  int UnlockNewItemEveryXLevels() const { return unlockNewItemsEveryLevels; }
  int LevelToUnlock() const { return unlockNewItemsEveryLevels * _currentIndex; }
  int GetMaxIndexUnlockedItem() const { return currentLevel() / unlockNewItemsEveryLevels; }
  bool HasUnlockedAnyItem() const { return currentLevel() > 2 || allSkinUnlocked; }
  bool HasUnlockedThisItem(int index) const { return currentLevel() >= index * unlockNewItemsEveryLevels; }
  static bool HasSeenEveryItemFromCurrentIndexToMaxIndex(int current, int max);
  /// Whether the current item is locked.
  bool ShowButtons();
  bool IsSkinIsAvailable() { return !ShowButtons(); }
  float ContainerLocalPosX() const { return horizontalDistanceBetweenItems * -_currentIndex; }

 private:
  void WhenCreated() override;
  void Step(int by);
  void RefreshButtons();
  void EnableOrDisableNotificationMark();
  static void StartLevel();

  Ref<Transform> container;
  Ref<SceneObject> buttonNext;
  Ref<SceneObject> buttonPrevious;
  Ref<SceneObject> canvas;
  Ref<SceneObject> buttonUnlockInLevelX;
  Ref<SceneObject> buttonTry;
  Ref<SceneObject> notificationMark;
  Ref<Label> textUnlockInLevelX;
  float transitionTime = 1;  // seconds
  float horizontalDistanceBetweenItems = 1;
  int unlockNewItemsEveryLevels = 10;
  Ref<CurrentLevel> CurrentLevel_;
  int _currentIndex = 0;
  int _lastIndex = 0;
  bool _canChangeItem = false;
  bool _hideCanvas = false;
  bool allSkinUnlocked = false;
  Tween _itemMoveTween;
};

}  // namespace zeppit
