/*
 * Drives the game from a real window. PlayInWindow builds the App, then the window and sound, and
 * loops until the App has quit: wait for the next frame, pass on the window's events, run and
 * present the frame. Pausing slows the loop but does not stop it, because the event that ends the
 * pause arrives through the same loop.
 */
#include "app/windowed_game.h"

#include <algorithm>

#include "app/app.h"
#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/render/window.h"
#include "platform/runtime.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

constexpr int kPausedFrameRate = 20;
/// For drivers that do not wait for the display.
constexpr int kHighestFrameRate = 144;

/// Spaces frames evenly in real time.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last.
  double WaitForFrame(int framesPerSecond) {
    // A late frame is not made up for by hurrying the next ones.
    due_ = std::max(due_ + 1.0 / framesPerSecond, Time::real());
    // At 20 frames a second with the last frame due at 10.00, the next is due at 10.05. Work that
    // ends at 10.03 sleeps for 0.02 seconds; work that ends at 10.20 moves due_ to 10.20 and does
    // not sleep.
    if (const double early = due_ - Time::real(); early > 0) Time::Sleep(early);
    const double now = Time::real();
    return now - std::exchange(last_, now);
  }

 private:
  double due_ = Time::real();
  // Initialised from due_, so due_ must stay declared before it.
  double last_ = due_;
};

class WindowAndSound {
 public:
  explicit WindowAndSound(const Options& options) {
    const glm::ivec2 size = options.size.value_or(Options::kDefaultSize);
    // A size that the player asked for is kept as it is; only the default may shrink to fit the
    // display.
    Window::Open({.width = size.x, .height = size.y, .shrinkToFitDisplay = !options.size, .icon = "art/app_icon"});
    Audio::OpenDevice();
  }
  ~WindowAndSound() {
    Audio::Close();
    Window::Close();
  }
  WindowAndSound(const WindowAndSound&) = delete;
  WindowAndSound& operator=(const WindowAndSound&) = delete;
};

int FrameRate(const App& app) {
  if (app.isPaused()) return kPausedFrameRate;
  // A target of 0 or less counts as no target and gives the highest rate.
  return Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kHighestFrameRate;
}

// Runs before the frame, so a close or a pause takes effect at once: RunFrame does nothing after
// Quit, and skips the loop while paused.
void HandleEvents(App& app) {
  for (const WindowEvent& event : Window::PollEvents()) {
    Input::Push(event);
    if (event.kind == WindowEvent::Kind::Close) app.Quit();
    if (event.kind == WindowEvent::Kind::Minimised) app.SetPaused(true);
    // A restored window may report both events. The second changes nothing, since SetPaused
    // ignores a state it already has.
    if (event.kind == WindowEvent::Kind::Restored || event.kind == WindowEvent::Kind::FocusGained) app.SetPaused(false);
  }
}

}  // namespace

void PlayInWindow(const Options& options) {
  Time::UseRealClock();
  Random::Shared().Seed(Device::SecureRandomInt());
  Application::setOpensBrowser(true);

  App app(options);
  // Opened after the App, so content or saves that cannot be opened throw before a window appears.
  // Destruction runs the other way round, and the App goes last.
  const WindowAndSound outputs(options);
  app.Start();
  // Made after the loading above, because the first frame's seconds count from the pacer's
  // construction.
  FramePacer pacer;
  while (!app.hasQuit()) {
    const double seconds = pacer.WaitForFrame(FrameRate(app));
    HandleEvents(app);
    app.RunFrame(seconds, Window::Present);
    // Start only asks for the scene, so a failure shows after a frame has run. Without this test
    // the loop would go on with no scene to show.
    if (Scenes::active() < 0 && Log::faults() > 0) throw std::runtime_error("The first scene cannot be loaded.");
  }
}

}  // namespace zeppit
