#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/language.h"

/// Translations. A term is its English text; each file of content/text/<code>/ is a YAML map from term to text. The
/// few terms written in another language have their English in content/text/en/, which holds nothing else.
namespace platform::Localization {

/// The system's language, until it is set.
Language language();
void setLanguage(Language language);

/// The term's text in the current language, or none when its tables lack it, which the log tells once for each
/// language and term with a letter in it. English gives InEnglish.
std::optional<std::string> Find(std::string_view term);
/// The English of a term not written in English, and any other term itself.
std::string InEnglish(std::string_view term);
/// As Find, but a missing term stands for itself.
std::string Translate(std::string_view term);

enum class Case { Unchanged, Upper, Lower, UpperFirst, Title };
/// Knows accented letters, and leaves <tags> alone. UpperFirst and Title put the other letters in lower case.
std::string ChangeCase(std::string_view text, Case change);

}  // namespace platform::Localization
