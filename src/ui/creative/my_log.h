#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// Log lines that begin with where they were written: "Class.Method:line".
namespace MyLog {

/// A message or format together with the place of the call that passed it.
struct Located {
  template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
  Located(const Text& text, std::source_location where = std::source_location::current()) : text(text), where(where) {}

  std::string_view text;
  std::source_location where;
};

/// The class (or file) name, the method name and the line of a place in the code.
struct CodePlace {
  std::string className;
  std::string methodName;
  int line = 0;
};
CodePlace GetCodeFileNameAndLineNum(const std::source_location& where = std::source_location::current());
int GetCodeLineNum(const std::source_location& where = std::source_location::current());
/// "Class.Method:line".
std::string Header(const std::source_location& where);

enum class Level { Info, Warning, Error };
void Write(Level level, const Located& message);
void Write(Level level, const Located& format, fmt::format_args args);

inline void Log(const Located& message) { Write(Level::Info, message); }
inline void LogWarning(const Located& message) { Write(Level::Warning, message); }
inline void LogError(const Located& message) { Write(Level::Error, message); }
template <class First, class... Rest>
void Log(const Located& format, const First& first, const Rest&... rest) {
  Write(Level::Info, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void LogWarning(const Located& format, const First& first, const Rest&... rest) {
  Write(Level::Warning, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void LogError(const Located& format, const First& first, const Rest&... rest) {
  Write(Level::Error, format, fmt::make_format_args(first, rest...));
}

}  // namespace MyLog
