// What stands behind a `Tween`.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/math/keyframes.h"

namespace platform::detail {

/// A stretch of time with loops and callbacks. By itself it shows nothing, which makes it a delayed call.
class Animation {
 public:
  Animation(const Object* target, float seconds);
  virtual ~Animation() = default;

  /// Spends the delay, then plays on.
  void Advance(double seconds);
  /// Shows it as it is `time` after its start. A negative time is before the start; going back calls nothing.
  void Seek(double time, Callbacks callbacks);
  void Complete(Callbacks callbacks);
  virtual void Kill();
  virtual void SwapEnds() {}
  /// Lets go of what its functions hold. Never called while one of them runs.
  virtual void Release();

  bool alive() const { return !over_ && (target == ObjectId{} || Resolve(target)); }
  bool atEnd() const { return atEnd_; }
  bool begun() const { return begun_; }
  double position() const { return position_; }
  /// Of all its loops.
  double duration() const;

  const ObjectId target;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  double delay = 0;
  int loops = 1;
  Looping looping = Looping::Restart;
  float timeScale = 1;
  bool unscaled = false;
  bool relative = false;
  /// A step of a sequence, which alone moves it.
  bool nested = false;
  Callback<> onStart, onUpdate, onLoop, onComplete;

 protected:
  virtual void Begin() {}
  /// `progress` is eased; `carried` counts the incremental loops behind it.
  virtual void Show(float progress, int carried, Callbacks callbacks) {}
  /// Before a loop that starts over.
  virtual void Rewind() {}

  double loopSeconds_;

 private:
  double LoopSeconds() const;
  void ShowLoop(double share, Callbacks callbacks);
  /// Whether it is still alive afterwards.
  bool Tell(const Callback<>& callback, Callbacks callbacks);

  double clock_ = 0;
  double position_ = -1;
  int loop_ = 0;
  bool begun_ = false;
  bool atEnd_ = false;
  bool over_ = false;
};

class ValueAnimation : public Animation {
 public:
  ValueAnimation(const Object* target, Motion motion, float seconds)
      : Animation(target, seconds), motion_(std::move(motion)) {}

  void SwapEnds() override;
  void Release() override;

 private:
  void Begin() override;
  void Show(float progress, int carried, Callbacks callbacks) override;

  Motion motion_;
  std::optional<Channels> from_;
};

class Timeline : public Animation {
 public:
  explicit Timeline(const Object* target);

  /// Each takes null for a step that has already ended.
  void Append(const std::shared_ptr<Animation>& step);
  void Join(const std::shared_ptr<Animation>& step) { Insert(lastAppended_, step); }
  void Insert(double time, const std::shared_ptr<Animation>& step);
  void Pause(double seconds);

  void Kill() override;
  void Release() override;

 private:
  struct Step {
    double start;
    std::shared_ptr<Animation> animation;
  };

  void Show(float progress, int carried, Callbacks callbacks) override;
  void Rewind() override { GoBackTo(-1); }
  void GoBackTo(double time);

  std::vector<Step> steps_;  // in order of start
  double lastAppended_ = 0;
  double shown_ = -1;
};

}  // namespace platform::detail
