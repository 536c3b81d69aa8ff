/*
 * Declares the command line options that the game shares with the playtest and checks their values
 * as they are read. AddTo binds each option to a member of this Options object, so the object must
 * outlive the parsing. A value that does not pass is refused with std::invalid_argument, whose
 * text says what was expected rather than what went wrong.
 */
#include "app/options.h"

#include <stdexcept>

#include "platform/device/command_line.h"
#include "platform/math/text.h"

namespace zeppit {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = platform::Split(text, 'x');
  // A side that is not a number becomes 0, which IsWindowSize refuses: "540xabc" gives 540 by 0. A
  // lone "540" is both front and back and gives 540 by 540, so the count of sides has to be tested
  // as well.
  const glm::ivec2 size(platform::ParseInt(sides.front()).value_or(0), platform::ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || !Options::IsWindowSize(size)) {
    throw std::invalid_argument("a size such as 540x960, each side from 1 to " + std::to_string(Options::kLargestSide));
  }
  return size;
}

}  // namespace

bool Options::IsWindowSize(glm::ivec2 size) {
  // Testing the smaller side against 1 and the larger against the limit covers both sides: 8192x1
  // passes, 8193x540 does not.
  return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSide;
}

void Options::AddTo(platform::CommandLine& commandLine) {
  commandLine.Option("--data-dir", "DIR", "Where the saves live", [this](const std::string& value) {
    // An empty dataFolder stands for "not given" and would make App quietly use the default
    // folder, so an empty value is refused here.
    if (value.empty()) throw std::invalid_argument("a folder");
    dataFolder = value;
  });
  commandLine.Option("--size", "WxH", "The window's size in pixels (540x960)",
                     [this](const std::string& value) { size = ParseSize(value); });
  commandLine.Option("--language", "CODE", "en, fr, ja, ko or zh", [this](const std::string& value) {
    language = platform::LanguageFromCode(value);
    if (!language) throw std::invalid_argument("en, fr, ja, ko or zh");
  });
  commandLine.Option("--sdk", "FILE", "JSON to merge over content/sdk.json", [this](const std::string& value) {
    // The error_code overload does not throw on a file system error. Such an error reads as a
    // missing file, and the player gets this wording.
    if (std::error_code ignored; !std::filesystem::exists(value, ignored))
      throw std::invalid_argument("an existing file");
    sdkFile = value;
  });
  commandLine.Option("--content", "DIR", "Files that replace or add to the game's content",
                     [this](const std::string& value) {
                       if (std::error_code ignored; !std::filesystem::is_directory(value, ignored))
                         throw std::invalid_argument("an existing folder");
                       overlay = value;
                     });
  commandLine.Flag("--offline", "The network reads as unreachable", offline);
  commandLine.Flag("--debug",
                   "Behave as a debug build: more logging, the development menus, and a hand that follows the pointer",
                   debug);
}

}  // namespace zeppit
