/*
 * Hosts the leaderboard popup and keeps the cumulated score in the preferences. ClimbTo shows the
 * rise, and both the popup's RankSaved event and the show's end lead to CommitScore, which stores
 * the points. A debt noted by Owe is settled either by the next climb or on quitting.
 */
#include "meta/leaderboard/fake_leaderboard.h"

#include <utility>

#include "framework/game/score.h"
#include "meta/leaderboard/leaderboard_rank.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(CumulatedScore);
REGISTER_TYPE(FakeLeaderboard);

int CumulatedScore::cumulatedScore() { return Preferences::GetInt(BinaryPrefs_CumulatedScore); }
void CumulatedScore::setCumulatedScore(int score) { Preferences::SetInt(BinaryPrefs_CumulatedScore, score); }
void CumulatedScore::Add(int valueP) { setCumulatedScore(cumulatedScore() + valueP); }

void FakeLeaderboard::Describe(Type<FakeLeaderboard>& type) {
  type.Field("leaderboard", &FakeLeaderboard::leaderboard)
      .Field("playerName", &FakeLeaderboard::playerName)
      .Field("flag", &FakeLeaderboard::flag);
  type.Operation("ResetLeaderBoard", &FakeLeaderboard::ResetLeaderBoard)
      .Operation("AddScore", &FakeLeaderboard::AddScore);
}

void FakeLeaderboard::ResetLeaderBoard() { Preferences::DeleteKey(LeaderboardConst::playerRankLeaderboardKey); }

Routine FakeLeaderboard::BeforeFirstFrame() {
  _playerFlag = flag;
  // Stays fixed for the level, as the floor from which its climbs start.
  _lastScore = CumulatedScore::cumulatedScore();
  leaderboard->object()->SetActive(true);
  leaderboard->SetPlayerInfo(playerName, _playerFlag);
  leaderboard->RankSaved().Subscribe(this, &FakeLeaderboard::CommitScore);
  co_return;
}

void FakeLeaderboard::AddScore(int val) {
  if (Score::instance()) Score::setValue(Score::value() + val);
  CumulatedScore::Add(val);
}

void FakeLeaderboard::CommitScore(int score) {
  // Only the difference is added, so repeated calls are harmless: with 130 stored, a score of 150
  // adds 20 the first time and nothing the second.
  const int missing = score - CumulatedScore::cumulatedScore();
  if (missing > 0) AddScore(missing);
}

void FakeLeaderboard::ShowLeaderboard(int oldScore, int newScore, Callback<> onFinish) {
  leaderboard->Show(oldScore, newScore, std::move(onFinish));
}

void FakeLeaderboard::ClimbTo(int score) {
  // The climb now carries what was owed: it stores it as it ends, or as the game quits.
  _owed = 0;
  const int from = std::max(_lastScore, CumulatedScore::cumulatedScore());
  // Neither end can fall below what is stored. If the level began at 100 and 130 is stored, a
  // climb to 150 runs from 130, and one to 120 stays at 130.
  const int to = std::max(from, score);
  // A show ended while it still climbs, as by the level's NEXT, stores its score now: its rank goes with it.
  ShowLeaderboard(from, to, {this, [this, to] {
                               leaderboard->SaveClimbedRank();
                               CommitScore(to);
                             }});
}

void FakeLeaderboard::WhenQuitting() {
  const int owed = std::exchange(_owed, 0);
  if (owed <= 0 || !leaderboard) return;
  // The climb is started only to be ended at once, because its end is what stores the rank
  // together with the score.
  ClimbTo(owed);
  leaderboard->HideAndEndLeaderboard(false);
}

}  // namespace zeppit
