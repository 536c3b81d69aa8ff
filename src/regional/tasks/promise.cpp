/*
 * Chains steps that end resolved or rejected. Each promise holds at most one follower; when it
 * settles, it runs its own callback, then starts the follower with its status and values. `Then`
 * also settles at once if the promise has already ended, so it may be attached late. `All` and
 * `Any` poll their promises through one-frame timers of `GameTimer`.
 */
#include "regional/tasks/promise.h"

#include <algorithm>

#include "regional/tasks/game_timer.h"

namespace zeppit {
namespace {

/// Checks `done` now and, while it answers false, once a frame; then resolves `joined`.
void PollUntil(std::function<bool()> done, Promise::Ptr joined) {
  if (done()) return joined->resolve({});
  GameTimer::inst()->AddFrameTimer(GameTimer::Action(Callback<>(nullptr, [done, joined] { PollUntil(done, joined); })));
}

}  // namespace

Promise::Ptr Promise::Create(Handler handler) {
  const Ptr promise(new Promise());
  // Pending has to be set before the handler runs, since a handler may resolve at once and its
  // status would otherwise be overwritten.
  promise->status_ = Status::Pending;
  promise->Call(handler);
  return promise;
}

Promise::Ptr Promise::Create() { return Ptr(new Promise()); }

void Promise::Call(Handler& handler) {
  // Both closures share ownership, so the promise lives as long as the handler's code keeps either
  // of them. `shared_from_this` needs an existing owner, which is why `Create` builds the pointer
  // first.
  const Ptr self = shared_from_this();
  handler([self](const Values& values) { self->resolve(values); },
          [self](const Values& values) { self->reject(values); });
}

void Promise::resolve(Values values) {
  paras_ = std::move(values);
  status_ = Status::Resolved;
  SettleNow();
}

void Promise::reject(Values values) {
  paras_ = std::move(values);
  status_ = Status::Rejected;
  SettleNow();
}

void Promise::SettleNow() {
  if (status_ == Status::Rejected) {
    // Emptying the callback before calling it keeps it from running twice, as `Then` settles an
    // ended promise again.
    if (const Settle call = std::exchange(actReject, {})) call(paras_);
  } else if (status_ == Status::Resolved) {
    if (const Settle call = std::exchange(actResolve, {})) call(paras_);
  } else {
    return;
  }
  if (thenPromise) thenPromise->Start(status_, paras_);
}

void Promise::Start(Status parent, const Values& values) {
  // A link with its own handler starts that work now and settles later through it; the parent's
  // values are not passed on. Other links take over the parent's status and values directly.
  if (status_ == Status::None && handler) {
    status_ = Status::Pending;
    return Call(handler);
  }
  paras_ = values;
  status_ = parent;
  SettleNow();
}

Promise::Ptr Promise::Then(Settle onResolve, Settle onReject) {
  thenPromise = Create();
  thenPromise->actResolve = std::move(onResolve);
  thenPromise->actReject = std::move(onReject);
  // The local copy keeps the new link for the caller even if a callback run by `SettleNow` calls
  // `Then` here and replaces `thenPromise`.
  const Ptr next = thenPromise;
  SettleNow();
  return next;
}

Promise::Ptr Promise::Then(Handler next) {
  thenPromise = Create();
  thenPromise->handler = std::move(next);
  const Ptr link = thenPromise;
  SettleNow();
  return link;
}

// Followers count too: a resolved promise whose next link is still pending gives false, as does a
// rejected link anywhere further down.
bool Promise::isResolvedRecursive() const {
  for (const Promise* link = this; link; link = link->thenPromise.get()) {
    if (link->status_ != Status::Resolved) return false;
  }
  return true;
}

Promise::Ptr Promise::All(std::vector<Ptr> promises) {
  const Ptr joined = Create();
  auto waiting = std::make_shared<std::vector<Ptr>>(std::move(promises));
  PollUntil(
      [waiting] {
        // Resolved promises leave the list and are not checked again. Null ones count as done, and
        // an empty list resolves `joined` before it is returned.
        std::erase_if(*waiting, [](const Ptr& promise) { return !promise || promise->isResolvedRecursive(); });
        return waiting->empty();
      },
      joined);
  return joined;
}

Promise::Ptr Promise::Any(int count, std::vector<Ptr> promises) {
  if (promises.empty()) return nullptr;
  const Ptr joined = Create();
  // The count is kept within reach: of three promises, 0 becomes 1 and 5 becomes 3. The empty list
  // has to be turned away first, as the upper bound would fall below the lower.
  const int needed = std::clamp(count, 1, static_cast<int>(promises.size()));
  PollUntil(
      [promises, needed] {
        return std::ranges::count_if(promises, [](const Ptr& p) { return p && p->isResolvedRecursive(); }) >= needed;
      },
      joined);
  return joined;
}

}  // namespace zeppit
