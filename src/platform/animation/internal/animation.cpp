/*
 * Turns elapsed time into loops, eased progress and callbacks. Advance spends the delay and calls
 * Seek, which begins the animation once, finishes the loops passed on the way and shows the place
 * reached. A ValueAnimation shows progress as a value between two ends; a Timeline shows it by
 * seeking its steps, which run the same code. Callbacks may end the animation at any point, so
 * Seek goes on only while Tell reports it alive.
 */
#include "platform/animation/internal/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/log.h"

namespace platform::detail {
namespace {

/// Frame times are rounded, so half a second must not take a thirty-first frame.
constexpr double kSlack = 1e-5;
constexpr double kShortestEndlessLoop = 1.0 / 60;

}  // namespace

Animation::Animation(const Object* target, float seconds)
    : target(target ? target->id() : ObjectId{}), loopSeconds_(seconds > 0 ? seconds : 0) {}

double Animation::LoopSeconds() const { return loops < 0 && loopSeconds_ == 0 ? kShortestEndlessLoop : loopSeconds_; }

double Animation::duration() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : loopSeconds_ * loops;
}

void Animation::Advance(double seconds) {
  clock_ += seconds;
  if (clock_ + kSlack >= delay) Seek(std::max(clock_ - delay, 0.0), Callbacks::Run);
}

void Animation::Complete(Callbacks callbacks) {
  if (loops >= 0 && !nested) Seek(duration(), callbacks);
}

void Animation::Seek(double time, Callbacks callbacks) {
  const bool ends = time + kSlack >= duration();
  // Any time before the start becomes -1, the initial position_, so seeking there before it has
  // begun does nothing.
  time = ends ? duration() : time < -kSlack ? -1 : std::max(time, 0.0);
  if (!alive() || time == position_) return;
  if (!begun_) {
    begun_ = true;
    Begin();
    if (!Tell(onStart, callbacks)) return;
  }
  if (time < position_) callbacks = Callbacks::Skip;
  position_ = time;
  atEnd_ = false;

  const double played = time > 0 ? time / LoopSeconds() : 0;
  const int loop = ends ? loops - 1 : FloorToInt(played);
  // A long step still finishes each loop it passes. With loops of 2 seconds, a first step to 5
  // shows the ends of loops 0 and 1, then half of loop 2. A yoyo is not rewound, since its next
  // loop sets out from where this one ended.
  while (loop_ < loop) {
    ShowLoop(1, callbacks);
    ++loop_;
    if (!Tell(onLoop, callbacks)) return;
    if (looping != Looping::Yoyo) Rewind();
  }
  loop_ = loop;
  ShowLoop(ends ? 1 : played - loop, callbacks);
  if (time < 0) Rewind();
  if (!Tell(onUpdate, callbacks) || !ends || !Tell(onLoop, callbacks)) return;

  // Set before onComplete, which Tell still calls although over_ is now true. A nested step stays
  // alive so that its sequence can rewind and replay it.
  atEnd_ = true;
  over_ = !nested;
  Tell(onComplete, callbacks);
}

void Animation::ShowLoop(double share, Callbacks callbacks) {
  // Odd yoyo loops run the same curve in reverse: a share of 0.25 becomes 0.75 before easing.
  const auto t = static_cast<float>(looping == Looping::Yoyo && loop_ % 2 == 1 ? 1 - share : share);
  const float progress = curve ? curve->Evaluate(t * curve->endTime()) : Eased(ease, t);
  Show(progress, looping == Looping::Incremental ? loop_ : 0, callbacks);
}

bool Animation::Tell(const Callback<>& callback, Callbacks callbacks) {
  if (callbacks == Callbacks::Run && (atEnd_ || alive())) Guarded("an animation's callback", callback);
  return alive();
}

void Animation::Kill() { over_ = true; }

void Animation::Release() {
  over_ = true;
  onStart = onUpdate = onLoop = onComplete = nullptr;
}

// Reads the start value as late as the first step after the delay, unless SwapEnds has asked for
// it sooner; from_ keeps it from running twice.
void ValueAnimation::Begin() {
  if (from_) return;
  from_ = motion_.get();
  if (relative) {
    motion_.to += *from_;
  } else if (motion_.shortestTurn) {
    // Going from 350 to 10, the remainder of -340 is 20, so the end becomes 370.
    for (int i = 0; i < 3; ++i) motion_.to[i] = (*from_)[i] + std::remainder(motion_.to[i] - (*from_)[i], 360.0);
  }
}

void ValueAnimation::SwapEnds() {
  Begin();
  std::swap(*from_, motion_.to);
  motion_.set(*from_);
}

void ValueAnimation::Show(float progress, int carried, Callbacks) {
  // Each incremental loop adds the whole change again: from 0 to 10, halfway through the third
  // loop, the share is 2.5 and the value 25. A share of exactly 1 takes the end itself, free of
  // rounding.
  const double share = static_cast<double>(progress) + carried;
  Channels value = share == 1 ? motion_.to : *from_ + (motion_.to - *from_) * share;
  if (motion_.detour) value += motion_.detour(progress);
  motion_.set(value);
}

void ValueAnimation::Release() {
  Animation::Release();
  motion_ = {};
}

Timeline::Timeline(const Object* target) : Animation(target, 0) { ease = Ease::Linear; }

void Timeline::Append(const std::shared_ptr<Animation>& step) {
  lastAppended_ = loopSeconds_;
  Join(step);
}

void Timeline::Insert(double time, const std::shared_ptr<Animation>& step) {
  if (!step || !step->alive() || step->nested || step.get() == this) return;
  if (step->loops < 0) {
    Log::Warning("A sequence cannot hold an endless animation, so it plays once. Loop the sequence instead.");
    step->loops = 1;
  }
  step->nested = true;
  // The step's delay becomes part of its start, because Seek, which the sequence uses, does not
  // look at it. Inserted at 1 with a delay of 0.5 and a duration of 3, it makes the sequence at
  // least 4.5 long.
  const double start = std::max(time, 0.0) + step->delay;
  steps_.insert(std::ranges::upper_bound(steps_, start + kSlack, {}, &Step::start), {start, step});
  loopSeconds_ = std::max(loopSeconds_, start + step->duration());
}

void Timeline::Pause(double seconds) {
  lastAppended_ = loopSeconds_;
  loopSeconds_ += std::max(seconds, 0.0);
}

void Timeline::Show(float progress, int, Callbacks callbacks) {
  const double time = progress * loopSeconds_;
  if (time < shown_) return GoBackTo(time);
  shown_ = time;
  // By index and by value, since a callback may add steps.
  for (size_t i = 0; i < steps_.size() && steps_[i].start <= time + kSlack && alive(); ++i) {
    const Step step = steps_[i];
    // A time past the step's end is held to its duration, and a step already there returns at
    // once. Going in order of start lets a later step begin from what an earlier one has left.
    step.animation->Seek(time - step.start, callbacks);
  }
}

void Timeline::GoBackTo(double time) {
  shown_ = time;
  // The latest first, so that of two steps on one property the earlier has the last word.
  for (size_t i = steps_.size(); i-- > 0;) {
    // The position goes back to -1 for times before a step's start, so the step plays again in the
    // next loop.
    if (steps_[i].animation->begun()) steps_[i].animation->Seek(time - steps_[i].start, Callbacks::Skip);
  }
}

void Timeline::Kill() {
  Animation::Kill();
  for (const Step& step : steps_) step.animation->Kill();
}

void Timeline::Release() {
  Animation::Release();
  for (const Step& step : std::exchange(steps_, {})) step.animation->Release();
}

}  // namespace platform::detail
