/*
 * Serves the driver over standard input and output: main parses the options, asks for signals to
 * quit the app, builds the driver and hands it to a loop that answers each command line with one
 * line of JSON, until the input ends or a signal was noticed.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/device/command_line.h"
#include "platform/device/log.h"
#include "platform/math/text.h"
#include "playtest/driver.h"

namespace {

void AnswerCommands(zeppit::Driver& driver) {
  for (std::string line; !zeppit::App::wasSignalled() && std::getline(std::cin, line);) {
    if (platform::IsBlank(line)) continue;
    // Invalid UTF-8 is replaced instead of throwing, and the flush lets a waiting reader have each
    // answer at once.
    std::cout << driver.Run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  }
}

}  // namespace

int main(int count, char** arguments) {
  zeppit::DriverOptions options;
  platform::CommandLine commandLine("zeppit-playtest",
                                    "Plays Zeppit on a virtual clock: one command a line on standard input, one line "
                                    "of JSON for each on standard output. docs/playtest.md lists the commands.");
  options.AddTo(commandLine);
  if (const auto status = commandLine.Parse(count, arguments)) return *status;

  try {
    zeppit::App::QuitOnSignals();
    zeppit::Driver driver(options);
    AnswerCommands(driver);
  } catch (const std::exception& refusal) {
    std::cerr << "zeppit-playtest: " << refusal.what() << '\n';
    return EXIT_FAILURE;
  }
  // A logged fault fails the run even when the loop ended normally.
  return platform::Log::faults() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
