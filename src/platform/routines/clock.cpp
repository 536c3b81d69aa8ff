#include "platform/routines/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>

#include "platform/routines/internal/scheduler.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

// A step of 1/60 in single precision is a hair longer than a frame of 1/60; that must not drop a step.
constexpr double kStepTolerance = 1e-6;

/// A time that moves by frames. It counts the frames of each run of equal lengths rather than adding them up, so that a
/// steady rate lands exactly on its frame boundaries however long it runs: 120 frames of 1/60 are 2 s, not a hair less.
class Tally {
 public:
  void Add(double seconds) {
    if (seconds != length_) {
      start_ = value();
      length_ = seconds;
      // A length that is one over a whole rate is counted in that rate, which divides exactly.
      const double rate = seconds > 0.0 ? std::round(1.0 / seconds) : 0.0;
      rate_ = rate > 0.0 && 1.0 / rate == seconds ? rate : 0.0;
      frames_ = 0;
    }
    ++frames_;
  }
  double value() const {
    const auto frames = static_cast<double>(frames_);
    return start_ + (rate_ > 0.0 ? frames / rate_ : frames * length_);
  }

 private:
  double start_ = 0.0;
  double length_ = 0.0;
  double rate_ = 0.0;
  std::int64_t frames_ = 0;
};

struct {
  Tally scaled;
  Tally unscaled;
  /// The frames and the sleeps, while the clock is virtual.
  Tally real;
  double sceneLoad = 0.0;
  double owedToFixedSteps = 0.0;
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  float fixedStep = 1.0f / 60.0f;
  float largestStep = 1.0f / 3.0f;
  int frame = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
  std::optional<Steady::time_point> realStart;
} clocks;

}  // namespace

void Clock::BeginFrame(double seconds) {
  const double scaled = std::min<double>(seconds, clocks.largestStep) * clocks.scale;
  ++clocks.frame;
  clocks.unscaled.Add(seconds);
  clocks.real.Add(seconds);
  clocks.unscaledDelta = static_cast<float>(seconds);
  clocks.scaled.Add(scaled);
  clocks.delta = static_cast<float>(scaled);
  clocks.owedToFixedSteps += scaled;
}

bool Clock::NextFixedStep() {
  clocks.inFixedStep = clocks.owedToFixedSteps + kStepTolerance >= clocks.fixedStep;
  if (clocks.inFixedStep) clocks.owedToFixedSteps = std::max(0.0, clocks.owedToFixedSteps - clocks.fixedStep);
  return clocks.inFixedStep;
}

void Clock::NoteSceneLoad() { clocks.sceneLoad = clocks.scaled.value(); }
double Clock::scaledNow() { return clocks.scaled.value() - (clocks.inFixedStep ? clocks.owedToFixedSteps : 0.0); }
double Clock::unscaledNow() { return clocks.unscaled.value(); }

namespace Time {

float now() { return static_cast<float>(Clock::scaledNow()); }
float delta() { return clocks.inFixedStep ? clocks.fixedStep : clocks.delta; }
float unscaled() { return static_cast<float>(clocks.unscaled.value()); }
float unscaledDelta() { return clocks.unscaledDelta; }
float sinceSceneLoad() { return static_cast<float>(std::max(0.0, Clock::scaledNow() - clocks.sceneLoad)); }
int frame() { return clocks.frame; }
bool inFixedStep() { return clocks.inFixedStep; }

double real() {
  if (!clocks.realStart) return clocks.real.value();
  return std::chrono::duration<double>(Steady::now() - *clocks.realStart).count();
}

float scale() { return clocks.scale; }
void setScale(float scale) { clocks.scale = scale > 0.0f ? std::min(scale, 100.0f) : 0.0f; }
float fixedStep() { return clocks.fixedStep; }
void setFixedStep(float seconds) { clocks.fixedStep = std::max(0.001f, seconds); }
float largestStep() { return clocks.largestStep; }
void setLargestStep(float seconds) { clocks.largestStep = std::max(clocks.fixedStep, seconds); }
int targetFrameRate() { return clocks.targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { clocks.targetFrameRate = framesPerSecond; }

void Sleep(double seconds) {
  if (!(seconds > 0.0)) return;
  if (isVirtual()) {
    clocks.real.Add(seconds);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

void UseRealClock() { clocks.realStart = Steady::now(); }
bool isVirtual() { return !clocks.realStart; }

}  // namespace Time
}  // namespace platform
