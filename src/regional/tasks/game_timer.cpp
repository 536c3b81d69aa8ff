/*
 * Runs three lists once a frame: timers in seconds, timers in frames, and conditional waits.
 * `EachFrame` copies the lists, advances the timers in the copies, then drops the finished ones
 * from the live lists. Handles are shared pointers, so a timer removed by its own action stays
 * alive until its step ends.
 */
#include "regional/tasks/game_timer.h"

namespace zeppit {
namespace {

void Fire(GameTimer::TimerInfo& timer) {
  Guarded("a game timer", timer.action);
  // The count falls after the action, which therefore still sees its own firing included. A
  // negative count is left alone and so never reaches zero.
  if (timer.loops > 0) --timer.loops;
}

/// Advances the timers that were `due` as the frame's walk began, the newest first. An action may add and remove any.
template <class Timers>
void Walk(const Timers& due, Timers& live) {
  for (auto timer = due.rbegin(); timer != due.rend(); ++timer) {
    // The search in `live` skips a timer that an earlier action of this walk has removed, though
    // the copy still holds it.
    if ((*timer)->isValid() && (*timer)->loops != 0 && std::ranges::count(live, *timer) > 0) (*timer)->Advance();
  }
  std::erase_if(live, [](const auto& timer) { return !timer->isValid() || timer->loops == 0; });
}

template <class Timers>
int RemoveByAction(Timers& timers, const GameTimer::Action& action) {
  return static_cast<int>(std::erase_if(timers, [&](const auto& timer) { return timer->action == action; }));
}

}  // namespace

REGISTER_TYPE(GameTimer);

void GameTimer::TimerInfo::Bind(SceneObject* object) {
  // The flag is needed beside the reference: once the object is gone, the reference alone would
  // look like that of a timer never bound.
  isBinded = true;
  bindGameObject = object;
}

void GameTimer::SecondsTimerInfo::Advance() {
  secondsPassed += unscale ? Time::unscaledDelta() : Time::delta();
  if (secondsPassed < seconds) return;
  Fire(*this);
  // The excess is dropped, not carried over. With a length of 1 s and frames of 0.4 s, it fires at
  // 1.2 s and counts again from 0, so it fires at most once a frame.
  if (loops != 0) secondsPassed = 0.0f;
}

void GameTimer::FrameTimerInfo::Advance() {
  if (++framesPassed < frames) return;
  Fire(*this);
  if (loops != 0) framesPassed = 0;
}

void GameTimer::WaitConditionInfo::Advance() {
  if (condition()) Fire(*this);
}

GameTimer::SecondsTimer GameTimer::AddTimer(float seconds, int loops, bool unscale, Action act) {
  if (seconds <= 0.0f || !act) return nullptr;
  const SecondsTimerInfo timer{{.action = act, .loops = loops}, seconds, 0.0f, unscale};
  return secondsTimers.emplace_back(std::make_shared<SecondsTimerInfo>(timer));
}

GameTimer::FrameTimer GameTimer::AddFrameTimer(int frames, int loops, Action act) {
  if (frames <= 0 || !act) return nullptr;
  const FrameTimerInfo timer{{.action = act, .loops = loops}, frames};
  return frameTimers.emplace_back(std::make_shared<FrameTimerInfo>(timer));
}

GameTimer::WaitCondition GameTimer::WaitUtil(std::function<bool()> condition, Action act) {
  // `loops` keeps its default of 1, so the wait fires the first time its condition holds and is
  // then dropped.
  const WaitConditionInfo wait{{.action = act}, std::move(condition)};
  return waits.emplace_back(std::make_shared<WaitConditionInfo>(wait));
}

int GameTimer::RemoveTimer(const Action& act) { return RemoveByAction(secondsTimers, act); }
int GameTimer::RemoveFrameTimer(const Action& act) { return RemoveByAction(frameTimers, act); }
int GameTimer::RemoveWaitUtil(const Action& act) { return RemoveByAction(waits, act); }

void GameTimer::EachFrame() {
  // All three lists are copied before any walk; otherwise a seconds timer's action could add a
  // frame timer that already advances in this same frame.
  const auto [dueSeconds, dueFrames, dueWaits] = std::tuple(secondsTimers, frameTimers, waits);
  Walk(dueSeconds, secondsTimers);
  Walk(dueFrames, frameTimers);
  Walk(dueWaits, waits);
  OnMonoUpdate.Raise(Time::delta(), Time::unscaledDelta());
}

}  // namespace zeppit
