#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/leaderboard/leaderboard_rank.h"

namespace platform {
class Image;
class Sprite;
class Text;
class TextField;
}  // namespace platform

namespace zeppit {

class FlagPool;
class LeaderboardAnimationData;
class LeaderboardLayout;
class LeaderboardLayoutAnimation;
class LeaderboardPlayerSlot;
class PseudoPool;

/// The rows of a leaderboard and where their names and flags come from.
class LeaderboardData : public Asset {
 public:
  static void Describe(Type<LeaderboardData>& type);

  Ref<LeaderboardPlayerSlot> slotPrefab;
  int slotCount = 0;        ///< Rows, the player's included. At least 2.
  int playerSlotIndex = 0;  ///< The player's row, counted from the top.
  float margin = 0;         ///< Between two rows.
  Ref<PseudoPool> pseudoPool;
  Ref<FlagPool> flagPool;
  bool showFlagIcons = true;
};

struct LeaderboardPlayerInfo {
  LeaderboardPlayerInfo() = default;
  LeaderboardPlayerInfo(std::shared_ptr<Sprite> flag, std::string name)
      : playerFlag(std::move(flag)), playerName(std::move(name)) {}

  std::shared_ptr<Sprite> playerFlag;
  std::string playerName;
};

/// What one row shows.
struct LeaderboardSlotInfo {
  Vector2 anchoredPosition = kZero2;
  LeaderboardBackgroundColors backgroundColors;
  std::shared_ptr<Sprite> medal;
  std::shared_ptr<LeaderboardPlayerInfo> playerInfo;
  int rank = 0;
  int score = 0;
  bool showScore = false;  ///< Only on the player's row.
};

/// One row: rank, medal, flag, name and, on the player's own row, the score.
class LeaderboardPlayerSlot : public Component {
 public:
  static void Describe(Type<LeaderboardPlayerSlot>& type);

  int Rank() const { return _rank; }
  /// Shows "#12".
  void setRank(int rank);
  Vector2 AnchoredPosition() const;
  void setAnchoredPosition(Vector2 position);
  float Height() const;

  /// Also hides the confirmation effects and shows the flag as the edition says.
  void Initialize(const LeaderboardSlotInfo& slotInfo, bool showFlagIcon);
  void Refresh(const LeaderboardSlotInfo& slotInfo);
  /// Keeps position, name, flag and score.
  void Refresh(int rank, const LeaderboardBackgroundColors& backgroundColors, std::shared_ptr<Sprite> medal);
  void SetMedal(std::shared_ptr<Sprite> medal);
  void UpdateScore(int score);
  /// The effects that confirm the player's new rank.
  void OnValidation();
  /// The player renamed themselves.
  void OnPlayerNameChanged(const std::string& newName);
  /// One row lower.
  void MoveSlotDown(float margin);

  static constexpr std::string_view kPlayerFieldText = "你";

 private:
  Ref<Text> _rankTxt;
  Ref<Image> _flagIcon;
  Ref<Text> _playerName;
  Ref<TextField> _playerNameInputField;
  Ref<Text> _score;
  Ref<Image> _background;
  Ref<Image> _rankBackground;
  Ref<SceneObject> _outline;
  Ref<Image> _medal;
  std::vector<Ref<SceneObject>> _fxValidation;

  int _rank = 0;
  LeaderboardSlotInfo _slotInfo;
};

/// Makes the rows once and fills them for each show: the player's row and the opponents round it.
class LeaderboardLayoutUI {
 public:
  LeaderboardLayoutUI(LeaderboardLayout* layout, LeaderboardRankLogic* rankLogic);
  ~LeaderboardLayoutUI();
  LeaderboardLayoutUI(const LeaderboardLayoutUI&) = delete;
  LeaderboardLayoutUI& operator=(const LeaderboardLayoutUI&) = delete;

  const std::vector<Ref<LeaderboardPlayerSlot>>& Slots() const { return _slots; }
  LeaderboardPlayerSlot* PlayerSlot() const { return _playerSlot; }
  LeaderboardRankLogic* RankLogic() const { return _rankLogic; }
  float Margin() const;

