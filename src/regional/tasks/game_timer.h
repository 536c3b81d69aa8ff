#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "regional/services/listener.h"
#include "regional/services/singleton_behaviour.h"

namespace zeppit {

/// Timers in seconds or frames, and waits for a condition. One added during a frame's walk starts in the next frame.
class GameTimer : public SingletonBehaviour<GameTimer> {
 public:
  using Action = Listener<>;

  struct TimerInfo {
    /// Ends the timer with that object.
    void Bind(SceneObject* object);
    bool isValid() const { return !isBinded || bindGameObject; }

    bool isBinded = false;
    Ref<SceneObject> bindGameObject;
    Action action;
    /// The firings still to come; a negative count never ends.
    int loops = 1;
  };
  struct SecondsTimerInfo : TimerInfo {
    void Advance();

    float seconds = 0.0f;
    float secondsPassed = 0.0f;
    bool unscale = false;
  };
  struct FrameTimerInfo : TimerInfo {
    void Advance();

    int frames = 0;
    int framesPassed = 0;
  };
  struct WaitConditionInfo : TimerInfo {
    void Advance();
    bool isDone() const { return loops == 0; }

    std::function<bool()> condition;
  };
  using SecondsTimer = std::shared_ptr<SecondsTimerInfo>;
  using FrameTimer = std::shared_ptr<FrameTimerInfo>;
  using WaitCondition = std::shared_ptr<WaitConditionInfo>;

  /// A timer without an action or a positive length is refused, which gives null.
  SecondsTimer AddTimer(float seconds, int loops, bool unscale, Action act);
  SecondsTimer AddTimer(float seconds, int loops, Action act) { return AddTimer(seconds, loops, false, act); }
  SecondsTimer AddTimer(float seconds, Action act) { return AddTimer(seconds, 1, act); }
  SecondsTimer AddUnscaleTimer(float seconds, int loops, Action act) { return AddTimer(seconds, loops, true, act); }
  SecondsTimer AddUnscaleTimer(float seconds, Action act) { return AddUnscaleTimer(seconds, 1, act); }
  FrameTimer AddFrameTimer(int frames, int loops, Action act);
  FrameTimer AddFrameTimer(int frames, Action act) { return AddFrameTimer(frames, 1, act); }
  FrameTimer AddFrameTimer(Action act) { return AddFrameTimer(1, act); }
  WaitCondition WaitUtil(std::function<bool()> condition, Action act);

  /// By action these give how many were removed.
  int RemoveTimer(const Action& act);
  bool RemoveTimer(const SecondsTimer& timer) { return std::erase(secondsTimers, timer) > 0; }
  int RemoveFrameTimer(const Action& act);
  bool RemoveFrameTimer(const FrameTimer& timer) { return std::erase(frameTimers, timer) > 0; }
  int RemoveWaitUtil(const Action& act);
  bool RemoveWaitUtil(const WaitCondition& wait) { return std::erase(waits, wait) > 0; }

  /// Every frame, with its scaled and unscaled seconds.
  Signal<float, float> OnMonoUpdate;

 private:
  void EachFrame() override;

  std::vector<SecondsTimer> secondsTimers;
  std::vector<FrameTimer> frameTimers;
  std::vector<WaitCondition> waits;
};

}  // namespace zeppit
