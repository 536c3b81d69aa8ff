/*
 * Fills the options from the command line and plays the game in a window until it quits. A
 * standard exception on the way becomes one line on stderr and a failing exit status.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/app.h"
#include "app/windowed_game.h"
#include "platform/device/command_line.h"

int main(int count, char** arguments) {
  zeppit::Options options;
  platform::CommandLine commandLine("zeppit", "Hold to blow up a balloon, let go, and wear the lock down.");
  options.AddTo(commandLine);
  if (const auto status = commandLine.Parse(count, arguments)) return *status;

  try {
    // Comes before the game opens, so a signal during loading is remembered and ends the game
    // after its first frame.
    zeppit::App::QuitOnSignals();
    zeppit::PlayInWindow(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& refusal) {
    fmt::print(stderr, "zeppit: {}\n", refusal.what());
    return EXIT_FAILURE;
  }
}
