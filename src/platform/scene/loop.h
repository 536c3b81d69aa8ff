#pragma once

#include <functional>

#include "platform/content/type.h"
#include "platform/scene/signal.h"

namespace platform {

/// Where the platform's modules work within a frame. A frame runs: the scene change, `Services`, the fixed steps (each
/// `EachFixedStep`, then `Physics`), `Input`, `EachFrame`, routines, `Tweens`, `Animators`, `LateInFrame`, destruction,
/// `Layout`, `Effects`, the drawing, and the routines that wait for the end of the frame.
enum class Phase { Services, Physics, Input, Tweens, Animators, Layout, Effects };

namespace Loop {

/// Runs one frame that took `seconds` of real time.
void RunFrame(double seconds, const std::function<void()>& draw = {});
/// Tells every active component, then `pauseChanged`, that the player has left or returned.
void ReportPause(bool paused);
/// Reports a pause, runs every `WhenQuitting`, raises `quitting`, and destroys all objects and routines.
void Quit();
bool isQuitting();

Signal<bool>& pauseChanged();
Signal<>& quitting();

/// Use `REGISTER_LOOP_STEP`.
bool AddStep(Phase phase, const char* name, void (*step)());

}  // namespace Loop

}  // namespace platform

/// Lets the loop call a module's function in that phase of every frame. Steps of one phase run in order of name.
#define REGISTER_LOOP_STEP(phase, step) \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kStep, __COUNTER__) = ::platform::Loop::AddStep(phase, #step, step)
