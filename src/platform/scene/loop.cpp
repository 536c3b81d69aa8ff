/*
 * Drives each frame through a fixed order of phases, and shuts everything down once on quitting.
 * Modules hang their functions on a phase, and each of these runs guarded on its own. The clock
 * moves first, as the fixed steps and timed destruction read it.
 */
#include "platform/scene/loop.h"

#include <map>
#include <string_view>

#include "platform/device/log.h"
#include "platform/routines/internal/scheduler.h"
#include "platform/scene/internal/lifecycle.h"

namespace platform::Loop {
namespace {

bool quitHasBegun = false;

// Made at first use, because `REGISTER_LOOP_STEP` calls `AddStep` from static initialisers, whose
// order across files is not fixed.
std::multimap<std::string_view, void (*)()>& StepsOf(Phase phase) {
  static auto& steps = *new std::map<Phase, std::multimap<std::string_view, void (*)()>>;
  return steps[phase];
}

void Run(Phase phase) {
  for (const auto& [name, step] : StepsOf(phase)) Guarded(name, step);
}

void RunFixedSteps() {
  while (Clock::NextFixedStep()) {
    Lifecycle::RunHooks(TypeInfo::kEachFixedStep);
    Run(Phase::Physics);
    Scheduler::Resume(Scheduler::Moment::FixedStep);
  }
}

}  // namespace

bool AddStep(Phase phase, const char* name, void (*step)()) {
  StepsOf(phase).emplace(name, step);
  return true;
}

void RunFrame(double seconds, const std::function<void()>& draw) {
  Clock::BeginFrame(seconds);
  Guarded("the scene change", ChangeScene);
  Lifecycle::RunFirstFrameHooks();
  Run(Phase::Services);
  RunFixedSteps();
  Run(Phase::Input);
  Lifecycle::RunHooks(TypeInfo::kEachFrame);
  Scheduler::Resume(Scheduler::Moment::Frame);
  Run(Phase::Tweens);
  Run(Phase::Animators);
  Lifecycle::RunHooks(TypeInfo::kLateInFrame);
  // Frees what went during the frame before layout and drawing; the second call takes what drawing
  // and the last routines destroyed.
  Lifecycle::FinishDestruction();
  Run(Phase::Layout);
  Run(Phase::Effects);
  if (draw) Guarded("drawing", draw);
  Scheduler::Resume(Scheduler::Moment::EndOfFrame);
  Lifecycle::FinishDestruction();
}

void ReportPause(bool paused) {
  Lifecycle::Broadcast("WhenPaused", [paused](Component& component) { component.WhenPaused(paused); });
  pauseChanged().Raise(paused);
}

void Quit() {
  if (std::exchange(quitHasBegun, true)) return;
  ReportPause(true);
  Lifecycle::Broadcast("WhenQuitting", &Component::WhenQuitting);
  quitting().Raise();
  // Farewells may still start routines, so these are stopped only afterwards, and the memory goes
  // last.
  Lifecycle::DestroyScene(true);
  Scheduler::StopEverything();
  Lifecycle::FinishDestruction();
}

bool isQuitting() { return quitHasBegun; }

Signal<bool>& pauseChanged() {
  static auto& signal = *new Signal<bool>;
  return signal;
}

Signal<>& quitting() {
  static auto& signal = *new Signal<>;
  return signal;
}

}  // namespace platform::Loop
