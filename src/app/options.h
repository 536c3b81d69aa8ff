#pragma once

#include <filesystem>
#include <optional>

#include <glm/glm.hpp>

#include "platform/device/language.h"

namespace platform {
class CommandLine;
}

namespace zeppit {

/// What the game and the playtest both take from the command line. What is empty was not given.
struct Options {
  static constexpr glm::ivec2 kDefaultSize{540, 960};
  static constexpr int kLargestSide = 8192;
  static bool IsWindowSize(glm::ivec2 size);

  /// Lets `commandLine` fill these in.
  void AddTo(platform::CommandLine& commandLine);

  std::filesystem::path dataFolder;
  std::optional<glm::ivec2> size;  ///< Of the window, in pixels.
  std::optional<platform::Language> language;
  std::filesystem::path sdkFile;
  std::filesystem::path overlay;
  bool offline = false;
  bool debug = false;
};

}  // namespace zeppit