  void Fill(std::shared_ptr<LeaderboardPlayerInfo> playerInfo);
  void Clear();
  /// The player's row stops moving with the others, and is drawn over them.
  void MovePlayerSlotInLayoutTransform();
  void ReturnPlayerSlotToOriginalTransform();
  void RefreshPlayerRank();
  /// The opponents just overtaken go one row and one rank down.
  void MoveLastSlots();
  /// The bottom row comes back as the opponent above the top one, unless that would be above rank 1.
  void SwitchLastSlotIndex();
  void FocusOnSlotIndex(int index);

  void InitNonPlayerSlot(LeaderboardPlayerSlot* slot, Vector2 anchoredPosition, int rank);
  void InitPlayerSlot(Vector2 anchoredPosition, int rank);
  LeaderboardSlotInfo CreateSlotInfo(int rank, bool isPlayer) const;

 private:
  void CreateSlots();
  void UpdateSlots();

  LeaderboardLayout* _leaderboard;
  LeaderboardRankLogic* _rankLogic;
  const LeaderboardData* _leaderboardData;
  Ref<RectTransform> _slotParent;
  Ref<LeaderboardPlayerSlot> _slotPrefab;
  std::vector<Ref<LeaderboardPlayerSlot>> _slots;
  Ref<LeaderboardPlayerSlot> _playerSlot;
  std::shared_ptr<LeaderboardPlayerInfo> _playerInfo;
};

/// The column of rows, which runs one show at a time from its start to the saving of the new rank.
class LeaderboardLayout : public Component {
 public:
  static void Describe(Type<LeaderboardLayout>& type);
  LeaderboardLayout();
  ~LeaderboardLayout() override;

  /// Makes the rows, once.
  void SetUp();
  /// Raised once a climb, just before the player's row shows the new rank.
  Signal<>& RankUpdated();
  /// Raised with the score that the player's row climbs to, whenever a show's new rank is saved: the two belong
  /// together, and whoever keeps the score stores it then.
  Signal<int>& RankSaved() { return _rankSaved; }

  RectTransform* SlotParent() const { return _slotParent; }
  const LeaderboardData* leaderboardData() const { return _leaderboardData; }
  LeaderboardRankLogic* RankLogic() const { return _rankLogic.get(); }
  LeaderboardLayoutUI* LayoutUI() const { return _layoutUI.get(); }
  bool IsAnimating() const { return _isAnimating; }
  bool Paused() const { return _pause; }
  bool setUpDone() const { return _setUpDone; }

  void SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag);
  int GetPlayerRank() const { return _rankLogic->GetPlayerRank(); }
  void Pause(bool pause) { _pause = pause; }

  /// Fills the rows and climbs; ends once the new rank is saved.
  Routine ShowAsync(int previousScore, int newScore);
  Routine Show(int previousScore, int newScore) { return ShowAsync(previousScore, newScore); }
  Routine Show(int previousScore, int newScore, std::string playerName, std::shared_ptr<Sprite> playerFlag);
  /// The rows round the stored rank, standing still. Nothing is saved or reported.
  void ShowNoAnim(int score);
  /// Stops a climb at once, saving the rank it was heading for, and resets the rows.
  void Hide();
  /// Saves the rank that a running climb is heading for, and lets the climb run on: for a show ended while it climbs,
  /// whose score is stored at once, so that the score and the rank never reach the disk one without the other.
  void SaveClimbedRank();

 private:
  void WhenCreated() override { SetUp(); }
  void WhenQuitting() override;
  void WhenDestroyed() override;
  /// What a climb that did not finish leaves: its rank is saved, and nothing of it runs again.
  void EndClimb();
  void SaveNewRank();

  Ref<RectTransform> _slotParent;
  Ref<LeaderboardData> _leaderboardData;
  Ref<LeaderboardRankData> _leaderboardRankData;
  Ref<LeaderboardAnimationData> _leaderboardAnimationData;

  std::unique_ptr<LeaderboardRankLogic> _rankLogic;
  std::unique_ptr<LeaderboardLayoutUI> _layoutUI;
  std::unique_ptr<LeaderboardLayoutAnimation> _layoutAnimation;
  std::unique_ptr<LeaderboardAnalytics> _analytics;
  std::shared_ptr<LeaderboardPlayerInfo> _playerInfo = std::make_shared<LeaderboardPlayerInfo>();
  Cancellation _animationCancelSource;
  RoutineHandle _climb;
  Signal<int> _rankSaved;
  bool _isAnimating = false;
  bool _setUpDone = false;
  bool _pause = false;
};

}  // namespace zeppit
