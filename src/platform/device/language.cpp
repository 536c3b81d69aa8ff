/*
 * Converts languages to codes and names through two parallel arrays, and finds the user's language
 * from the locale variables.
 */
#include "platform/device/language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform {
namespace {

// Both arrays follow the order of Language, whose value is the index.
constexpr std::array<std::string_view, 5> kCodes = {"en", "fr", "ja", "ko", "zh"};
constexpr std::array<std::string_view, 5> kNames = {"English", "French", "Japanese", "Korean", "Chinese"};

}  // namespace

std::string_view LanguageCode(Language language) { return kCodes.at(static_cast<int>(language)); }

std::string_view LanguageName(Language language) { return kNames.at(static_cast<int>(language)); }

std::optional<Language> LanguageFromCode(std::string_view code) {
  const auto found = std::ranges::find(kCodes, code);
  if (found == kCodes.end()) return std::nullopt;
  return static_cast<Language>(found - kCodes.begin());
}

Language LanguageOfEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // The first variable that is not empty decides, even when its language is unknown.
    // "fr_CA.UTF-8" is cut to "fr"; "de_DE" gives English.
    return LanguageFromCode(locale.substr(0, locale.find_first_of("_.@:"))).value_or(Language::English);
  }
  return Language::English;
}

}  // namespace platform
