#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/content/library.h"
#include "platform/content/node.h"
#include "platform/content/type.h"
#include "platform/device/language.h"
#include "platform/device/localization.h"
#include "platform/math/text.h"
#include "platform/render/internal/font.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

constexpr Language kTranslated[] = {Language::French, Language::Japanese, Language::Korean, Language::Chinese};

/// The text of each of the game's sources; that of a class's code is followed by its header, where its fields are.
std::vector<std::string> Sources() {
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  std::vector<std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::string text = read(entry.path());
    if (const auto header = std::filesystem::path(entry.path()).replace_extension(".h");
        entry.path().extension() == ".cpp" && std::filesystem::exists(header))
      text += read(header);
    sources.push_back(std::move(text));
  }
  return sources;
}

/// Every match of the first group of `pattern` in the text.
void Matches(const std::string& text, const std::regex& pattern, std::set<std::string>& into) {
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    into.insert((*it)[1].str());
}

/// Every match of the first group of `pattern` in the game's sources.
std::set<std::string> QuotedInSources(const std::string& pattern) {
  const std::regex call(pattern);
  std::set<std::string> found;
  for (const std::string& source : Sources()) Matches(source, call, found);
  return found;
}

/// The literals of the named constants (or text fields) that a source file hands to the translator,
/// `Translate(kTitle)`, and of the constant lists whose items a loop hands to it, `for (const std::string& text :
/// kTexts) ... Translate(text)`.
std::set<std::string> TranslatedThroughConstants() {
  const std::regex handed(R"re(Translate\((\w+)\))re");
  const std::regex walked(R"re(for \((?:[^:;()]|::)*\b(\w+) : (\w+)\))re");
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::set<std::string> found;
  for (const std::string& source : Sources()) {
    std::set<std::string> names;
    Matches(source, handed, names);
    for (auto it = std::sregex_iterator(source.begin(), source.end(), walked); it != std::sregex_iterator(); ++it) {
      if (names.contains((*it)[1].str())) names.insert((*it)[2].str());
    }
    for (const std::string& name : names) {
      std::set<std::string> values;
      Matches(source,
              std::regex(R"re(\b(?:const[^;={}()]*|std::string )\b)re" + name +
                         R"re(\s*(?:=\s*)?(\{[^;]*\}|"(?:[^"\\]|\\.)*")\s*;)re"),
              values);
      for (const std::string& value : values) Matches(value, literal, found);
    }
  }
  return found;
}

/// The texts under `key` anywhere in the node, leaving out templates' parameters.
void Collect(const Node& node, std::string_view key, std::set<std::string>& into) {
  if (node.isList()) {
    for (const Node& item : node.AsList()) Collect(item, key, into);
  } else if (node.isMap()) {
    for (const Node& entry : node.AsMap()) {
      if (entry.key == key && entry.isScalar() && !entry.AsText().empty() && !entry.AsText().starts_with('$'))
        into.insert(entry.AsText());
      Collect(entry, key, into);
    }
  }
}

/// The text of a term field, or each text of its list, leaving out templates' parameters unless asked.
void AddTexts(const Node& value, std::set<std::string>& into, bool withParameters) {
  if (value.isList()) {
    for (const Node& item : value.AsList()) AddTexts(item, into, withParameters);
  } else if (value.isScalar() && !value.AsText().empty() && (withParameters || !value.AsText().starts_with('$'))) {
    into.insert(value.AsText());
  }
}

/// The terms of a record of that type: the fields that its description marks as terms, and those of its records.
void TermsOfRecord(const TypeInfo& type, const Node& node, std::set<std::string>& into, bool withParameters) {
  if (node.isList()) {
    for (const Node& item : node.AsList()) TermsOfRecord(type, item, into, withParameters);
  } else if (node.isMap()) {
    for (const Node& entry : node.AsMap()) {
      const FieldInfo* field = type.FindField(entry.key);
      if (field && field->term) AddTexts(entry, into, withParameters);
      if (field && field->record) TermsOfRecord(field->record(), entry, into, withParameters);
    }
  }
}

/// The terms of every component and asset under the node, wherever its content puts them: a label's `term`, a
/// booster's description, a shop page's name and every other field that a class marks as a term.
void TermsIn(const Node& node, std::set<std::string>& into, bool withParameters = false) {
  if (node.isList()) {
    for (const Node& item : node.AsList()) TermsIn(item, into, withParameters);
  } else if (node.isMap()) {
    for (const Node& entry : node.AsMap()) {
      if (const TypeInfo* type = TypeInfo::Find(entry.key)) TermsOfRecord(*type, entry, into, withParameters);
      TermsIn(entry, into, withParameters);
    }
  }
}

std::vector<std::string> ShippedFiles() {
  std::vector<std::string> files;
  for (const char* folder : {"scenes", "templates", "assets", "levels"}) {
    for (const std::string& file : Content::List(folder)) {
      if (file.ends_with(".yaml")) files.push_back(file);
    }
  }
  return files;
}

std::set<std::string> InShippedContent(std::string_view key) {
  std::set<std::string> found;
  for (const std::string& file : ShippedFiles()) Collect(Content::Parse(file), key, found);
  return found;
}

std::set<std::string> TermsInShippedContent() {
  std::set<std::string> found;
  for (const std::string& file : ShippedFiles()) TermsIn(Content::Parse(file), found);
  return found;
}

/// Calls `visit(templateName, argument)` for each argument given to a template under the node.
template <typename Visit>
void EachArgument(const Node& node, const Visit& visit) {
  if (node.isList()) {
    for (const Node& item : node.AsList()) EachArgument(item, visit);
  } else if (node.isMap()) {
    const Node* used = node.Find("template");
    const Node* with = node.Find("with");
    if (used && used->isScalar() && with && with->isMap()) {
      for (const Node& argument : with->AsMap()) visit(used->AsText(), argument);
    }
    for (const Node& entry : node.AsMap()) EachArgument(entry, visit);
  }
}

/// The terms that scenes and templates hand to templates as arguments that end up shown as a `term`.
std::set<std::string> TermsGivenToTemplates() {
  // Which parameters of each template are terms, followed through templates that pass their own on.
  std::map<std::string, std::set<std::string>> termParameters;
  for (bool grew = true; grew;) {
    grew = false;
    for (const std::string& file : Content::List("templates")) {
      if (!file.ends_with(".yaml")) continue;
      const std::string name = file.substr(std::string_view("templates/").size(), file.size() - 15);
      std::set<std::string> direct;
      TermsIn(Content::Parse(file), direct, true);
      std::set<std::string>& own = termParameters[name];
      const auto add = [&](const std::string& value) {
        if (value.starts_with('$')) grew |= own.insert(value.substr(1)).second;
      };
      for (const std::string& value : direct) add(value);
      EachArgument(Content::Parse(file), [&](const std::string& used, const Node& argument) {
        if (argument.isScalar() && termParameters[used].contains(argument.key)) add(argument.AsText());
      });
    }
  }
  std::set<std::string> terms;
  for (const std::string& file : ShippedFiles()) {
    EachArgument(Content::Parse(file), [&](const std::string& used, const Node& argument) {
      if (argument.isScalar() && termParameters[used].contains(argument.key) && !argument.AsText().empty() &&
          !argument.AsText().starts_with('$'))
        terms.insert(argument.AsText());
    });
  }
  return terms;
}

using EveryLanguage = RuntimeTest;
using EverySoundKey = RuntimeTest;

/// Every term that content or code shows.
std::set<std::string> TermsShown() {
  std::set<std::string> terms = TermsInShippedContent();
  terms.merge(TermsGivenToTemplates());
  // A literal handed whole to the translator; one that is put together at run time is left to the playtests.
  for (const std::string& term : QuotedInSources(R"re(Translate\("((?:[^"\\]|\\.)+)"\))re")) terms.insert(term);
  terms.merge(TranslatedThroughConstants());
  return terms;
}

/// Whether the text has a letter of a script that English is not written in.
bool InAnEastAsianScript(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t letter) {
    return (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0x3040 && letter <= 0x30FF) ||
           (letter >= 0xAC00 && letter <= 0xD7AF);
  });
}

TEST_F(EveryLanguage, TranslatesEveryTermShown) {
  const std::set<std::string> terms = TermsShown();
  ASSERT_GT(terms.size(), 50u) << "the scan of terms found too few to be looking in the right places";
  for (const Language language : kTranslated) {
    Localization::setLanguage(language);
    for (const std::string& term : terms)
      EXPECT_TRUE(Localization::Find(term)) << LanguageName(language) << " lacks \"" << term << '"';
  }
  Localization::setLanguage(Language::English);
}

// A term is its English text, save a few in the publisher's own words: English has a table for those alone, and
// says each of them in English.
TEST_F(EveryLanguage, HasEnglishForEveryTermNotWrittenInEnglishAndForNoOther) {
  const std::set<std::string> terms = TermsShown();
  ASSERT_GT(terms.size(), 50u) << "the scan of terms found too few to be looking in the right places";
  for (const std::string& file : Content::List("text/en")) {
    if (!file.ends_with(".yaml")) continue;
    for (const Node& entry : Content::Parse(file).AsMap()) {
      EXPECT_TRUE(terms.contains(entry.key)) << file << ": \"" << entry.key << "\" is no term that the game shows";
      EXPECT_TRUE(InAnEastAsianScript(entry.key)) << file << ": \"" << entry.key << "\" is written in English already";
      EXPECT_FALSE(InAnEastAsianScript(entry.AsText())) << file << ": \"" << entry.AsText() << "\" is not English";
    }
  }
  Localization::setLanguage(Language::English);
  for (const std::string& term : terms) {
    if (InAnEastAsianScript(term))
      EXPECT_NE(Localization::Translate(term), term) << "English has no text for \"" << term << '"';
  }
}

// A text that content gives as `text`, or that code sets whole, is shown as it is written: where the tables say it
// otherwise in a language, it is a term given in the wrong place, and that language's players read it untranslated.
TEST_F(EveryLanguage, ShowsNoTermAsAPlainText) {
  std::set<std::string> texts = InShippedContent("text");
  for (const std::string& text : QuotedInSources(R"re(setText\("((?:[^"\\]|\\.)+)"\))re")) texts.insert(text);
  ASSERT_GT(texts.size(), 20u) << "the scan of texts found too few to be looking in the right places";
  for (const Language language : kTranslated) {
    Localization::setLanguage(language);
    for (const std::string& text : texts) {
      const std::optional<std::string> said = Localization::Find(text);
      EXPECT_FALSE(said && *said != text)
          << "\"" << text << "\" is shown as written, where " << LanguageName(language) << " says \"" << *said << '"';
    }
  }
  Localization::setLanguage(Language::English);
}

TEST_F(EveryLanguage, HasEachOfItsCharactersInAShippedFont) {
  std::set<std::string> texts = TermsInShippedContent();
  texts.merge(TermsGivenToTemplates());
  for (const std::string& text : InShippedContent("text")) texts.insert(text);
  for (const Language language : kTranslated) {
    for (const std::string& file : Content::List(fmt::format("text/{}", LanguageCode(language)))) {
      if (!file.ends_with(".yaml")) continue;
      for (const Node& entry : Content::Parse(file).AsMap()) texts.insert(entry.AsText());
    }
  }
  std::set<char32_t> missing;
  for (const std::string& text : texts) {
    for (const char32_t letter : DecodeUtf8(text)) {
      if (letter >= U' ' && !Font::Has(letter)) missing.insert(letter);
    }
  }
  EXPECT_EQ(EncodeUtf8(std::u32string(missing.begin(), missing.end())), "");
}

TEST_F(EverySoundKey, ThatIsPlayedHasATemplateAndAShippedClip) {
  const Node* keys = Content::Parse("assets/sound.yaml").Find("Keys");
  ASSERT_TRUE(keys);
  const Node* table = keys->Find("SoundManagerDicoSoundSO")->Find("dicSound");
  ASSERT_TRUE(table);

  std::set<std::string> played = QuotedInSources(R"re(PlayFX\w*\("([^"]+)")re");
  for (const std::string& key : QuotedInSources(R"re(ZEPPIT_SOUND_KEY\((\w+)\);)re")) played.insert(key);
  std::set<std::string> clips;
  for (const std::string& sound : InShippedContent("Sound")) {
    (sound.starts_with("sounds/") ? clips : played).insert(sound);
  }
  for (const std::string& key : played) {
    const Node* path = table->Find(key);
    if (!path) {
      ADD_FAILURE() << "no sound for the key " << key;
      continue;
    }
    const Node& sound = Content::Parse("templates/" + path->AsText() + ".yaml");
    const Node* with = sound.Find("with");
    ASSERT_TRUE(with && with->Find("clip")) << path->AsText() << " names no clip";
    clips.insert("sounds/" + with->Find("clip")->AsText());
  }
  for (const std::string& clip : clips) EXPECT_TRUE(Content::Find(clip + ".ogg")) << clip << ".ogg is not shipped";
}

}  // namespace
}  // namespace platform
