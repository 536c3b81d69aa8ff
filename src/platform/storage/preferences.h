#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Small values kept by key in preferences.json. A key holds one value: setting it as another type replaces it, and
/// reading it as another type gives the fallback. Until a data folder is opened they live in memory only.
namespace platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is refused with a log line.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file now, unless nothing changed. False when the write failed; the values then stay unsaved.
bool Save();
/// Replaces the values in memory by those of the data folder.
void Load();
bool hasUnsavedChanges();
/// Every value, as the file holds them: {"int": {…}, "float": {…}, "string": {…}}.
nlohmann::json ToJson();

}  // namespace platform::Preferences
