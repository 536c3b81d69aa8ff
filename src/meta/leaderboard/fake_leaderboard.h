#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/base/so_singleton.h"
#include "meta/leaderboard/leaderboard.h"

namespace zeppit {

/// The points of all levels together, in the preferences only. It is what moves the player up the ranks.
class CumulatedScore : public SOSingleton<CumulatedScore> {
 public:
  static constexpr std::string_view BinaryPrefs_CumulatedScore = "BinaryPrefs_CumulatedScore";

  static int cumulatedScore();
  static void setCumulatedScore(int score);
  static int Get() { return cumulatedScore(); }
  static int value() { return cumulatedScore(); }
  static void Add(int valueP);
  void DOReset() { setCumulatedScore(0); }
};

/// The game's host of the leaderboard popup. There is no server: the opponents are made up. Coins fly to its rectangle.
class FakeLeaderboard : public Component {
 public:
  static void Describe(Type<FakeLeaderboard>& type);
  static Ref<FakeLeaderboard> Instance() { return FindComponent<FakeLeaderboard>(); }
  /// Forgets the player's rank.
  static void ResetLeaderBoard();

  /// The cumulated score as this level began.
  int LastScore() const { return _lastScore; }
  /// Adds to the level's score and to the cumulated one.
  void AddScore(int val);
  /// Adds what it takes to bring the cumulated score up to `score`; nothing when it is there already.
  void CommitScore(int score);
  void ShowLeaderboard(int oldScore, int newScore, Callback<> onFinish);
  /// Shows the climb of this level's points, up to a cumulated score of `score`: from the level's start, or on from
  /// where an earlier climb of the level got to, so that the row never drops. The score is stored with the rank the
  /// climb saves, and again at the show's end, so that a level adds to it once however its shows end.
  void ClimbTo(int score);
  /// A claim that has paid its coins owes the cumulated score `score` until its climb sets off: a quit before that
  /// stores the score with its rank, as the climb would have, so that the coins are never kept without them.
  void Owe(int score) { _owed = score; }

  Ref<Leaderboard> leaderboard;

 private:
  Routine BeforeFirstFrame() override;
  void WhenQuitting() override;

  std::string playerName;
  std::shared_ptr<Sprite> flag;
  std::shared_ptr<Sprite> _playerFlag;
  int _lastScore = 0;
  int _owed = 0;
};

}  // namespace zeppit
