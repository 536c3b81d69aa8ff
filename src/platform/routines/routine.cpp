/*
 * Lets coroutines await one another and be resumed from outside, one wait at a time. Nested
 * routines share the outermost promise, which records the innermost frame and the wait it stopped
 * at. Step resumes that frame; whoever steps then reads pendingWait to learn when to step again.
 */
#include "platform/routines/routine.h"

#include <algorithm>

#include "platform/device/log.h"

namespace platform {

Wait Wait::Unless(const Cancellation& cancellation) const {
  Wait wait = *this;
  wait.cancelled = cancellation.cancelled_;
  return wait;
}

Wait Wait::ShortenedBy(const Cancellation& cancellation) const {
  Wait wait = Unless(cancellation);
  wait.throwsWhenCancelled = false;
  return wait;
}

// The scheduler asks this too, so a cancelled wait is due in the next frame pass, whatever its
// frame count or time.
bool Wait::await_ready() const { return (cancelled && *cancelled) || (kind == Kind::Condition && condition()); }

void Wait::await_resume() const {
  if (throwsWhenCancelled && cancelled && *cancelled) throw Cancelled{};
}

Wait NextFrame() { return {}; }
Wait Frames(int count) {
  return count > 0 ? Wait{.frames = count} : Until([] { return true; });
}
Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
Wait NextFixedStep() { return {.kind = Wait::Kind::FixedStep}; }
Wait Seconds(float seconds) { return {.kind = Wait::Kind::Scaled, .seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.kind = Wait::Kind::Real, .seconds = seconds}; }
Wait WallSeconds(double seconds) { return {.kind = Wait::Kind::Wall, .seconds = seconds}; }
Wait Milliseconds(int milliseconds) { return {.kind = Wait::Kind::Scaled, .seconds = milliseconds / 1000.0}; }
Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Routine Routine::promise_type::get_return_object() {
  innermost = Handle::from_promise(*this);
  return Routine(innermost);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame is destroyed last, when handle_ already has its new value, so final steps run by
  // that never meet a half-moved routine.
  const Routine old(std::exchange(handle_, std::exchange(other.handle_, {})));
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Nested routines are entered and left by this loop, so the stack stays flat however deep they go.
bool Routine::Step() {
  if (done()) return false;
  const Handle outermost = handle_;
  promise_type& root = outermost.promise();
  while (true) {
    const Handle current = root.innermost;
    current.resume();
    // A changed innermost means that the frame awaited another routine, entered on the next turn.
    // If A awaits B and B awaits Seconds(1), A is resumed, then B, and the step ends at B's wait.
    if (root.innermost != current) continue;
    if (!current.done()) return true;
    if (current == outermost) break;
    root.innermost = current.promise().caller;
  }
  // A nested routine's exception does not come here first: await_resume rethrows it in the caller,
  // which may catch it.
  if (root.thrown) std::rethrow_exception(root.thrown);
  return false;
}

Wait Routine::pendingWait() const { return done() ? NextFrame() : handle_.promise().wait; }

void Routine::await_suspend(Handle caller) {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.root = caller.promise().root;
  promise.root->innermost = handle_;
}

void Routine::await_resume() const {
  if (handle_ && handle_.promise().thrown) std::rethrow_exception(handle_.promise().thrown);
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.running(); });
}

Routine WhenAll(std::vector<Routine> routines) {
  // Must stay above stopTheRest, which still reads it while this frame is torn down.
  std::vector<RoutineHandle> started;
  const Finally stopTheRest([&] { std::ranges::for_each(started, &RoutineHandle::Stop); });
  for (Routine& routine : routines) started.push_back(StartTask(nullptr, std::move(routine)));
  // An empty list ends at once.
  co_await Until([&] { return std::ranges::none_of(started, &RoutineHandle::running); });
}

Finally::~Finally() { Guarded("a final step", step_); }

}  // namespace platform
