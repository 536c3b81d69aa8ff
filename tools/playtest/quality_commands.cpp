// A struggling device, and the quality that the game chose for it.
#include "framework/quality/auto_quality.h"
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
REGISTER_STATE_FIELD("quality", QualityState);

}  // namespace zeppit
