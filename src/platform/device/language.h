#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Language { English, French, Japanese, Korean, Chinese };

/// "en", "fr", "ja", "ko" or "zh".
std::string_view LanguageCode(Language language);
/// "English", "French" and so on.
std::string_view LanguageName(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
/// The language of the user's locale; English when the game does not speak it.
Language LanguageOfEnvironment();

}  // namespace platform
