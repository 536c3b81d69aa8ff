// `advance`: the bot presses on through whatever screen is up, as a player in a hurry would, closing what stands over a
// level, until a level waits for its first tap or is already in play. It declines every video: it never presses an
// offer that plays one.
#include "platform/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/ways_on.h"

namespace zeppit {
namespace {

constexpr double kLongestAdvance = 120;
constexpr double kLookEvery = 0.25;

void Advance(Command& command) {
  Driver& driver = command.driver;
  int presses = 0;
  std::int64_t waited = 0;  // frames
  while (!LevelIsReady()) {
    if (waited > Driver::FramesIn(kLongestAdvance)) {
      const std::string over = WhatStandsOverTheLevel();
      throw CommandFailed(fmt::format("No level was ready to play within {} seconds{}.", kLongestAdvance,
                                      over.empty() ? "" : fmt::format("; {} stands over it", over)));
    }
    bool homeward = false;
    std::optional<ReachableButton> press = NextPress(homeward);
    if (press && homeward) {
      // A level may already be on its way from an earlier press; its start button would take this tap.
      const int scene = Scenes::active();
      driver.Step();
      ++waited;
      if (Scenes::active() != scene) press.reset();
    }
    // A button that has just come up is left to settle until the next look.
    if (press && !driver.app().hasQuit() && CanvasInput::Settled(ToScreenPixels(press->point))) {
      Tap(driver, press->point);
      ++presses;
    }
    driver.Wait(kLookEvery);
    waited += Driver::FramesIn(kLookEvery);
  }
  command.answer["presses"] = presses;
}

}  // namespace

REGISTER_COMMAND("advance", Advance);

}  // namespace zeppit
