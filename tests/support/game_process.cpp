/*
 * Starts a game as a child process and talks to it in lines over one socket pair: commands go to
 * its standard input and JSON answers come back from its standard output, while its errors go to a
 * log file. Run sends a line and reads one back, and Do repeats that for a script. Finish and Kill
 * both end in WaitForExit, which collects the status once and remembers it.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/math/text.h"
#include "platform/storage/folders.h"

namespace zeppit {

GameProcess::GameProcess(std::vector<std::string> arguments, std::string_view program) {
  arguments.insert(arguments.begin(), platform::Folders::executable() / program);
  std::vector<char*> pointers;
  // Taken only after the insert above, which may move the strings. The pointers must stay valid
  // until posix_spawn returns.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  std::array<int, 2> ends{};
  // Close-on-exec leaves the child only the copies made below. If it inherited the parent's end
  // too, it would never see its input end.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("No socket pair.");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
  const std::string logFile = logFolder_.path() / "log";
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, 0600);
  const int error = posix_spawn(&id_, pointers[0], &streams, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // As long as the parent held this end open, reading would not report the end of the child's
  // output.
  close(ends[1]);
  socket_ = ends[0];
  // posix_spawn returns the error number itself and does not set errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + arguments[0]);
}

GameProcess::~GameProcess() {
  Kill(SIGKILL);
  close(socket_);
}

nlohmann::json GameProcess::Do(std::string_view commands) {
  nlohmann::json answer;
  for (const std::string& line : platform::Split(commands, '\n')) {
    if (platform::IsBlank(line)) continue;
    answer = Run(line);
    if (answer["ok"] != true)
      throw std::runtime_error(fmt::format("{}: {}\n{}", line, answer.value("error", ""), log()));
  }
  return answer;
}

// Takes the next line as the answer, so after a bare Send the earlier answer must be read first.
nlohmann::json GameProcess::Run(std::string_view command) {
  Send(command);
  if (const auto line = ReadLine()) return nlohmann::json::parse(*line);
  throw std::runtime_error(fmt::format("The game ended with status {} during \"{}\":\n{}", Finish(), command, log()));
}

void GameProcess::Send(std::string_view command) {
  const std::string line = fmt::format("{}\n", command);
  // With the child gone, a plain send would raise SIGPIPE and end the test. Here the loss shows at
  // the next ReadLine.
  send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> GameProcess::ReadLine() {
  // A read may bring part of a line or several. From "a\nb" this gives "a" and keeps "b" for the
  // next call.
  while (unread_.find('\n') == std::string::npos) {
    std::array<char, 4096> block;
    const ssize_t count = read(socket_, block.data(), block.size());
    if (count <= 0) return std::nullopt;
    unread_.append(block.data(), count);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

int GameProcess::Finish() {
  // Closes only the sending side, so the last answers can still be read.
  shutdown(socket_, SHUT_WR);
  return WaitForExit();
}

int GameProcess::Kill(int signal) {
  // Once the status has been collected, the id may belong to another process.
  if (!status_) kill(id_, signal);
  return WaitForExit();
}

std::string GameProcess::log() const { return platform::ReadFile(logFolder_.path() / "log").value_or(""); }

int GameProcess::WaitForExit() {
  if (!status_) {
    // Answers that nobody reads would fill the socket and stall the child.
    while (ReadLine()) continue;
    int status = 0;
    waitpid(id_, &status, 0);
    // Follows the shell's rule: an end by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

}  // namespace zeppit
