#include "platform/routines/internal/scheduler.h"

#include <algorithm>

#include "platform/device/log.h"
#include "platform/routines/clock.h"
#include "platform/scene/scene_object.h"

namespace platform {

struct RunningRoutine {
  bool orphaned() const { return owner != ObjectId{} && !detail::Resolve(owner); }

  Routine routine;
  ObjectId owner;
  Ref<Component> component;
  Scheduler::Tie tie;
  Wait wait;
  int dueFrame = 0;
  /// The time that a timed wait waits for.
  double mark = 0.0;
  bool stepping = false;
  bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<RunningRoutine>>;
  return running;
}

/// The clock that a wait of that kind reads.
double NowFor(Wait::Kind kind) {
  if (kind == Wait::Kind::Real) return Clock::unscaledNow();
  return kind == Wait::Kind::Wall ? Time::real() : Clock::scaledNow();
}

/// How far before its mark a timed wait may end. The machine's clock sees frames come a little uneven, as the pacer's
/// sleeps overshoot, so a wall wait ends on the frame nearest its mark: the first within half a frame of it, taking a
/// frame as long as this one, or as the rate that the window aims for when that is shorter. Otherwise a steady rate
/// would hold one frame too many in about every other wait.
double EarlinessFor(Wait::Kind kind) {
  if (kind != Wait::Kind::Wall) return Clock::kTolerance;
  double frame = Time::unscaledDelta();
  if (Time::targetFrameRate() > 0) frame = std::min(frame, 1.0 / Time::targetFrameRate());
  return std::max(Clock::kTolerance, frame / 2.0);
}

bool IsDue(const RunningRoutine& running, Scheduler::Moment moment) {
  using enum Wait::Kind;
  const Wait& wait = running.wait;
  if (moment == Scheduler::Moment::EndOfFrame) return wait.kind == EndOfFrame;
  if (moment == Scheduler::Moment::FixedStep) return wait.kind == FixedStep;
  if (wait.await_ready()) return true;
  if (Time::frame() < running.dueFrame) return false;
  const bool timed = wait.kind == Scaled || wait.kind == Real || wait.kind == Wall;
  return wait.kind == Frame || (timed && NowFor(wait.kind) >= running.mark - EarlinessFor(wait.kind));
}

void BeginWait(RunningRoutine& running) {
  running.wait = running.routine.pendingWait();
  const double now = NowFor(running.wait.kind);
  running.dueFrame = Time::frame() + running.wait.frames;
  running.mark = now + running.wait.seconds;
}

void ReportFault(const RunningRoutine& running, const std::exception& thrown) {
  const Component* owner = running.component;
  Log::Fault(owner ? fmt::format("a routine of {} on {}", owner->typeInfo()->name, owner->object()->path()) : "a task",
             thrown);
}

template <class Predicate>
void StopWhere(Predicate predicate) {
  // By index: a final step may start more.
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    if (RunningRoutine& running = *Running()[i]; predicate(running)) Scheduler::Stop(running);
  }
}

}  // namespace

RoutineHandle Scheduler::Start(const Object* owner, Tie tie, Routine routine) {
  if (routine.done() || (owner && owner->destroyed())) return {};
  auto* component = dynamic_cast<Component*>(const_cast<Object*>(owner));
  if (component) ++component->routines_;
  const auto running =
      std::make_shared<RunningRoutine>(std::move(routine), owner ? owner->id() : ObjectId{}, component, tie);
  Running().push_back(running);
  Step(*running);
  return RoutineHandle(running);
}

void Scheduler::Step(RunningRoutine& running) {
  bool goesOn = false;
  running.stepping = true;
  try {
    goesOn = running.routine.Step();
  } catch (const Cancelled&) {
    goesOn = false;
  } catch (const std::exception& thrown) {
    ReportFault(running, thrown);
  }
  running.stepping = false;
  if (goesOn && !running.stopped) {
    BeginWait(running);
  } else {
    Stop(running);
  }
}

void Scheduler::Stop(RunningRoutine& running) {
  if (!std::exchange(running.stopped, true) && running.component) --running.component->routines_;
  if (running.stepping) return;
  running.wait = {};
  running.routine = {};
}

void Scheduler::Resume(Moment moment) {
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    RunningRoutine& running = *Running()[i];
    if (running.orphaned()) Stop(running);
    try {
      if (!running.stopped && IsDue(running, moment) && !running.stopped) Step(running);
    } catch (const std::exception& thrown) {
      ReportFault(running, thrown);
      Stop(running);
    }
  }
  std::erase_if(Running(), [](const auto& running) { return running->stopped; });
}

void Scheduler::StopRoutines(Component& owner) {
  if (owner.routines_ == 0) return;
  StopWhere(
      [&](const RunningRoutine& running) { return running.owner == owner.id() && running.tie == Tie::WhileActive; });
}

void Scheduler::StopRoutinesAndTasks(Component& owner) {
  if (owner.routines_ != 0) StopWhere([&](const RunningRoutine& running) { return running.owner == owner.id(); });
}

void Scheduler::StopOrphans() { StopWhere(std::mem_fn(&RunningRoutine::orphaned)); }

void Scheduler::StopEverything() {
  StopWhere([](const RunningRoutine&) { return true; });
}

bool RoutineHandle::running() const {
  const auto running = running_.lock();
  return running && !running->stopped && !running->orphaned();
}

void RoutineHandle::Stop() const {
  if (const auto running = running_.lock()) Scheduler::Stop(*running);
}

RoutineHandle StartTask(const Object* owner, Routine routine) {
  return Scheduler::Start(owner, Scheduler::Tie::WhileAlive, std::move(routine));
}

}  // namespace platform
