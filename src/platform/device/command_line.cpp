/*
 * Wraps CLI11 so that users of the class see only standard types. Options and flags are registered
 * first; Parse then runs their callbacks and turns the library's exceptions into an exit status.
 */
#include "platform/device/command_line.h"

#include <stdexcept>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/device/application.h"

namespace platform {

struct CommandLine::Parser : CLI::App {
  using CLI::App::App;
};

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::make_unique<Parser>(std::move(description), program)) {
  parser_->set_version_flag("--version", program + " " + Application::version());
  // Defaults apply to options added afterwards, so this belongs in the constructor. The last of
  // repeated values wins: 2 for "--x 1 --x 2".
  parser_->option_defaults()->take_last();
}

CommandLine::~CommandLine() = default;

void CommandLine::Option(std::string name, std::string valueName, std::string help,
                         std::function<void(const std::string&)> take) {
  const auto checked = [name, take = std::move(take)](const std::string& value) {
    try {
      take(value);
    } catch (const std::invalid_argument& wanted) {
      // The exception's text completes the sentence: "--size takes a whole number, not "big"". A
      // ValidationError is a ParseError, which Parse catches.
      throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", name, wanted.what(), value));
    }
  };
  parser_->add_option_function<std::string>(name, checked, help)->type_name(valueName);
}

void CommandLine::Flag(std::string name, std::string help, bool& isSet) {
  // Bound by reference, so the caller's bool must live until Parse is done.
  parser_->add_flag(std::move(name), isSet, std::move(help));
}

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
  try {
    parser_->parse(count, arguments);
    return std::nullopt;
  } catch (const CLI::Success& answered) {
    return parser_->exit(answered);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {}; see --help.\n", parser_->get_name(), mistake.what());
    return kWrongUsage;
  }
}

}  // namespace platform
