#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace zeppit {

/// `zeppit-playtest` as a child process, for restarts and kills: give two in turn the same --data-dir. One that still
/// runs is killed with this object.
class GameProcess {
 public:
  explicit GameProcess(std::vector<std::string> arguments = {}, std::string_view program = "zeppit-playtest");
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// Runs commands, one a line, and gives the last answer. One that fails ends the test.
  nlohmann::json Do(std::string_view commands);
  /// Runs one command that may fail.
  nlohmann::json Run(std::string_view command);
  /// Sends a command without waiting for its answer.
  void Send(std::string_view command);
  /// The next line of its output; none once it has ended.
  std::optional<std::string> ReadLine();

  /// Ends the input, which is an orderly quit, and gives the exit status: 128 and the signal's number after a kill.
  int Finish();
  /// Sends a signal, waits for the end and gives the exit status.
  int Kill(int signal);
  /// Its standard error so far.
  std::string log() const;

 private:
  int WaitForExit();

  platform::TemporaryFolder logFolder_;
  pid_t id_ = 0;
  int socket_ = -1;
  std::string unread_;
  std::optional<int> status_;
};

}  // namespace zeppit
