#pragma once

#include <functional>

#include "app/options.h"

namespace zeppit {

/// One run of the game, from opening its saves to its orderly quit. The window and the playtest driver each feed it
/// frames. A process has room for one.
class App {
 public:
  /// Opens the content and the data folder. Throws, with one sentence for the player, when it cannot.
  explicit App(const Options& options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Asks for the first scene, which the next frame brings up.
  void Start(int scene = 0);
  /// Runs a frame that took `seconds`, unless the game is paused; then quits if the game or a signal has asked to.
  void RunFrame(double seconds, const std::function<void()>& draw = {});
  /// The player leaves or returns. Leaving saves, and holds the sound.
  void SetPaused(bool paused);
  /// Pauses, quits and saves, once.
  void Quit();

  bool hasStarted() const { return started_; }
  bool isPaused() const { return paused_; }
  bool hasQuit() const { return quit_; }

  /// From now on SIGINT, SIGTERM and SIGHUP ask for an orderly quit, and interrupt a blocking read.
  static void QuitOnSignals();
  static bool wasSignalled();

 private:
  bool started_ = false;
  bool paused_ = false;
  bool quit_ = false;
  /// The game may have paused the sound itself, and returning must not undo that.
  bool soundWasPaused_ = false;
};

}  // namespace zeppit
