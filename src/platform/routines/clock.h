#pragma once

#include <cstdint>

/// The game's clocks, all in seconds. They are virtual, moved only by frames and sleeps, until `UseRealClock`; a
/// virtual one counts its frames, so that a steady rate lands exactly on each frame's boundary however long it runs.
namespace platform::Time {

/// Scaled time since launch, as of this frame or fixed step.
float now();
/// Scaled length of this frame, at most `largestStep`; inside a fixed step, the fixed step.
float delta();
float unscaled();
float unscaledDelta();
/// Time since launch at this very instant.
double real();
/// Scaled time since the current scene was activated.
float sinceSceneLoad();
int frame();
bool inFixedStep();

float scale();
void setScale(float scale);
/// 1/60 unless set.
float fixedStep();
void setFixedStep(float seconds);
/// The most that one frame moves scaled time; 1/3 unless set.
float largestStep();
void setLargestStep(float seconds);
/// Frames a second that the window aims for; 0 or less leaves it to the display.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// Blocks the main thread; on the virtual clock it only moves `real`.
void Sleep(double seconds);
/// From now on `real` follows the machine and `Sleep` sleeps.
void UseRealClock();
bool isVirtual();

}  // namespace platform::Time

namespace platform {

/// Measures `Time::real`, from its construction or its last restart.
class Stopwatch {
 public:
  void Restart() { start_ = Time::real(); }
  double seconds() const { return Time::real() - start_; }
  int64_t milliseconds() const { return static_cast<int64_t>(seconds() * 1000.0); }

 private:
  double start_ = Time::real();
};

}  // namespace platform
