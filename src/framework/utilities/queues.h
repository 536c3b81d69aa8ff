#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "framework/base/lh_log.h"
#include "platform/animation/tween.h"
#include "platform/device/log.h"
#include "platform/runtime.h"

namespace zeppit {

/// Runs routines on an owner one after another, in the order they came; each starts in the frame its predecessor
/// ended.
class CoroutineQueue {
 public:
  /// A routine is made when its turn comes.
  using Action = std::function<Routine()>;

  explicit CoroutineQueue(Component* owner) : _owner(owner) {}
  CoroutineQueue(const CoroutineQueue&) = delete;
  CoroutineQueue& operator=(const CoroutineQueue&) = delete;
  ~CoroutineQueue() { StopLoop(); }

  void EnqueueAction(Action routine);
  void StartLoop();
  /// Stops the loop: what runs goes on, what waits waits for the next `EnqueueAction`.
  void StopLoop();
  /// The routines not yet started.
  int Count() const { return static_cast<int>(_actions.size()); }

 private:
  static Routine Process(CoroutineQueue* queue);

  Ref<Component> _owner;
  RoutineHandle _internalCoroutine;
  std::deque<Action> _actions;
};

/// Watches animations and lets go of one completed animation a frame, in the order they came.
class ValueAnimationQueue {
 public:
  explicit ValueAnimationQueue(Component* owner) : _owner(owner) {}
  ValueAnimationQueue(const ValueAnimationQueue&) = delete;
  ValueAnimationQueue& operator=(const ValueAnimationQueue&) = delete;
  ~ValueAnimationQueue() { StopLoop(); }

  void EnqueueAction(Tween animation);
  void DequeueAction(const Tween& animation) { std::erase(_tweens, animation); }
  void StartLoop();
  void StopLoop();
  int Count() const { return static_cast<int>(_tweens.size()); }

 private:
  static Routine Process(ValueAnimationQueue* queue);

  Ref<Component> _owner;
  RoutineHandle _internalCoroutine;
  std::vector<Tween> _tweens;
};

/// Keeps only the latest `Limit` items, such as the `LogMessage`s of a log console. It may be fed and read from any
/// thread.
template <class T>
class FixedSizedQueue {
 public:
  void Enqueue(T item) {
    const std::scoped_lock hold(_lockObject);
    q.push_back(std::move(item));
    while (static_cast<int>(q.size()) > Limit) q.pop_front();
  }
  void Clear() {
    const std::scoped_lock hold(_lockObject);
    q.clear();
  }
  /// A copy of the items, oldest first, as they are now.
  std::vector<T> GetReadOnlyCollection() const {
    const std::scoped_lock hold(_lockObject);
    return {q.begin(), q.end()};
  }

  int Limit = 0;

 private:
  std::deque<T> q;
  mutable std::mutex _lockObject;
};

}  // namespace zeppit
