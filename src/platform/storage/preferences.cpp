/*
 * Holds typed values in one map and moves them to and from a JSON file with a section for each
 * type. The setters go through Set, which marks real changes in `unsaved`; Save writes only when
 * that is set, and Load clears it. Load also hands Parse to SaveFile::Read as the check, so a file
 * that does not parse in full gives way to its previous copy.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "platform/device/log.h"
#include "platform/math/text.h"
#include "platform/storage/data_folder.h"

namespace platform::Preferences {
namespace {

using nlohmann::json;
using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

constexpr std::string_view kFileName = "preferences.json";

Values& values() {
  // Never freed, so that it stays usable during static destruction.
  static Values& instance = *new Values;
  return instance;
}

bool unsaved = false;

// Gives null for a missing key and for a value of another type alike, which is how the getters
// come to their fallback.
template <class T>
const T* Find(std::string_view key) {
  const auto found = values().find(key);
  return found == values().end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // Setting 1 over 1 changes nothing, but the int 1 over the float 1.0 does, as Find<int> gives
  // null there.
  if (const T* old = Find<T>(key); old && *old == value) return;
  values().insert_or_assign(std::string(key), std::move(value));
  unsaved = true;
}

// Compared as double, so 3000000000 is refused instead of wrapping round. 3.0 is refused too,
// being no integer in JSON.
bool FitsInt(const json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

// Whole numbers pass as well; 1e39 does not, as it is beyond the range of a float.
bool FitsFloat(const json& value) { return value.is_number() && std::isfinite(value.get<float>()); }

bool IsString(const json& value) { return value.is_string(); }

// A missing section is fine, but one unfit value fails the whole file. A key found in two sections
// keeps the value of the one read later.
template <class T>
bool ReadSection(const json& file, const char* name, bool (*fits)(const json&), Values& into) {
  const auto section = file.find(name);
  if (section == file.end()) return true;
  if (!section->is_object()) return false;
  for (const auto& [key, value] : section->items()) {
    if (!fits(value)) return false;
    into[key] = value.template get<T>();
  }
  return true;
}

std::optional<Values> Parse(const std::string& text) {
  const json file = json::parse(text, nullptr, false);
  Values parsed;
  if (file.is_object() && ReadSection<int>(file, "int", FitsInt, parsed) &&
      ReadSection<float>(file, "float", FitsFloat, parsed) &&
      ReadSection<std::string>(file, "string", IsString, parsed)) {
    return parsed;
  }
  return std::nullopt;
}

// Plain widening would write 0.1f as 0.10000000149011612.
double WithFewestDigits(float value) {
  // For 0.1f the text "0.1" parses to the double 0.1, which narrows to 0.1f again, so 0.1 is
  // written. If the way back gave another float, the exact value would be used.
  const double shortened = ParseDouble(FloatText(value)).value_or(value);
  return static_cast<float>(shortened) == value ? shortened : value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    Set(key, value);
  } else {
    Log::Error("The preference \"{}\" cannot hold {}, and keeps its value.", key, value);
  }
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return values().contains(key); }

// The |= keeps an earlier unsaved change when the key was not there.
void DeleteKey(std::string_view key) { unsaved |= values().erase(std::string(key)) > 0; }

void DeleteAll() {
  values().clear();
  unsaved = true;
}

bool Save() {
  // The replace handler puts a substitute for invalid UTF-8 in a string, where dump would
  // otherwise throw.
  if (unsaved)
    unsaved = !SaveFile::Write(kFileName, ToJson().dump(1, ' ', false, json::error_handler_t::replace) + '\n');
  return !unsaved;
}

void Load() {
  const auto text =
      SaveFile::Read(kFileName, [](const std::string& candidate) { return Parse(candidate).has_value(); });
  // With no usable file the text is "{}", which parses to no values at all.
  values() = Parse(text.value_or("{}")).value_or(Values());
  unsaved = false;
}

bool hasUnsavedChanges() { return unsaved; }

json ToJson() {
  // All three sections are written, even when empty.
  json file = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : values()) {
    if (const int* whole = std::get_if<int>(&value)) {
      file["int"][key] = *whole;
    } else if (const float* number = std::get_if<float>(&value)) {
      file["float"][key] = WithFewestDigits(*number);
    } else {
      file["string"][key] = std::get<std::string>(value);
    }
  }
  return file;
}

}  // namespace platform::Preferences
