#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace zeppit {

struct LeaderboardConst {
  static constexpr int firstRank = 1;
  static constexpr std::string_view playerRankLeaderboardKey = "LeaderboardPlayerRank";
  static constexpr std::string_view playerNameLeaderboardKey = "LeaderboardPlayerName";
};

/// (lower, upper] of ranks: (0, 3) is ranks 1, 2 and 3.
using RankRange = std::array<int, 2>;
/// Whether any of the ranges holds the rank.
bool AnyRangeHolds(const std::vector<RankRange>& ranges, int rank);

/// The colours of a row and of its rank badge.
struct LeaderboardBackgroundColors {
  LeaderboardBackgroundColors() = default;
  LeaderboardBackgroundColors(Color background, Color rankBackground)
      : backgroundColor(background), rankBackgroundColor(rankBackground) {}

  Color backgroundColor = kClear;
  Color rankBackgroundColor = kClear;
};

/// The colours of a band of ranks, for the opponents' rows and for the player's own.
class LeaderboardRankColorData : public Asset {
 public:
  static void Describe(Type<LeaderboardRankColorData>& type);
  bool IsRankInRange(int rank) const { return AnyRangeHolds(rankRanges, rank); }

  std::vector<RankRange> rankRanges;
  Color backgroundColor = kWhite;
  Color rankBackgroundColor = kWhite;
  Color playerBackgroundColor = kWhite;
  Color playerRankBackgroundColor = kWhite;
};

/// The medal of a band of ranks.
class LeaderboardMedalData : public Asset {
 public:
  static void Describe(Type<LeaderboardMedalData>& type);
  bool IsInRange(int rank) const { return AnyRangeHolds(_ranges, rank); }
  const std::shared_ptr<Sprite>& MedalSprite() const { return _medalSprite; }

  std::vector<RankRange> _ranges;
  std::shared_ptr<Sprite> _medalSprite;
};

/// How fast the player climbs, and the colours and medals of each rank.
class LeaderboardRankData : public Asset {
 public:
  static void Describe(Type<LeaderboardRankData>& type);

  /// The first band that holds the rank decides; transparent when none does.
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool player) const;
  /// The first band that holds the rank decides; none when none does.
  std::shared_ptr<Sprite> GetMedalByRank(int rank) const;

  int playerStartRank = 0;  ///< The rank of a new player, and the start of the curve.
  int minRankStep = 0;      ///< The least climb of a show.
  int maxRankStep = 0;      ///< The most.
  int maxScore = 0;         ///< The cumulated score at which the curve reaches rank 1. Positive.
  std::vector<Ref<LeaderboardRankColorData>> _colorDatas;
  std::vector<Ref<LeaderboardMedalData>> _leaderboardMedalDatas;
};

/// The arithmetic of one climb. The rank only ever gets better, and it is stored only when a show ends.
class LeaderboardRankLogic {
 public:
  explicit LeaderboardRankLogic(const LeaderboardRankData* data) : _data(data) {}

  /// The stored rank, read anew: during a show, the rank from before it.
  int GetPlayerRank() const;
  /// Starts a show; only the new score moves the player.
  void Initialize(int previousScore, int newScore);
  /// The climb that a cumulated score earns from `PlayerRank`.
  int GetRankEarned(int newScore) const;
  /// The same as a rank; it sets `RankStep` but leaves `NewRank`.
  int GetNextRank(int newScore);
  static float DoEase(float number);
  void SaveNewRank() const;

  LeaderboardBackgroundColors GetPlayerBackgroundsColors() const { return GetBackgroundColorsByRank(NewRank, true); }
  std::shared_ptr<Sprite> GetPlayerMedal() const { return GetMedalByRank(NewRank); }
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const {
    return _data->GetBackgroundColorsByRank(rank, isPlayer);
  }
  std::shared_ptr<Sprite> GetMedalByRank(int rank) const { return _data->GetMedalByRank(rank); }

  int PlayerRank = 0;
  int PreviousRank = 0;
  int NewRank = 0;
  int RankStep = 0;
  int PreviousScore = 0;
  int NewScore = 0;

 private:
  const LeaderboardRankData* _data;
};

/// Reports the shows and hides of the leaderboard.
class LeaderboardAnalytics {
 public:
  explicit LeaderboardAnalytics(const LeaderboardRankLogic* rankLogic) : _rankLogic(rankLogic) {}

  void SendShowLeaderboardEvent() const { SendEvent("show_leaderboard"); }
  /// With the ranks of the last show.
  void SendHideLeaderboardEvent() const { SendEvent("hide_leaderboard"); }
  void SendEvent(const std::string& eventName) const;

 private:
  const LeaderboardRankLogic* _rankLogic;
};

}  // namespace zeppit
