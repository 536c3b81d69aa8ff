/*
 * Works off queued routines or animations in a single loop routine that runs on the queue's owner.
 * Enqueuing starts the loop if none is running, and the loop clears its own handle once the queue
 * is empty. Without an owner, items just stay queued.
 */
#include "framework/utilities/queues.h"

namespace zeppit {

void CoroutineQueue::EnqueueAction(Action routine) {
  _actions.push_back(std::move(routine));
  if (!_internalCoroutine.running()) StartLoop();
}

void CoroutineQueue::StartLoop() {
  if (_owner) _internalCoroutine = _owner->StartRoutine(Process(this));
}

void CoroutineQueue::StopLoop() {
  _internalCoroutine.Stop();
  _internalCoroutine = {};
}

// The queue lives as long as its owner, whose routine this is.
Routine CoroutineQueue::Process(CoroutineQueue* queue) {
  while (!queue->_actions.empty()) {
    // The action is moved into a local that lives until its routine has ended, so what a lambda
    // captured stays valid meanwhile.
    Action next = std::move(queue->_actions.front());
    // Popped before it runs, so `Count` and a restarted loop see only the waiting ones.
    queue->_actions.pop_front();
    co_await queue->_owner->StartRoutine(next());
  }
  queue->_internalCoroutine = {};
}

void ValueAnimationQueue::EnqueueAction(Tween animation) {
  _tweens.push_back(std::move(animation));
  if (!_internalCoroutine.running()) StartLoop();
}

void ValueAnimationQueue::StartLoop() {
  if (_owner) _internalCoroutine = _owner->StartRoutine(Process(this));
}

void ValueAnimationQueue::StopLoop() {
  _internalCoroutine.Stop();
  _internalCoroutine = {};
}

Routine ValueAnimationQueue::Process(ValueAnimationQueue* queue) {
  while (!queue->_tweens.empty()) {
    const auto done = std::ranges::find_if(queue->_tweens, [](const Tween& tween) { return tween.completed(); });
    // Erased before the wait, because the list may change between frames and no iterator into it
    // would survive that.
    if (done != queue->_tweens.end()) queue->_tweens.erase(done);
    co_await NextFrame();
  }
  queue->_internalCoroutine = {};
}

}  // namespace zeppit
