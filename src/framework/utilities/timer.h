// A span of time that ticks and loops, and the manager that advances every running one.
#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// Counts `duration` seconds of physics time once started, ticking every `tickRate` seconds (every step when 0) and,
/// when it loops, raising `Looped` each time it passes a whole duration. Each event carries the timer.
class Timer {
 public:
  Timer() = default;
  Timer(float duration, float past, float tickRate, bool loop, int context = 0)
      : duration(duration), tickRate(tickRate), loop(loop), context(context), past(past) {}
  Timer(float duration, float past, bool loop) : Timer(duration, past, 0.0f, loop) {}
  Timer(float duration, float tickRate) : Timer(duration, 0.0f, tickRate, false) {}
  Timer(float duration, bool loop) : Timer(duration, 0.0f, 0.0f, loop) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Starts afresh; a positive `newDuration` replaces the duration. With no positive duration it only stops.
  void Start(float newDuration = 0.0f);
  /// Clears the counters, leaves the manager and raises `Stopped`.
  void Stop();
  /// Clears the counters, silently.
  void Reset();
  /// Silences every subscriber, then stops, so a `Stopped` handler may dispose of its own timer.
  void Dispose();
  /// Moves the timer on by `delta` seconds; the manager calls it once a physics step.
  void Advance(float delta);

  bool IsRunning() const { return isRunning; }
  /// A pause raises `Paused` and a resumption `Resumed`; the same value again does nothing.
  void setIsRunning(bool running);

  float Past() const { return past; }
  /// Real seconds since launch at the start.
  double StartTime() const { return startTime; }
  float Duration() const { return duration; }
  /// 0 to 1.
  float PastNormalized() const;
  float Left() const { return duration - past; }
  float LeftNormalized() const { return 1.0f - PastNormalized(); }
  bool IsOver() const { return past >= duration; }
  int TickCount() const { return tickCount; }
  int LoopCount() const { return loopCount; }

  Signal<Timer*> Started, Ticked, Paused, Resumed, Looped, Stopped;

  float duration = 0.0f;
  float tickRate = 0.0f;
  bool loop = false;
  /// A tag of the owner's choosing.
  int context = 0;

 private:
  double startTime = 0.0;
  float past = 0.0f;
  int tickCount = 0;
  int loopCount = 0;
  bool isRunning = false;
};

/// Advances every started timer once a physics step. Timers that start or stop during a step join or leave the list
/// at the next one. It lasts for the run.
class TimeManager : public Component {
 public:
  static void Describe(Type<TimeManager>& type);

  static void Add(Timer* timer);
  static void Remove(Timer* timer);
  /// Forgets a timer at once, for one that is going away.
  static void Forget(Timer* timer);
  /// Joins and leaves what was asked since the last step, then advances each timer by `delta` seconds.
  static void Step(float delta);
  static size_t count();

 private:
  void WhenCreated() override;
  void EachFixedStep() override { Step(Time::fixedStep()); }
};

}  // namespace zeppit
