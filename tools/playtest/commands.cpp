/*
 * Turns a command line into words, reads words as numbers, and keeps the table in which commands
 * and fields are registered. Failures are thrown as CommandFailed, whose text Driver::Run puts
 * into its answer.
 */
#include "playtest/commands.h"

#include <cctype>
#include <optional>

#include "platform/math/text.h"

namespace zeppit {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  std::optional<char> quote;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char character = line[i];
    if (!quote && std::isspace(static_cast<unsigned char>(character))) {
      inWord = false;
      continue;
    }
    // The first character opens the word, even a quote, so "" gives an empty word and a"b c" the
    // single word ab c.
    if (!std::exchange(inWord, true)) words.emplace_back();
    // Within single quotes a backslash is an ordinary character, as it is at the end of the line.
    const bool escapes = character == '\\' && i + 1 < line.size() &&
                         (!quote || (quote == '"' && ContainsText("\"\\$`", line.substr(i + 1, 1))));
    if (escapes) {
      words.back() += line[++i];
    } else if (character == quote) {
      quote.reset();
    } else if (!quote && (character == '"' || character == '\'')) {
      quote = character;
    } else {
      words.back() += character;
    }
  }
  if (quote) throw CommandFailed(fmt::format("A closing {} is missing.", *quote));
  return words;
}

double Command::Number(std::size_t index) const {
  if (const auto number = ParseDouble(Text(index))) return *number;
  throw CommandFailed(fmt::format("\"{}\" is not a number.", Text(index)));
}

int Command::Integer(std::size_t index) const {
  if (const auto number = ParseInt(Text(index))) return *number;
  throw CommandFailed(fmt::format("\"{}\" is not a whole number of 32 bits.", Text(index)));
}

double Command::Seconds(std::size_t index) const {
  constexpr double kLongest = 1e9;
  const double seconds = Number(index);
  if (seconds < 0 || seconds > kLongest) throw CommandFailed(fmt::format("{} seconds cannot pass.", Text(index)));
  return seconds;
}

CommandTable& CommandTable::Shared() {
  // Built on first use, so registrations that run before main find it ready in whatever order they
  // come.
  static CommandTable table;
  return table;
}

bool CommandTable::AddCommand(std::string usage, void (*run)(Command&)) {
  // The name is copied out before `usage` is moved. A second command of the same name is not added
  // and gives false.
  std::string name = usage.substr(0, usage.find(' '));
  return commands.emplace(std::move(name), Entry{std::move(usage), run}).second;
}

bool CommandTable::AddField(std::string name, FieldReader read) { return fields.emplace(std::move(name), read).second; }

}  // namespace zeppit
