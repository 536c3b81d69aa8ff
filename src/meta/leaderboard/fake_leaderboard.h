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
  void ShowLeaderboard(int oldScore, int newScore, Callback<> onFinish);

  Ref<Leaderboard> leaderboard;

 private:
  Routine BeforeFirstFrame() override;

  std::string playerName;
  std::shared_ptr<Sprite> flag;
  std::shared_ptr<Sprite> _playerFlag;
  int _lastScore = 0;
};

}  // namespace zeppit
