// How a source file of this folder adds commands and fields of `state`; basic_commands.cpp shows both.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime.h"
#include "playtest/driver.h"

namespace zeppit {

/// Splits as a shell does: at white space, with '…', "…" and backslashes. Throws CommandFailed on an open quote.
std::vector<std::string> SplitWords(std::string_view line);

/// One use of a command: the words after its name, counted from 0, and its answer. A wrong word throws CommandFailed.
struct Command {
  bool Has(std::size_t index) const { return index < words.size(); }
  const std::string& Text(std::size_t index) const { return words.at(index); }
  double Number(std::size_t index) const;
  int Integer(std::size_t index) const;
  /// A number that is not negative.
  double Seconds(std::size_t index) const;

  Driver& driver;
  std::vector<std::string> words;
  /// What the command adds to {"ok": true}.
  nlohmann::json answer = nlohmann::json::object();
};

struct CommandTable {
  struct Entry {
    std::string usage;
    void (*run)(Command&);
  };
  using FieldReader = nlohmann::json (*)(Driver&);

  static CommandTable& Shared();
  bool AddCommand(std::string usage, void (*run)(Command&));
  bool AddField(std::string name, FieldReader read);

  std::map<std::string, Entry, std::less<>> commands;
  std::map<std::string, FieldReader, std::less<>> fields;
};

}  // namespace zeppit

/// Adds a `void(Command&)` under a usage such as "hold X Y [S]", against which the number of words is checked.
#define REGISTER_COMMAND(usage, ...)                                      \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kCommand, __COUNTER__) = \
      ::zeppit::CommandTable::Shared().AddCommand(usage, __VA_ARGS__)

/// Adds a `nlohmann::json(Driver&)` to `state`. It is also asked before the game starts and after it quits. `until`
/// reads the fields "phase", "texts" and "buttons".
#define REGISTER_STATE_FIELD(name, ...)                                 \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kField, __COUNTER__) = \
      ::zeppit::CommandTable::Shared().AddField(name, __VA_ARGS__)
