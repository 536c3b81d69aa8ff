/*
 * Builds the prefixed log lines and passes them to the platform's log, holding back plain messages
 * outside debugging.
 */
#include "framework/base/lh_log.h"

#include "platform/device/application.h"
#include "platform/device/date_time.h"

namespace zeppit {

std::string LHLog::Format(std::string_view tag, std::string_view message) {
  // The tag "Shop" and the message "ready" give the date and time followed by " - LHFRUMO/Shop:
  // ready".
  return fmt::format("{0} - {1}/{2}: {3}", platform::DateTime::Now().ToString(), TAG, tag, message);
}

void LHLog::Log(std::string_view tag, std::string_view message) {
  if (DEBUG || platform::Application::isDebugBuild()) platform::Log::Info(Format(tag, message));
}

// Warnings and errors skip the debug test, so they are logged in release builds too.
void LHLog::LogW(std::string_view tag, std::string_view message) { platform::Log::Warning(Format(tag, message)); }

void LHLog::LogE(std::string_view tag, std::string_view message) { platform::Log::Error(Format(tag, message)); }

void LHDebug::Log(std::string_view message) {
  // LHLog::DEBUG has no effect here, and the message goes out without date or tag.
  if (platform::Application::isDebugBuild()) platform::Log::Info(message);
}

}  // namespace zeppit
