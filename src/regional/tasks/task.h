#pragma once

#include <memory>
#include <string>
#include <vector>

#include "regional/services/singleton_behaviour.h"

namespace zeppit {

/// A routine that can be paused, stopped, chained and joined. Its first step runs one frame after its start, and a
/// pause or a stop takes effect between two steps.
class Task : public std::enable_shared_from_this<Task> {
 public:
  using Ptr = std::shared_ptr<Task>;
  using Handler = Callback<Task&>;

  static Ptr Start(Routine routine, Handler onCompleted = {});
  static Ptr Create(Routine routine, bool autoStart);
  static Ptr Create(Routine routine, Handler onCompleted, bool autoStart);
  /// Completes when all have.
  static Ptr WhenAll(std::vector<Ptr> tasks);
  /// Completes when `count` of them have.
  static Ptr WhenAny(int count, std::vector<Ptr> tasks);
  static Ptr WhenAny(std::vector<Ptr> tasks) { return WhenAny(1, std::move(tasks)); }

  /// Does nothing while it runs.
  Ptr Start();
  void Pause();
  void Unpause();
  void Stop();

  /// The new task starts once this one has completed, which a stopped one never does.
  Ptr ContinueWith(Routine routine, Handler onCompleted = {});
  /// Holds `next` paused until this one has completed.
  Ptr ContinueWith(Ptr next);
  Ptr Then(Routine routine, Handler onCompleted = {}) { return ContinueWith(std::move(routine), onCompleted); }
  Ptr Then(Ptr next) { return ContinueWith(std::move(next)); }

  const std::string& Name() const { return _name; }
  /// A blank name is ignored.
  Ptr SetName(const std::string& name);
  Ptr OnStart(Handler handler) { return Listen(onStarted, std::move(handler)); }
  Ptr OnPause(Handler handler) { return Listen(onPaused, std::move(handler)); }
  Ptr OnUnPause(Handler handler) { return Listen(onUnpaused, std::move(handler)); }
  Ptr OnStop(Handler handler) { return Listen(onStoped, std::move(handler)); }
  Ptr OnComplete(Handler handler) { return Listen(onCompleted, std::move(handler)); }

  bool IsRunning() const { return running; }
  bool IsCompleted() const { return completed; }
  bool IsPaused() const { return paused; }
  bool IsStoped() const { return stoped; }

 private:
  explicit Task(Routine routine);
  static Routine Run(Ptr task);
  static Routine Follow(Ptr first, Ptr next);
  Ptr Listen(std::vector<Handler>& event, Handler handler);
  void Raise(std::vector<Handler> event);

  static inline unsigned nextTaskId = 0;
  std::string _name;
  Routine coroutine;
  bool running = false;
  bool completed = false;
  bool paused = false;
  bool stoped = false;
  std::vector<Handler> onStarted;
  std::vector<Handler> onPaused;
  std::vector<Handler> onUnpaused;
  std::vector<Handler> onCompleted;
  std::vector<Handler> onStoped;
};

/// Runs every `Task`, and lists the live ones for inspection.
class TaskManager : public SingletonBehaviour<TaskManager> {
 public:
  struct TaskInfo {
    std::string name;
    bool running = false;
    bool pause = false;
    bool stoped = false;
    Task::Ptr task;
  };

  void AddTask(const Task::Ptr& task);
  Task::Ptr StartTask(Routine routine, Task::Handler onCompleted = {});
  Task::Ptr CreateTask(Routine routine, bool autoStart);
  Task::Ptr CreateTask(Routine routine, Task::Handler onCompleted, bool autoStart);

  std::vector<TaskInfo> taskInfos;

 private:
  void EachFrame() override;
};

}  // namespace zeppit
