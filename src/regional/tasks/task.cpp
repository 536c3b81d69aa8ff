/*
 * Runs coroutines as tasks that can be paused, stopped, joined and chained. Start registers a task
 * with the manager and gives it a Run loop, which steps the wrapped coroutine and ends by raising
 * the completed or the stopped handlers. Pausing and stopping work through flags that Run reads
 * between two steps. Joins and chains are themselves tasks that poll the flags of others.
 */
#include "regional/tasks/task.h"

#include "platform/math/text.h"

namespace zeppit {
namespace {

Routine AwaitAll(std::vector<Task::Ptr> tasks) {
  for (const Task::Ptr& task : tasks) {
    while (!task->IsCompleted()) co_await EndOfFrame();
  }
}

// Waits at least one frame for a count above zero, even when enough tasks have completed already.
Routine AwaitSome(int count, std::vector<Task::Ptr> tasks) {
  if (count == 0) co_return;
  do {
    co_await EndOfFrame();
  } while (std::ranges::count_if(tasks, &Task::IsCompleted) < count);
}

}  // namespace

REGISTER_TYPE(TaskManager);

// The counter is shared and raised before use, so the first task is named Task1 and the second
// Task2.
Task::Task(Routine routine) : _name(fmt::format("Task{}", ++nextTaskId)), coroutine(std::move(routine)) {}

Task::Ptr Task::Start(Routine routine, Handler onCompleted) { return Create(std::move(routine), onCompleted, true); }

Task::Ptr Task::Create(Routine routine, bool autoStart) { return Create(std::move(routine), {}, autoStart); }

Task::Ptr Task::Create(Routine routine, Handler onCompleted, bool autoStart) {
  const Ptr task(new Task(std::move(routine)));
  task->OnComplete(std::move(onCompleted));
  return autoStart ? task->Start() : task;
}

Task::Ptr Task::WhenAll(std::vector<Ptr> tasks) { return Start(AwaitAll(std::move(tasks))); }

Task::Ptr Task::WhenAny(int count, std::vector<Ptr> tasks) {
  const int needed = Clamp(count, 1, static_cast<int>(tasks.size()));
  return Start(AwaitSome(needed, std::move(tasks)));
}

Task::Ptr Task::Start() {
  const Ptr self = shared_from_this();
  // Marks the task as running before anything else, so a second Start returns here and cannot give
  // the coroutine a second Run loop.
  if (std::exchange(running, true)) return self;
  TaskManager::inst()->AddTask(self);
  TaskManager::inst()->StartRoutine(Run(self));
  Raise(onStarted);
  return self;
}

Routine Task::Run(Ptr task) {
  co_await NextFrame();
  while (task->running) {
    if (task->paused) {
      co_await NextFrame();
    } else if (!task->coroutine.done() && task->coroutine.Step()) {
      co_await task->coroutine.pendingWait();
    } else {
      task->running = false;
    }
  }
  if (!task->stoped) task->completed = true;
  task->Raise(task->stoped ? task->onStoped : task->onCompleted);
}

void Task::Pause() {
  paused = true;
  Raise(onPaused);
}

void Task::Unpause() {
  paused = false;
  Raise(onUnpaused);
}

void Task::Stop() {
  running = false;
  stoped = true;
}

Task::Ptr Task::ContinueWith(Routine routine, Handler onCompleted) {
  const Ptr next = Create(std::move(routine), std::move(onCompleted), false);
  Start(Follow(shared_from_this(), next));
  return next;
}

Task::Ptr Task::ContinueWith(Ptr next) {
  // Set directly, so OnPause handlers do not hear it. The flag also holds a task that is already
  // running, for which the later Start does nothing.
  next->paused = true;
  Start(Follow(shared_from_this(), next));
  return next;
}

Routine Task::Follow(Ptr first, Ptr next) {
  while (!first->completed) {
    // When the first task is stopped the wait ends here and the next one stays paused.
    if (first->stoped) co_return;
    co_await NextFrame();
  }
  next->paused = false;
  next->Start();
  while (!next->completed && !next->stoped) co_await NextFrame();
}

Task::Ptr Task::SetName(const std::string& name) {
  if (!IsBlank(name)) _name = name;
  return shared_from_this();
}

Task::Ptr Task::Listen(std::vector<Handler>& event, Handler handler) {
  if (handler) event.push_back(std::move(handler));
  return shared_from_this();
}

// Works on a copy of the list, so a handler may add further handlers while the loop runs.
void Task::Raise(std::vector<Handler> event) {
  for (const Handler& handler : event) handler(*this);
}

void TaskManager::AddTask(const Task::Ptr& task) {
  if (std::ranges::count(taskInfos, task, &TaskInfo::task) == 0) taskInfos.push_back({.task = task});
}

Task::Ptr TaskManager::StartTask(Routine routine, Task::Handler onCompleted) {
  return Task::Start(std::move(routine), std::move(onCompleted));
}

Task::Ptr TaskManager::CreateTask(Routine routine, bool autoStart) {
  return Task::Create(std::move(routine), autoStart);
}

Task::Ptr TaskManager::CreateTask(Routine routine, Task::Handler onCompleted, bool autoStart) {
  return Task::Create(std::move(routine), std::move(onCompleted), autoStart);
}

void TaskManager::EachFrame() {
  // Finished tasks go first, so the refresh below copies the state of the remaining ones only.
  std::erase_if(taskInfos, [](const TaskInfo& info) { return info.task->IsCompleted() || info.task->IsStoped(); });
  for (TaskInfo& info : taskInfos) {
    const Task& task = *info.task;
    info = {task.Name(), task.IsRunning(), task.IsPaused(), task.IsStoped(), info.task};
  }
}

}  // namespace zeppit
