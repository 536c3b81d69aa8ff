#include "platform/routines/clock.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/routines/internal/scheduler.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

// A step of 1/60 in single precision is a hair longer than a frame of 1/60; that must not drop a step.
constexpr double kStepTolerance = 1e-6;

struct {
  double scaled = 0.0;
  double unscaled = 0.0;
  double slept = 0.0;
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
  clocks.unscaled += seconds;
  clocks.unscaledDelta = static_cast<float>(seconds);
  clocks.scaled += scaled;
  clocks.delta = static_cast<float>(scaled);
  clocks.owedToFixedSteps += scaled;
}

bool Clock::NextFixedStep() {
  clocks.inFixedStep = clocks.owedToFixedSteps + kStepTolerance >= clocks.fixedStep;
  if (clocks.inFixedStep) clocks.owedToFixedSteps = std::max(0.0, clocks.owedToFixedSteps - clocks.fixedStep);
  return clocks.inFixedStep;
}

void Clock::NoteSceneLoad() { clocks.sceneLoad = clocks.scaled; }
double Clock::scaledNow() { return clocks.scaled - (clocks.inFixedStep ? clocks.owedToFixedSteps : 0.0); }
double Clock::unscaledNow() { return clocks.unscaled; }

namespace Time {

float now() { return static_cast<float>(Clock::scaledNow()); }
float delta() { return clocks.inFixedStep ? clocks.fixedStep : clocks.delta; }
float unscaled() { return static_cast<float>(clocks.unscaled); }
float unscaledDelta() { return clocks.unscaledDelta; }
float sinceSceneLoad() { return static_cast<float>(std::max(0.0, Clock::scaledNow() - clocks.sceneLoad)); }
int frame() { return clocks.frame; }
bool inFixedStep() { return clocks.inFixedStep; }

double real() {
  if (!clocks.realStart) return clocks.unscaled + clocks.slept;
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
    clocks.slept += seconds;
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

void UseRealClock() { clocks.realStart = Steady::now(); }
bool isVirtual() { return !clocks.realStart; }

}  // namespace Time
}  // namespace platform
