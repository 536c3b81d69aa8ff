#pragma once

#include <string>
#include <string_view>

#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace zeppit {

/// The preferences, saved at once after every change.
class GameData {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  /// True only for a stored 1.
  static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) == 1; }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);

  /// False, with the earliest date, when there is no readable one.
  static bool TryGetDateTime(std::string_view key, DateTime& time);
  /// `fallback` for a blank text; the earliest date for an unreadable one.
  static DateTime GetDateTime(std::string_view key, DateTime fallback);
  static void SetDateTime(std::string_view key, DateTime time) { SetString(key, time.ToString()); }

  /// A JSON record; a default one when there is no readable one.
  template <class T>
  static T LoadData(std::string_view key) {
    return FromJson<T>(GetString(key)).value_or(T{});
  }
  template <class T>
  static void LoadData(std::string_view key, T& data) {
    data = LoadData<T>(key);
  }
  template <class T>
  static void SaveData(std::string_view key, const T& data) {
    SetString(key, ToJson(data));
  }

  static void Delete(std::string_view key);
  static void DeleteAll();
};

}  // namespace zeppit
