#pragma once

#include <string>
#include <string_view>

#include "platform/device/log.h"

namespace zeppit {

enum class LHLogLevel { ERROR, WARNING, DEBUG };

/// The studio's log lines: "<date and time> - LHFRUMO/<tag>: <message>".
class LHLog {
 public:
  static constexpr std::string_view TAG = "LHFRUMO";

  static std::string Format(std::string_view tag, std::string_view message);
  /// Silent unless `DEBUG` is set or this is a debug build.
  static void Log(std::string_view tag, std::string_view message);
  static void LogW(std::string_view tag, std::string_view message);
  static void LogE(std::string_view tag, std::string_view message);
  static void SetLogLevel(LHLogLevel level) { _logLevel = level; }

  static inline bool DEBUG = false;
  /// Only remembered: it filters nothing.
  static inline LHLogLevel _logLevel = LHLogLevel::ERROR;
};

class LHDebug {
 public:
  /// Silent outside a debug build.
  static void Log(std::string_view message);
};

/// One captured line of the log.
struct LogMessage {
  std::string Time;
  std::string Condition;
  std::string Trace;
  platform::Log::Level LogType = platform::Log::Level::Info;
};

}  // namespace zeppit
