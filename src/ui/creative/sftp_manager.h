#pragma once

#include <string>

namespace zeppit {

/// Where the developer's upload tool sends captures: two hosts and their accounts. The game itself never uploads. The
/// values come from the developer's environment when asked for, so that no build and no content file carries them.
struct SftpManager {
  /// Reads ZEPPIT_SFTP_HOST, _PORT, _USER, _PASSWORD, _HOST2, _ROOT2, _USER2 and _PASSWORD2; what is unset stays empty,
  /// and a port that is no number from 1 to 65535 stays 22.
  static void LoadFromEnvironment();

  static inline std::string _sftpHost;
  static inline int _sftpPort = 22;
  static inline std::string _sftpIdentifier;
  static inline std::string _sftpPassword;
  static inline std::string _sftpHost2;
  static inline std::string _host2RootDirectory;
  static inline std::string _sftpIdentifier2;
  static inline std::string _sftpPassword2;
};

}  // namespace zeppit
