// A struggling device, and the quality that the game chose for it.
#include <cmath>
#include <utility>

#include "framework/quality/auto_quality.h"
#include "platform/math/random.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

using nlohmann::json;

/// Each frame of the next S seconds also blocks the main thread for MS milliseconds, as a heavy frame on a slow phone
/// does: the game's clocks see the same frames, and the platform's real clock sees them take longer.
void Lag(Command& command) {
  const double milliseconds = command.Number(0);
  if (!(milliseconds >= 0)) throw CommandFailed("A lag is a number of milliseconds, 0 or more.");
  const auto frames = static_cast<std::int64_t>(command.Seconds(1) / Driver::kFrameSeconds + 0.5);
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    Time::Sleep(milliseconds / 1000.0);
    command.driver.Step();
  }
}

/// The next S seconds come at FPS frames a second as the window paces them on a desktop: each frame comes up to MS
/// milliseconds after its beat, as a sleep overshoots, and the game is handed the time since the last one. The
/// lateness is the same in every run.
void Pace(Command& command) {
  const double rate = command.Number(0);
  const double milliseconds = command.Number(1);
  if (!(rate > 0)) throw CommandFailed("A pace is a number of frames a second, more than 0.");
  if (!(milliseconds >= 0 && milliseconds < 1000.0 / rate)) {
    throw CommandFailed("The lateness is a number of milliseconds, 0 or more and less than a frame.");
  }
  Random lateness(command.driver.options().seed);
  double late = 0.0;
  for (auto frames = std::llround(command.Seconds(2) * rate); frames > 0; --frames) {
    const double next = lateness.Value() * milliseconds / 1000.0;
    command.driver.Step(1, 1.0 / rate + next - std::exchange(late, next));
  }
}

json QualityState(Driver&) {
  const int level = Quality::level();
  return {{"level", level},
          {"name", Quality::names().at(level)},
          {"auto", AutoQuality::state() == AutoQuality::State::Running ? AutoQuality::QualityLevel() : -1},
          {"fps", AutoQuality::fps},
          {"targetFrameRate", Time::targetFrameRate()}};
}

}  // namespace

REGISTER_COMMAND("lag MS S", Lag);
REGISTER_COMMAND("pace FPS MS S", Pace);
REGISTER_STATE_FIELD("quality", QualityState);

}  // namespace zeppit
