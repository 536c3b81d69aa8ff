#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A program's options, with --help and --version.
class CommandLine {
 public:
  static constexpr int kWrongUsage = 2;

  CommandLine(std::string program, std::string description);
  ~CommandLine();

  /// `take` refuses a value by throwing std::invalid_argument with what it should have been: "a whole number".
  void Option(std::string name, std::string valueName, std::string help, std::function<void(const std::string&)> take);
  void Flag(std::string name, std::string help, bool& isSet);

  /// Gives an exit status when the program is to end here: after the help, the version or a complaint.
  std::optional<int> Parse(int count, const char* const* arguments);

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace platform
