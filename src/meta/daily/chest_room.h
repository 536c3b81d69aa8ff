#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/runtime.h"

namespace platform {
class Animator;
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace zeppit {

class Chest;
class ChestRoomAdapter;
class ChestRoomView;
class KeyCollectable;

/// One gift of the chest room: a picture and how many.
struct RewardInfo {
  static void Describe(Type<RewardInfo>& type);

  std::shared_ptr<Sprite> sprite;
  int amount = 0;
};

/// Counts the keys collected in levels and opens the chest room once there are enough. It makes the room's popup.
class ChestRoomKeysManager : public Component {
 public:
  static constexpr const char* TotalCollectedKey = "Ravelo_Total_Collected_Key";
  static constexpr const char* LasCollectedKeyLevel = "Ravelo_Last_Collected_Key_Level";

  static void Describe(Type<ChestRoomKeysManager>& type);
  /// Empty while no scene holds one.
  static Ref<ChestRoomKeysManager> Instance();

  static int KeysCount();
  static void setKeysCount(int count);
  /// The level at which the last key was collected.
  static int LastCollectedKey();
  static void setLastCollectedKey(int level);
  static int CurrentKeys() { return KeysCount(); }
  /// Levels between two keys: one after the first key, else two.
  static int LevelsToWait() { return KeysCount() == 1 ? 1 : 2; }

  /// Whether a level may hold a key: none before level 3, and not too soon after the last one.
  bool ShouldSpawnKey(int currentLevel) const;
  bool HasEnoughKey() const { return KeysCount() >= keysNeededToOpen; }
  void ComputeKeyCollected(int currentLevel);
  /// Opens the room when there are enough keys, spending them; `onClose` runs when it closes, or at once without.
  void TryOpenChestRoom(Callback<> onClose);
  void TryOpenChestRoom() { TryOpenChestRoom({}); }

  Signal<> onKeyCollected;
  int keysNeededToOpen = 3;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  Ref<ChestRoomAdapter> _chestRoomPanel;
  Ref<KeyCollectable> _keyPrefab;
  static inline Ref<ChestRoomKeysManager> instance;
};

/// The chest room's popup: it deals the rewards, offers a video once the keys run out, and closes itself once every
/// chest is open. One lives for the run.
class ChestRoomAdapter : public Component {
 public:
  static void Describe(Type<ChestRoomAdapter>& type);
  static Ref<ChestRoomAdapter> Instance();

  // What the room does to the rest of the game. This room stays apart from the wallet and the sounds.
  static void AddCurrency(int) {}
  static void PlaySound(const std::shared_ptr<AudioClip>&) {}
  static void DoVibrateMedium() {}
  static int GetCurrentLevel() { return 0; }
  static bool IsInAB() { return true; }

  void HideCanvasGroup();
  void InitRewards();
  void Show(Callback<> onClose);
  /// The video offer at once, the way out three seconds later.
  void ShowButtons();
  void HideButtons();
  void Hide();
  void OnNoThanksClicked();
  void OnRVClicked();
  void OnComplete(bool success);
  /// The next reward to deal, or none once all are dealt.
  const RewardInfo* NextReward() const;
  void CollectReward();
  const RewardInfo& BestReward() const { return _bestReward; }
  const std::vector<RewardInfo>& rewardsLeft() const { return _rewardsLeft; }

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void CancelCurrentStep() const { _cancellationTokenSource.Cancel(); }
  Routine FadeIn(float endValue, float duration);
  Routine ButtonsInTime();
  Routine Collect();

  Ref<CanvasGroup> canvasGroup;
  Ref<ChestRoomView> chestRoomView;
  Ref<SceneObject> rvButton;
  Ref<SceneObject> noThanksButton;
  std::vector<RewardInfo> defaultRewards;
  RewardInfo defaultBestReward;
  std::shared_ptr<AudioClip> bigGemSound;

  RewardInfo _bestReward;
  std::vector<RewardInfo> _rewardsLeft;
  Callback<> _callback;
  Cancellation _cancellationTokenSource;
  static inline Ref<ChestRoomAdapter> instance;
};

/// Makes the chests, once, and arms them at each opening of the room.
class ChestArea : public Component {
 public:
  static void Describe(Type<ChestArea>& type);

  void FillGrid(int numberOfChests, ChestRoomView* view);
  bool IsChestAvailable() const;
  void Clean();
  bool IsInitialized() const { return !chests.empty(); }

  std::vector<Ref<Chest>> chests;

 private:
  Ref<Chest> chest;
  Ref<Transform> chestGrid;
};

class KeyVisual;

/// The row of keys: a used key stays in its place, greyed, until the keys are given again.
class KeyArea : public Component {
 public:
  static void Describe(Type<KeyArea>& type);

  /// Makes up to `numberOfKey` keys available, reusing used ones first and making the rest.
  void SetKeys(int numberOfKey);
  /// Uses the first available key; false when none is left.
  bool UseAKey();
  bool IsAKeyAvailable() const;
  void Dispose();

  std::vector<Ref<KeyVisual>> keys;

 private:
  Ref<KeyVisual> keyPrefab;
};

/// The picture of the best reward, over the grid.
class BestRewardArea : public Component {
 public:
  static void Describe(Type<BestRewardArea>& type);
  void SetUp(const std::shared_ptr<Sprite>& sprite, Color color);

  Ref<Image> image;
};

/// The room's grid, its keys and its best reward.
class ChestRoomView : public Component {
 public:
  static void Describe(Type<ChestRoomView>& type);

  void OnOpen();
  void FillUpKeys();
  void UseAKey(Chest* chest);
  /// At a chest's reveal: it takes the next reward, which is collected.
  void OpenChest(Chest* chest);
  void PlayCollect();
  void OnChestOpened();
  Transform* Root() const;

  Ref<ChestArea> chestArea;
  Ref<KeyArea> keyArea;
  Ref<BestRewardArea> bestRewardArea;
  int keysMax = 3;
  int chestsMax = 9;
  Ref<Chest> currentChest;

 private:
  void WhenDestroyed() override;
  Routine CloseWhenAllOpen();

  bool _lastChestHasOpened = false;
  Cancellation _cancellationTokenSource;
};

/// The body of a chest: it giggles now and then while it waits.
class ChestVisual : public Component {
 public:
  static void Describe(Type<ChestVisual>& type);

  void SetUp(float delay);
  void Open();
  void Clean() { isAlive = false; }

  bool isAlive = false;

 private:
  Routine IdleLoop(float delay);

  Ref<Animator> animator;
  float timeBetweenLoop = 2;  // seconds
};

/// What a chest held, shown once it is open: the picture, and the amount where there is a label for it.
class ChestHidder : public Component {
 public:
  static void Describe(Type<ChestHidder>& type);

  void Set(const RewardInfo& reward);
  void Open();
  void OnOpened();

 private:
  Routine WaitAfterOpening();

  Ref<Animator> animator;
  Ref<Label> text;
  Ref<Image> image;
};

/// One chest of the room; it hears its own button.
class Chest : public Component {
 public:
  static void Describe(Type<Chest>& type);

  void SetUp(float delay, ChestRoomView* view);
  void OnClick();
  void OpenChest();
  /// Called by the opening clip as the lid comes off.
  void ChestOpened();
  void ShowContent(const RewardInfo& reward);
  void SetUpRewardVisual(const RewardInfo& reward) { _content = reward; }
  void Clean();

  bool isOpen = false;
  RewardInfo _content;

 private:
  Ref<ChestVisual> chestVisual;
  Ref<ChestHidder> chestHidderBig;
  Ref<ChestHidder> chestHidderText;
  Ref<ChestHidder> _chestHidder;
  Ref<Button> _button;
  Ref<ChestRoomView> _chestRoomView;
};

/// Lets the opening clip reach its chest.
class ChestAnimationTrigger : public Component {
 public:
  static void Describe(Type<ChestAnimationTrigger>& type);
  void ChestOpened();

 private:
  Ref<Chest> chest;
};

/// One key of the row.
class KeyVisual : public Component {
 public:
  static void Describe(Type<KeyVisual>& type);

  void Enable();
  void Disable();
  /// False when it was available already.
  bool CanBeEnable();
  /// False when it was used already.
  bool CanBeDisable();
  void Dispose();

  bool isKeyEnable = false;

 private:
  Ref<Image> image;
  std::shared_ptr<Sprite> keyEnable;
  std::shared_ptr<Sprite> keyDisable;
  Color disableColor{1, 1, 1, 0.4f};
  Ref<Image> fadeLight;
};

/// The keys collected so far, shown for a moment in a level after each new one.
class KeyCanvas : public Component {
 public:
  static void Describe(Type<KeyCanvas>& type);
  void OnKeyCollected();

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
  Routine DelayedHideRoot(float delay);

  std::vector<Ref<SceneObject>> disabledKeys;
  std::vector<Ref<SceneObject>> enableKeys;
  Ref<SceneObject> root;
  Cancellation _cancellationTokenSource;
};

/// A key in a level, collected by whatever touches it.
class KeyCollectable : public Component, public ContactListener2D {
 public:
  static void Describe(Type<KeyCollectable>& type);
  void DoCollect();
  bool collected() const { return _collected; }

 private:
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void OnTriggerBegin(Collider2D* other) override;

  Ref<Collider2D> keyCollider;
  Ref<SceneObject> particleGetKey;
  Ref<SceneObject> particleGlow;
  Ref<Animator> anim;
  std::shared_ptr<AudioClip> collectSound;
  bool _collected = false;
};

}  // namespace zeppit
