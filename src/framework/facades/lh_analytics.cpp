/*
 * Passes each game's start and end to the publisher and keeps the local records that go with them.
 * A start adds one to the persisted count and an end leaves it alone, so both ends of a game see
 * the same number. OnGamePlayed is raised last, once everything else is up to date.
 */
#include "framework/facades/lh_analytics.h"

#include "framework/base/lh_log.h"
#include "platform/device/application.h"
#include "platform/math/text.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

// Scores are saved on the device under this key; with another key, those already saved would no
// longer be found.
constexpr std::string_view kHighScoreKey = "LHFrumo_HighScore";

// Pads with zeros to five digits: level 7 becomes 00007.
std::string LevelText(int level) { return FormatValue(level, "00000"); }

}  // namespace

REGISTER_TYPE(LHAnalytics);

void LHAnalytics::Describe(Type<LHAnalytics>& type) {
  type.Field("GAME_COUNT", &LHAnalytics::GAME_COUNT).Field("GAME_START", &LHAnalytics::GAME_START);
}

int LHAnalytics::gameCount() const { return GAME_COUNT->value(); }
void LHAnalytics::setGameCount(int count) { GAME_COUNT->setValue(count); }
int LHAnalytics::gameStart() const { return GAME_START->value(); }

void LHAnalytics::OnGameStarted(int currentLevel) {
  RaveloFrumo::OnGameStarted(LevelText(currentLevel));
  HasGameStarted = true;
  // The sum is taken in double, where adding one to the largest int cannot overflow.
  setGameCount(TruncateToInt(gameCount() + 1.0));
}

void LHAnalytics::OnGameFinished(int currentLevel, bool levelComplete, int score,
                                 const EventProperties& eventProperties) {
  // The publisher ranks players by how far they have come, so its score is the level.
  RaveloFrumo::OnGameFinished(levelComplete, static_cast<float>(currentLevel), LevelText(currentLevel));
  // Stored as a float, which is exact for whole numbers up to 16777216. A score that only equals
  // the record is not written again.
  const auto points = static_cast<float>(score);
  if (Preferences::GetFloat(kHighScoreKey) < points) Preferences::SetFloat(kHighScoreKey, points);
  LHLog::Log("LHAnalytics", FormatIndexed("Sending progression event OnGameFinished - levelComplete? {0} to Game "
                                          "Analytics - Application.version {1} currentLevel = {2} - score = {3}",
                                          levelComplete, Application::version(), LevelText(currentLevel), score));
  HasGameStarted = false;
  // Listeners find HasGameStarted already false. If the count was 4 before this game, they get 5.
  OnGamePlayed.Raise(gameCount(), levelComplete);
}

void LHAnalytics::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties,
                                   const std::string& type) {
  RaveloFrumo::TrackCustomEvent(eventName, eventProperties, type,
                                {AnalyticsProvider::GameAnalytics, AnalyticsProvider::RaveloAnalytics});
}

}  // namespace zeppit
