#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace platform {
class CanvasGroup;
class Sprite;
}  // namespace platform

namespace zeppit {

class CurrentLevel;
class DailyRewardChest;
class DailyRewardView;
class GenericBoosterConfig;
class IncrementalConfig;
struct Item;

/// What a daily gift can be.
enum class REWARD_TYPE {
  GOLD = 0,
  SKIN = 1,
  INCREMENTAL_MOVES = 2,
  INCREMENTAL_SPEED = 3,
  INCREMENTAL_EARNINGS = 4,
  BOOSTER_FREEZE = 5,
  BOOSTER_STEEL = 6,
  BOOSTER_SHRINK = 7,
};

/// One gift of the daily grid as authored, and what it grants once it has been set up for the day.
struct DailyRewardRewardInfo {
  static void Describe(Type<DailyRewardRewardInfo>& type);

  /// Coins, capped at 3.
  void Setup();
  /// The first of the locked shapes, when more than two are locked and upgrades are on.
  void Setup(const std::vector<std::shared_ptr<Item>>& lockedShapes);
  void Setup(IncrementalConfig* upgrade);
  void Setup(GenericBoosterConfig* booster);
  /// The first of: one upgrade step, booster charges, the shape, coins.
  void GiveReward() const;

  const std::shared_ptr<platform::Sprite>& Sprite() const { return _sprite; }
  int Amount() const { return _amount; }
  bool CanBeLoot() const { return _canBeLoot; }
  /// The picture's name as the save file keeps it.
  std::string SpriteName() const;

  std::shared_ptr<platform::Sprite> defaultSprite;
  int defaultAmount = 0;
  REWARD_TYPE type = REWARD_TYPE::GOLD;
  /// In the weighted pick; 0 is never picked.
  float Weight = 0;

  std::shared_ptr<platform::Sprite> _sprite;
  int _amount = 0;
  bool _canBeLoot = false;
  std::shared_ptr<Item> _currentSkin;
  Ref<IncrementalConfig> _currentIncremental;
  Ref<GenericBoosterConfig> _currentBooster;
};

/// The daily gift panel: a grid of closed chests, one free pick a day and more for videos. It keeps the day's gifts
/// in GameSaveData.txt so that a restart on the same day shows the same chests, opened or not. It lives for the run.
class DailyRewardManager : public Component {
 public:
  /// One chest of the day as shown and saved.
  struct myGiftInfo {
    int index = 0;
    std::string spriteName;
    int amout = 0;
    bool open = false;
    bool operator==(const myGiftInfo&) const = default;
  };

  static constexpr const char* LAST_DAILY_REWARD_DATE = "Ravelo_Last_Daily_reward_Date";
  static constexpr const char* kSaveFile = "GameSaveData.txt";
  static constexpr const char* kNewListKey = "dailyRewardInfo";
  static constexpr const char* kFreeKey = "dailyFree";

  static void Describe(Type<DailyRewardManager>& type);
  /// Empty when no scene holds one.
  static Ref<DailyRewardManager> Instance();
  static void AddCurrency(int amount);
  static bool IsInAB();
  static void DoVibrateMedium();
  /// The next midnight after the manager was made, for the daily reminder.
  static DateTime notifTime;

  /// The gifts as the save file writes them: "3,Coin!0#1|1,MoreMoveIcon!1#0".
  static std::string FormatGifts(const std::vector<myGiftInfo>& gifts);
  /// None when a record is malformed.
  static std::optional<std::vector<myGiftInfo>> ParseGifts(const std::string& datas);

  int GetCurrentLevel() const;
  void DoDailyCheck();
  static bool IsRewardAvailable();
  void Show(Callback<> onClose);
  /// From a home button: with no free pick left, the panel opens straight on its buttons.
  void FirstShow(Callback<> onClose);
  void ShowButtons();
  void HideButtons();
  void Hide();
  void HideCanvasGroup();
  void OnNoThanksClicked();
  void OnClaimClicked();
  void OnRVClicked();
  void OnCoinClicked();
  /// One more pick, after a video or a purchase.
  void OnComplete(bool success);
  bool GetOpenStatusByIdx(int idx) const;
  bool GetOpenStatus() const;
  void ChangeOpenStatus(int idx);
  const myGiftInfo* GetInfoByIndex(int idx) const;
  /// Grants the gift of a chest that has just opened, saves, and shows the buttons a second later.
  void CollectReward(int idx);
  void OpenChest(DailyRewardChest* chest);
  /// Shows what every closed chest held, without granting it.
  void OpenAllChestsGreyed();
  static DateTime LastCollectDate();
  static void setLastCollectDate(DateTime date);
  TimeSpan NextRewardTimeSpan() const;
  void InitRewards();
  DailyRewardRewardInfo* NextReward();
  DailyRewardRewardInfo* RealReward() const { return _randomReward; }

  bool Clicked() const { return _clicked; }
  void setClicked(bool clicked) { _clicked = clicked; }
  bool FristEnter = false;
  Ref<DailyRewardView> view;
  const std::vector<myGiftInfo>& gifts() const { return myinfo; }

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  void GiftInfo();
  void BuildGifts();
  void SetupReward(DailyRewardRewardInfo& reward);
  void FormatData() const;
  bool DataFormat();
  void CancelCurrentStep() const { _cancellation.Cancel(); }
  Routine Collect(int idx);
  Routine FadeIn(float endValue, float duration);

  static inline Ref<DailyRewardManager> instance;

  Ref<CanvasGroup> canvasGroup;
  Ref<SceneObject> rvButton;
  Ref<SceneObject> noThanksButton;
  Ref<SceneObject> claimButton;
  Ref<SceneObject> coinButton;
  std::vector<DailyRewardRewardInfo> defaultRewards;
  Ref<IncrementalConfig> IncrementalMoves;
  Ref<IncrementalConfig> IncrementalSpeed;
  Ref<IncrementalConfig> IncrementalEarnings;
  Ref<GenericBoosterConfig> FreezeConfig;
  Ref<GenericBoosterConfig> SteelConfig;
  Ref<GenericBoosterConfig> ShrinkConfig;

  std::vector<myGiftInfo> myinfo;
  /// Index i is the reward behind gift i.
  std::vector<DailyRewardRewardInfo*> rewards;
  Callback<> _callback;
  bool _clicked = false;
  Cancellation _cancellation;
  std::vector<DailyRewardRewardInfo*> _rewardsInfo;
  DailyRewardRewardInfo* _randomReward = nullptr;
};

}  // namespace zeppit
