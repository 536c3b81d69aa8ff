/*
 * Works out how far the player climbs for a score and which colours and medal go with a rank.
 * `Initialize` reads the stored rank, earns a step from the new score and fixes `NewRank`; the
 * stored value stays as it was until `SaveNewRank` writes it. The colour and medal lookups go
 * through their bands in list order, and the analytics read the ranks off the same logic object,
 * so an event carries those of the latest `Initialize`.
 */
#include "meta/leaderboard/leaderboard_rank.h"

#include <cmath>
#include <cstdlib>

#include "framework/facades/ravelo_frumo.h"
#include "platform/render/sprite.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(LeaderboardRankColorData);
REGISTER_TYPE(LeaderboardMedalData);
REGISTER_TYPE(LeaderboardRankData);

bool AnyRangeHolds(const std::vector<RankRange>& ranges, int rank) {
  for (const auto& [lower, upper] : ranges) {
    // The open lower end lets neighbouring bands share a border: with (0, 3] and (3, 10], rank 3
    // belongs to the first only.
    if (lower < rank && rank <= upper) return true;
  }
  return false;
}

void LeaderboardRankColorData::Describe(Type<LeaderboardRankColorData>& type) {
  type.Field("rankRanges", &LeaderboardRankColorData::rankRanges)
      .Field("backgroundColor", &LeaderboardRankColorData::backgroundColor)
      .Field("rankBackgroundColor", &LeaderboardRankColorData::rankBackgroundColor)
      .Field("playerBackgroundColor", &LeaderboardRankColorData::playerBackgroundColor)
      .Field("playerRankBackgroundColor", &LeaderboardRankColorData::playerRankBackgroundColor);
}

void LeaderboardMedalData::Describe(Type<LeaderboardMedalData>& type) {
  type.Field("_ranges", &LeaderboardMedalData::_ranges).Field("_medalSprite", &LeaderboardMedalData::_medalSprite);
}

void LeaderboardRankData::Describe(Type<LeaderboardRankData>& type) {
  type.Field("playerStartRank", &LeaderboardRankData::playerStartRank)
      .Field("minRankStep", &LeaderboardRankData::minRankStep)
      .Field("maxRankStep", &LeaderboardRankData::maxRankStep)
      .Field("maxScore", &LeaderboardRankData::maxScore)
      .Field("_colorDatas", &LeaderboardRankData::_colorDatas)
      .Field("_leaderboardMedalDatas", &LeaderboardRankData::_leaderboardMedalDatas);
}

LeaderboardBackgroundColors LeaderboardRankData::GetBackgroundColorsByRank(int rank, bool player) const {
  for (const Ref<LeaderboardRankColorData>& band : _colorDatas) {
    // An empty entry in the list is passed over like a band that does not hold the rank.
    if (!band || !band->IsRankInRange(rank)) continue;
    return player ? LeaderboardBackgroundColors(band->playerBackgroundColor, band->playerRankBackgroundColor)
                  : LeaderboardBackgroundColors(band->backgroundColor, band->rankBackgroundColor);
  }
  return {};
}

std::shared_ptr<Sprite> LeaderboardRankData::GetMedalByRank(int rank) const {
  for (const Ref<LeaderboardMedalData>& band : _leaderboardMedalDatas) {
    if (band && band->IsInRange(rank)) return band->MedalSprite();
  }
  return nullptr;
}

int LeaderboardRankLogic::GetPlayerRank() const {
  return Preferences::GetInt(LeaderboardConst::playerRankLeaderboardKey, _data->playerStartRank);
}

void LeaderboardRankLogic::Initialize(int previousScore, int newScore) {
  PreviousScore = previousScore;
  NewScore = newScore;
  // This has to come before `GetRankEarned`, which measures the climb from `PlayerRank`.
  PlayerRank = PreviousRank = GetPlayerRank();
  const int step = GetRankEarned(newScore);
  NewRank = PlayerRank - step;
  RankStep = step;
}

// A quarter sine from the start rank at score 0 to rank 1 at `maxScore`. The climb is the distance to that curve,
// held between the least and the most step, and never past rank 1.
int LeaderboardRankLogic::GetRankEarned(int newScore) const {
  const float ratio = static_cast<float>(newScore) / static_cast<float>(_data->maxScore);
  const float t = std::sin(ratio * kPi * 0.5f);
  const float start = static_cast<float>(_data->playerStartRank);
  // With a start rank of 1000 and t = 0.5 this is 1000 − 999 × 0.5 = 500.5, which rounds to 500.
  const float target = start + (1.0f - start) * std::clamp(t, 0.0f, 1.0f);
  const int rounded = static_cast<int>(std::nearbyint(target));  // a half goes to the even neighbour
  // From rank 5 with a most step of 20 the cap is 4, which ends exactly on rank 1. On rank 1 it is
  // 0.
  const int cap = std::min(PlayerRank - LeaderboardConst::firstRank, _data->maxRankStep);
  const int distance = std::abs(PlayerRank - rounded);
  const int clamped = distance < _data->minRankStep ? _data->minRankStep : distance > cap ? cap : distance;
  // The least step can be larger than the cap. On rank 2 with a least step of 3, `clamped` is 3
  // but the cap is 1, so the player stops at rank 1.
  return std::min(clamped, cap);
}

// `PlayerRank` must be set first. As `NewRank` is untouched, a call here does not change what
// `SaveNewRank` will store.
int LeaderboardRankLogic::GetNextRank(int newScore) {
  RankStep = GetRankEarned(newScore);
  return PlayerRank - RankStep;
}

float LeaderboardRankLogic::DoEase(float number) { return std::sin(number * kPi * 0.5f); }

// Needs an earlier `Initialize`, for until then `NewRank` is 0. Saving twice stores the same rank
// again.
void LeaderboardRankLogic::SaveNewRank() const {
  Preferences::SetInt(LeaderboardConst::playerRankLeaderboardKey, NewRank);
}

void LeaderboardAnalytics::SendEvent(const std::string& eventName) const {
  const EventProperties properties = {{"level_number", AnalyticsStorageHelper::GetLevel()},
                                      {"game_count", std::to_string(AnalyticsStorageHelper::GetGameCount())},
                                      {"previous_rank", _rankLogic->PreviousRank},
                                      {"new_rank", _rankLogic->NewRank}};
  RaveloFrumo::TrackCustomEvent(eventName, properties, "custom");
}

}  // namespace zeppit
