#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "platform/device/date_time.h"
#include "platform/storage/files.h"

namespace zeppit {

/// A command that could not do what it was asked; the text is the answer's "error".
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Unless they say otherwise, the saves go to a fresh temporary folder and the language is English.
struct DriverOptions : Options {
  void AddTo(platform::CommandLine& commandLine);

  std::int64_t seed = 1;
  platform::DateTime date{2030, 1, 15, 12};  ///< Local time.
  int firstScene = 0;
};

/// Runs the whole game on a virtual clock, as fast as the machine goes and with no display. The game starts when time
/// first passes. A process has room for one.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  /// The frames that a wait of `seconds` runs, at least one: it ends on the frame that reaches them.
  static std::int64_t FramesIn(double seconds);

  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs one command line, and answers {"ok": true, …} or {"ok": false, "error": "…"}.
  nlohmann::json Run(std::string_view line);

  /// While the game is paused time passes without frames. Once it has quit these do nothing.
  void Step(std::int64_t frames = 1, double frameSeconds = kFrameSeconds);
  void Wait(double seconds);
  /// Steps until `condition` holds; false when it does not within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Moves the date on, or back, with no frames.
  void Skip(double seconds);

  /// One field of `state`.
  nlohmann::json Field(std::string_view name);
  nlohmann::json State();

  App& app() { return *app_; }
  const DriverOptions& options() const { return options_; }

 private:
  void MakeRepeatable();

  DriverOptions options_;
  std::optional<platform::TemporaryFolder> temporarySaves_;
  platform::DateTime utcAtLaunch_;
  std::optional<App> app_;
  bool quitBeforeCommand_ = false;
};

}  // namespace zeppit
