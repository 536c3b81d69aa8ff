#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/daily/daily_reward_manager.h"
#include "platform/runtime.h"

namespace platform {
class Animator;
class Button;
class Canvas;
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace zeppit {

class DailyRewardChest;
class DailyRewardChestArea;
class GenericBoosterConfig;

/// The daily panel's grid of chests and its two captions.
class DailyRewardView : public Component {
 public:
  static void Describe(Type<DailyRewardView>& type);

  void OnOpen();
  /// "Come back tomorrow" in place of the invitation to pick.
  void OnOpen_Opend();
  void OnOpen_Complate();
  /// A chest's lid is off: a picked one pays.
  void OpenChest(DailyRewardChest* chest, bool greyed, int index);
  void PlayCollect(int index);
  void OnChestOpened();
  const std::vector<Ref<DailyRewardChest>>& Chests() const;

  Ref<DailyRewardChestArea> chestArea;
  int chestsMax = 9;
  Ref<Image> shadow;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

  Ref<SceneObject> pickText;
  Ref<SceneObject> tomorrowText;
};

/// Makes the chests, once, and re-arms them at each showing.
class DailyRewardChestArea : public Component {
 public:
  static void Describe(Type<DailyRewardChestArea>& type);

  void FillGrid(int numberOfChests, DailyRewardView* view);
  void Clean();
  bool IsChestAvailable() const;
  bool IsInitialized() const { return !chests.empty(); }

  std::vector<Ref<DailyRewardChest>> chests;

 private:
  Ref<DailyRewardChest> chest;
  Ref<Transform> chestGrid;
};

/// The body of a chest: it giggles now and then while it waits.
class DailyRewardChestVisual : public Component {
 public:
  static void Describe(Type<DailyRewardChestVisual>& type);

  void SetUp(float delay);
  void Open();
  void Clean() { isAlive = false; }

  bool isAlive = false;

 private:
  Routine IdleLoop(float delay);

  Ref<Animator> animator;
  float timeBetweenLoop = 2;  // seconds
};

/// What a chest shows once it is open: the gift's picture, its amount when there is more than one, and a caption
/// that names it.
class DailyRewardChestHidder : public Component {
 public:
  static void Describe(Type<DailyRewardChestHidder>& type);
  /// Indices into `sprites`, by the names that the save file keeps.
  static int SpriteIndex(const std::string& name);

  void Set(const DailyRewardManager::myGiftInfo& gift, bool shadowed);
  void Open();
  void OnOpened();
  std::shared_ptr<Sprite> GetSpriteByName(const std::string& name) const;
  /// The translated name of a gift, its amount filling "{0}"; empty for a picture without a name.
  std::string CaptionOf(const DailyRewardManager::myGiftInfo& gift) const;

 private:
  Routine WaitAfterOpening();

  Ref<Animator> animator;
  Ref<Label> text;
  Ref<Label> caption;
  /// The names' terms, in the order of `sprites`.
  std::vector<std::string> names;
  Ref<Image> image;
  Ref<SceneObject> shadow;
  Ref<SceneObject> halo;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

/// One chest of the grid; it hears its own button.
class DailyRewardChest : public Component {
 public:
  static void Describe(Type<DailyRewardChest>& type);

  void SetUp(float delay, DailyRewardView* view, int idx);
  void OnClick();
  void OpenChest();
  void OpenChest(bool status) {
    if (status) OpenChest();
  }
  /// Called by the opening clip as the lid comes off.
  void ChestOpened();
  void ShowContent(const DailyRewardManager::myGiftInfo& gift, bool greyed);
  void RevealNotOpened();
  void SetUpRewardVisual(const DailyRewardManager::myGiftInfo& gift) { _content = gift; }
  void Clean();

  bool isOpen = false;
  int myindex = 0;
  bool _greyed = false;

 private:
  Ref<DailyRewardChestVisual> chestVisual;
  Ref<DailyRewardChestHidder> chestHidderBig;
  Ref<DailyRewardChestHidder> chestHidderText;
  Ref<SceneObject> starExplosionParent;
  Ref<DailyRewardView> _view;
  Ref<Button> _button;
  DailyRewardManager::myGiftInfo _content;
  Ref<DailyRewardChestHidder> _chestHidder;
  Ref<SceneObject> _currentHidder;
};

/// Lets the opening clip reach its chest.
class DailyRewardChestAnimationTrigger : public Component {
 public:
  static void Describe(Type<DailyRewardChestAnimationTrigger>& type);
  void ChestOpened();

 private:
  Ref<DailyRewardChest> chest;
};

/// Opens the daily panel over whatever screen holds it, with a badge while today's free gift waits.
class DailyrewardButton : public Component {
 public:
  static void Describe(Type<DailyrewardButton>& type);
  static bool FreeGet();
  void OnButtonClicked();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  Ref<SceneObject> Notification;
  Ref<Button> Button_;
  Ref<Label> Timer;
  Ref<SceneObject> LoadingDock;
};

/// Hides its object while daily gifts are switched off.
class DailyRewardValidator : public Component {
 public:
  static void Describe(Type<DailyRewardValidator>& type);

 private:
  void WhenCreated() override;
};

/// Developer buttons: another free gift today, and boosters back to three.
class DailyCheatsHandler : public Component {
 public:
  static void Describe(Type<DailyCheatsHandler>& type);
  void OnResetDaily();
  void OnResetBoosters();

 private:
  std::vector<Ref<GenericBoosterConfig>> Configs;
};

}  // namespace zeppit
