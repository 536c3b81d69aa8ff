/*
 * Looks up terms in one table per language and changes the case of text. A table is read from the
 * content files when its language is first needed, then kept. Translate rests on Find, which goes
 * to InEnglish for English and otherwise reports a missing term.
 */
#include "platform/device/localization.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cwctype>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/content/library.h"
#include "platform/content/node.h"
#include "platform/device/application.h"
#include "platform/device/log.h"
#include "platform/math/text.h"

namespace platform::Localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::optional<Language> chosenLanguage;

Table ReadTable(Language language) {
  Table table;
  for (const std::string& file : Content::List(fmt::format("text/{}", LanguageCode(language)))) {
    if (!file.ends_with(".yaml")) continue;
    for (const Node& entry : Content::Parse(file).AsMap()) {
      // An entry without text is left out, so its term counts as missing. A term met again
      // replaces the earlier text.
      if (!entry.AsText().empty()) table[entry.key] = entry.AsText();
    }
  }
  return table;
}

const Table& TableOf(Language language) {
  // Adding a language to a std::map leaves references to the other tables valid.
  static auto& tables = *new std::map<Language, Table>;
  if (!tables.contains(language)) tables.emplace(language, ReadTable(language));
  return tables.at(language);
}

/// Says once per language and term that a text with words in it is shown untranslated.
void ReportMissing(Language language, std::string_view term) {
  static auto& reported = *new std::set<std::pair<Language, std::string>, std::less<>>;
  // Bytes from 0x80 up belong to letters and signs outside ASCII and count as words. A term such
  // as "12/30" is passed over in silence.
  if (std::ranges::none_of(term, [](unsigned char c) { return std::isalpha(c) || c >= 0x80; })) return;
  if (reported.emplace(language, std::string(term)).second)
    Log::Warning("{} has no text for \"{}\"", LanguageName(language), term);
}

char32_t InCase(char32_t letter, bool upper) {
  // This locale handles accented letters whatever locale the program has set. Where the system
  // lacks it, the program's own is used.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (!unicode) return upper ? std::towupper(letter) : std::towlower(letter);
  return upper ? towupper_l(letter, unicode) : towlower_l(letter, unicode);
}

}  // namespace

Language language() { return chosenLanguage.value_or(Application::systemLanguage()); }

void setLanguage(Language language) { chosenLanguage = language; }

std::string InEnglish(std::string_view term) {
  const Table& table = TableOf(Language::English);
  const auto found = table.find(term);
  return found == table.end() ? std::string(term) : found->second;
}

std::optional<std::string> Find(std::string_view term) {
  if (language() == Language::English) return InEnglish(term);
  const Table& table = TableOf(language());
  const auto found = table.find(term);
  if (found == table.end()) {
    ReportMissing(language(), term);
    return std::nullopt;
  }
  return found->second;
}

std::string Translate(std::string_view term) { return Find(term).value_or(std::string(term)); }

// Works on whole code points, since one letter may take several bytes. "hELLO <b>big world"
// becomes "Hello <b>Big World" as Title and "Hello <b>big world" as UpperFirst.
std::string ChangeCase(std::string_view text, Case change) {
  if (change == Case::Unchanged) return std::string(text);
  std::u32string letters = DecodeUtf8(text);
  bool atStart = true;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // A "<" that is never closed is treated as an ordinary character. A skipped tag leaves atStart
    // alone, so the letter after it can still be the capital.
    if (const std::size_t tagEnd = letters[i] == U'<' ? letters.find(U'>', i) : i;
        tagEnd > i && tagEnd < letters.size()) {
      i = tagEnd;
    } else if (letters[i] == U' ' || letters[i] == U'\n') {
      // Under UpperFirst a space changes nothing, so leading spaces do not use up the capital.
      atStart |= change == Case::Title;
    } else {
      letters[i] = InCase(letters[i], change == Case::Upper || (atStart && change != Case::Lower));
      atStart = false;
    }
  }
  return EncodeUtf8(letters);
}

}  // namespace platform::Localization
