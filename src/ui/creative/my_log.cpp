/*
 * Puts the place of the call in front of each message and hands the line to the platform's log at
 * its level. The place is cut out of the compiler's own text for the function, so it depends on
 * how the compiler spells names. Both forms of Write share the header and differ in whether the
 * text is a format.
 */
#include "ui/creative/my_log.h"

#include "platform/device/log.h"

namespace MyLog {
namespace {

/// The bare name before the parameters, "Bar" of "void zeppit::Foo::Bar(int)", and its scope, "Foo".
CodePlace Parse(const std::source_location& where) {
  std::string whole = where.function_name();
  // The anonymous namespace's parentheses are not those of the parameters.
  for (size_t at; (at = whole.find("(anonymous namespace)::")) != std::string::npos;) whole.erase(at, 23);
  // The views from here on point into whole, which must not change any more; the results are
  // copied into strings before it goes.
  std::string_view signature = whole;
  signature = signature.substr(0, signature.find('('));
  if (const size_t space = signature.rfind(' '); space != std::string_view::npos) signature.remove_prefix(space + 1);
  CodePlace place;
  place.line = static_cast<int>(where.line());
  const size_t last = signature.rfind("::");
  place.methodName = std::string(last == std::string_view::npos ? signature : signature.substr(last + 2));
  if (last != std::string_view::npos) {
    const std::string_view scope = signature.substr(0, last);
    const size_t before = scope.rfind("::");
    place.className = std::string(before == std::string_view::npos ? scope : scope.substr(before + 2));
  }
  // Empty only when no scope remains: "int main()" in "src/app.cpp" gives "app" and "main", while
  // a function directly in a named namespace gets that namespace as its class.
  if (place.className.empty()) {
    // A free function: the file stands for its class.
    std::string_view file = where.file_name();
    if (const size_t slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    place.className = std::string(file.substr(0, file.find('.')));
  }
  return place;
}

void ToLog(Level level, std::string_view text) {
  switch (level) {
    case Level::Info:
      platform::Log::Info(text);
      break;
    case Level::Warning:
      platform::Log::Warning(text);
      break;
    case Level::Error:
      platform::Log::Error(text);
      break;
  }
}

}  // namespace

CodePlace GetCodeFileNameAndLineNum(const std::source_location& where) { return Parse(where); }

int GetCodeLineNum(const std::source_location& where) { return static_cast<int>(where.line()); }

std::string Header(const std::source_location& where) {
  const CodePlace place = Parse(where);
  return fmt::format("{}.{}:{}", place.className, place.methodName, place.line);
}

// The text goes in as an argument, not as the format, so braces in it are printed as they stand.
void Write(Level level, const Located& message) {
  ToLog(level, fmt::format("{} {}", Header(message.where), message.text));
}

// Here braces are placeholders, and one without a matching argument makes vformat throw.
void Write(Level level, const Located& format, fmt::format_args args) {
  ToLog(level, fmt::format("{} {}", Header(format.where), fmt::vformat(format.text, args)));
}

}  // namespace MyLog
