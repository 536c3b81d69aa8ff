/*
 * Keeps typed values in the preferences, where each setter and each deletion is followed by a
 * save. Dates travel as text through the string calls, so reading one means parsing what was
 * stored.
 */
#include "regional/startup/game_data.h"

#include "platform/math/text.h"
#include "platform/storage/preferences.h"

namespace zeppit {

int GameData::GetInt(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); }

void GameData::SetInt(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

float GameData::GetFloat(std::string_view key, float fallback) { return Preferences::GetFloat(key, fallback); }

void GameData::SetFloat(std::string_view key, float value) {
  Preferences::SetFloat(key, value);
  Preferences::Save();
}

std::string GameData::GetString(std::string_view key, std::string_view fallback) {
  return Preferences::GetString(key, fallback);
}

void GameData::SetString(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

// `time` is overwritten even on failure, so a caller can't keep a default in it and must look at
// the result.
bool GameData::TryGetDateTime(std::string_view key, DateTime& time) {
  const std::optional<DateTime> stored = DateTime::Parse(GetString(key));
  time = stored.value_or(DateTime{});
  return stored.has_value();
}

// The blank test comes before parsing, so only a blank text reaches `fallback`; a stored "abc"
// gives `DateTime{}` instead.
DateTime GameData::GetDateTime(std::string_view key, DateTime fallback) {
  const std::string text = GetString(key);
  return IsBlank(text) ? fallback : DateTime::Parse(text).value_or(DateTime{});
}

void GameData::Delete(std::string_view key) {
  Preferences::DeleteKey(key);
  Preferences::Save();
}

void GameData::DeleteAll() {
  Preferences::DeleteAll();
  Preferences::Save();
}

}  // namespace zeppit
