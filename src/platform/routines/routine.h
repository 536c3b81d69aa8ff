#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

/// Thrown out of a wait whose `Cancellation` was cancelled. Uncaught, it ends the routine silently.
struct Cancelled {};

/// A switch that ends the waits it was given to. Copies share the switch.
class Cancellation {
 public:
  void Cancel() const { *cancelled_ = true; }
  bool cancelled() const { return *cancelled_; }

 private:
  friend struct Wait;
  std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

/// Something to `co_await` in a `Routine`; the functions below make them.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Scaled, Real, Wall, Condition };

  /// The same wait, but it throws `Cancelled` once `cancellation` is cancelled.
  Wait Unless(const Cancellation& cancellation) const;
  /// The same wait, but it ends early, and the routine goes on, once `cancellation` is cancelled.
  Wait ShortenedBy(const Cancellation& cancellation) const;

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().root->wait = *this;
  }
  void await_resume() const;

  Kind kind = Kind::Frame;
  int frames = 1;
  double seconds = 0.0;
  std::function<bool()> condition;
  std::shared_ptr<bool> cancelled;
  bool throwsWhenCancelled = true;
};

/// Resumes in the next frame, after every component's `EachFrame`.
Wait NextFrame();
Wait Frames(int count);
/// Resumes after this frame's drawing, also when nothing is drawn.
Wait EndOfFrame();
/// Resumes after the next physics step.
Wait NextFixedStep();
/// Scaled seconds; like the two below it takes at least one frame.
Wait Seconds(float seconds);
/// Seconds that ignore the time scale.
Wait RealSeconds(float seconds);
/// Seconds of `Time::real`, which unlike those above also count what a frame spends blocking the main thread: so the
/// frames that such a wait holds tell how fast they come. It ends on the frame nearest its end, which on the machine's
/// uneven clock may come a little before it.
Wait WallSeconds(double seconds);
/// A task's delay, in scaled time.
Wait Milliseconds(int milliseconds);
/// Tests at once, then once a frame.
Wait Until(std::function<bool()> condition);

/// A function that can wait: `Routine Blink() { co_await Seconds(1); … }`. It does nothing until it is started
/// (`Component::StartRoutine`, `StartTask`), awaited by another routine, or stepped by hand.
///
/// Take parameters by value, and write routines as member or free functions: a lambda's captures die with the lambda.
/// A function that returns `Routine` and never waits ends with `co_return;`.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  struct promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { thrown = std::current_exception(); }

    promise_type* root = this;
    Handle caller;
    Handle innermost;
    Wait wait;
    std::exception_ptr thrown;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs to the next wait without heeding the last one, and throws what the routine throws. False once it has ended.
  bool Step();
  bool done() const { return !handle_ || handle_.done(); }
  /// What the last step asked for, ready to be awaited by whoever steps it.
  Wait pendingWait() const;

  bool await_ready() const { return done(); }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct RunningRoutine;

/// A started routine or task. It can be awaited; an empty or finished one is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

  bool running() const;
  /// Ends it where it waits (after the current step, if it is the caller) and runs its `Finally` steps.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<RunningRoutine> running_;
};

/// Runs `routine` at once, to its first wait. Unlike a component's routine, a task goes on while its owner is
/// inactive; it ends when the owner is destroyed (`nullptr`: never).
RoutineHandle StartTask(const Object* owner, Routine routine);

/// Runs the routines side by side and ends when all have; stopping it stops them.
Routine WhenAll(std::vector<Routine> routines);
template <std::same_as<Routine>... Routines>
Routine WhenAll(Routines... routines) {
  std::vector<Routine> all;
  (all.push_back(std::move(routines)), ...);
  return WhenAll(std::move(all));
}

/// A step that runs however its scope is left: at the end, on cancel, on a stop, or as the owner is destroyed.
class Finally {
 public:
  explicit Finally(std::function<void()> step) : step_(std::move(step)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally();

 private:
  std::function<void()> step_;
};

}  // namespace platform
