/*
 * Fills the settings of two SFTP hosts from environment variables, where an unset variable becomes
 * an empty string and only the port has a default.
 */
#include "ui/creative/sftp_manager.h"

#include <charconv>
#include <cstdlib>

#include "platform/runtime.h"

namespace zeppit {
namespace {

std::string Environment(const char* name) {
  // getenv gives null for an unset name, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

void SftpManager::LoadFromEnvironment() {
  _sftpHost = Environment("ZEPPIT_SFTP_HOST");
  _sftpIdentifier = Environment("ZEPPIT_SFTP_USER");
  _sftpPassword = Environment("ZEPPIT_SFTP_PASSWORD");
  _sftpHost2 = Environment("ZEPPIT_SFTP_HOST2");
  _host2RootDirectory = Environment("ZEPPIT_SFTP_ROOT2");
  _sftpIdentifier2 = Environment("ZEPPIT_SFTP_USER2");
  _sftpPassword2 = Environment("ZEPPIT_SFTP_PASSWORD2");
  _sftpPort = 22;
  const std::string port = Environment("ZEPPIT_SFTP_PORT");
  if (port.empty()) return;
  int number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The end check refuses trailing text: "22a" parses as 22 but stops before the letter. "70000"
  // is read whole and fails the range.
  if (error == std::errc{} && end == port.data() + port.size() && number >= 1 && number <= 65535) {
    _sftpPort = number;
  } else {
    // The value is the developer's own setting, not a secret, so the message may show it.
    Log::Warning("ZEPPIT_SFTP_PORT is \"{}\", which is no port; using 22.", port);
  }
}

}  // namespace zeppit
