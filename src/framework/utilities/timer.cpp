/*
 * Runs timers that raise signals as they start, tick, loop, pause, resume and stop. Starting and
 * stopping only queue a change in a shared registry; `TimeManager::Step` applies the queue, then
 * advances the registered timers. Handlers may therefore start or stop timers during a step
 * without altering the list being walked. The registry holds plain pointers, so a timer's
 * destructor has to take it out.
 */
#include "framework/utilities/timer.h"

#include <algorithm>

namespace zeppit {
namespace {

struct Change {
  Timer* timer;
  bool add;
};

struct Registry {
  std::vector<Timer*> timers;
  std::vector<Change> changes;
};

Registry& registry() {
  static Registry& registry = *new Registry;
  return registry;
}

}  // namespace

REGISTER_TYPE(TimeManager);

Timer::~Timer() { TimeManager::Forget(this); }

void Timer::Start(float newDuration) {
  if (isRunning) {
    Reset();
    // The removal is queued ahead of the addition below, so the restarted timer ends up registered
    // once, at the end of the list.
    TimeManager::Remove(this);
  }
  // Zero or less keeps the duration already set; if that is not positive either, `Stopped` is
  // raised instead of `Started`.
  if (newDuration > 0.0f) duration = newDuration;
  if (duration <= 0.0f) return Stop();
  startTime = Time::real();
  isRunning = true;
  TimeManager::Add(this);
  Started.Raise(this);
}

void Timer::Stop() {
  Reset();
  TimeManager::Remove(this);
  Stopped.Raise(this);
}

void Timer::Reset() {
  startTime = 0.0;
  past = 0.0f;
  tickCount = 0;
  loopCount = 0;
  isRunning = false;
}

void Timer::Dispose() {
  // The handlers go first, so the `Stop` below reaches none of them.
  for (Signal<Timer*>* event : {&Started, &Ticked, &Paused, &Resumed, &Looped, &Stopped}) event->Clear();
  Stop();
}

void Timer::Advance(float delta) {
  if (!isRunning) return;
  past += delta;
  // With a rate of 1, the first tick comes once `past` exceeds 1. A step raises one tick at most,
  // so a long step is caught up on in later ones; a rate of 0 ticks on each step.
  if (tickRate == 0.0f || past / tickRate > static_cast<float>(tickCount + 1)) {
    ++tickCount;
    Ticked.Raise(this);
  }
  // Checked again because a `Ticked` handler may have stopped or paused the timer.
  if (!isRunning || past < duration) return;
  if (!loop) return Stop();
  if (static_cast<int>(past / duration) > loopCount) {
    ++loopCount;
    Looped.Raise(this);
  }
}

// A paused timer stays registered and keeps `past`; `Advance` just skips it until it resumes.
void Timer::setIsRunning(bool running) {
  if (running == isRunning) return;
  isRunning = running;
  running ? Resumed.Raise(this) : Paused.Raise(this);
}

float Timer::PastNormalized() const {
  if (duration <= 0.0f) return past >= duration ? 1.0f : 0.0f;
  return std::clamp(past / duration, 0.0f, 1.0f);
}

void TimeManager::Describe(Type<TimeManager>&) {}

void TimeManager::WhenCreated() { KeepAlive(this); }

void TimeManager::Add(Timer* timer) { registry().changes.push_back({timer, true}); }

void TimeManager::Remove(Timer* timer) { registry().changes.push_back({timer, false}); }

void TimeManager::Forget(Timer* timer) {
  Registry& all = registry();
  // Queued changes must go too, or the next step would register a destroyed timer.
  std::erase_if(all.changes, [timer](const Change& change) { return change.timer == timer; });
  // A step may be walking the list: leave a hole that it skips.
  std::ranges::replace(all.timers, timer, nullptr);
}

void TimeManager::Step(float delta) {
  Registry& all = registry();
  // The queue is taken out whole; what handlers queue further down waits for the next step.
  for (const Change& change : std::exchange(all.changes, {})) {
    const auto found = std::ranges::find(all.timers, change.timer);
    if (change.add && found == all.timers.end()) all.timers.push_back(change.timer);
    if (!change.add && found != all.timers.end()) all.timers.erase(found);
  }
  for (size_t i = 0; i < all.timers.size(); ++i) {
    if (all.timers[i]) all.timers[i]->Advance(delta);
  }
  std::erase(all.timers, nullptr);
}

size_t TimeManager::count() { return registry().timers.size(); }

}  // namespace zeppit
