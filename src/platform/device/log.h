#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The log, on standard error. Each function takes a ready text, or a format and its arguments.
namespace platform::Log {

/// A fault is a bug that the loop survived. The other levels are the game's own choice of words.
enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view text);
/// How many faults were logged since launch.
int faults();
/// Also hands every line to `listener`; an empty one ends that.
void Listen(std::function<void(Level, std::string_view)> listener);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

/// Logs what was thrown in `where` as a fault.
void Fault(std::string_view where, const std::exception& thrown);

}  // namespace platform::Log

namespace platform {

/// Runs `step`; what it throws is logged as a fault and goes no further.
template <class Step>
void Guarded(std::string_view where, Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception& thrown) {
    Log::Fault(where, thrown);
  }
}

}  // namespace platform
