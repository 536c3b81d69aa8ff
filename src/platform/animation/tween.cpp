/*
 * Keeps the list of playing animations, moves them once per frame, and implements the handles
 * through which callers set them up. Start puts an animation on the list, AdvanceTweens moves
 * those that no sequence has taken over, and Sweep then drops the rest. Handles share the
 * animation with the list, so they can still be asked about it after it has left. Sequence hands
 * its steps to a Timeline, which moves them from then on.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <vector>

#include "platform/animation/internal/animation.h"
#include "platform/device/log.h"
#include "platform/routines/clock.h"
#include "platform/scene/loop.h"

namespace platform {
namespace {

using detail::Animation;
using detail::Timeline;
using Animations = std::vector<std::shared_ptr<Animation>>;

float globalTimeScale = 1;

/// Oldest first. Those that have ended or joined a sequence leave at the next step. It is never destroyed, because
/// what the callbacks hold may not be let go of as late as that.
Animations& Playing() {
  static auto& playing = *new Animations;
  return playing;
}

bool PlaysByItself(const Animation& animation) { return !animation.nested && animation.alive(); }

std::shared_ptr<Animation> Start(std::shared_ptr<Animation> animation) {
  return Playing().emplace_back(std::move(animation));
}

// Returns a copy, so that callers can run callbacks that start further animations while they go
// through it. Animations without an owner are not found by passing null.
Animations AnimationsOf(const Object* target) {
  Animations found;
  if (!target) return found;
  for (const auto& animation : Playing()) {
    if (animation->target == target->id() && PlaysByItself(*animation)) found.push_back(animation);
  }
  return found;
}

void Sweep() {
  Animations ended;
  std::erase_if(Playing(), [&ended](const auto& animation) {
    if (!animation->nested && !animation->alive()) ended.push_back(animation);
    return !PlaysByItself(*animation);
  });
  // Comes after the erasing, because letting go of what callbacks hold can run destructors, which
  // must not meet the list half changed. Nested steps are left out, since their sequence still
  // needs their functions.
  for (const auto& animation : ended) animation->Release();
}

void AdvanceTweens() {
  // What a callback starts takes its first step in the next frame.
  const size_t count = Playing().size();
  // Goes by index because a callback may grow the list and move its storage. The animation itself
  // stays put behind its shared pointer, and nothing leaves the list before Sweep.
  for (size_t i = 0; i < count; ++i) {
    Animation& animation = *Playing()[i];
    const float speed = globalTimeScale * animation.timeScale;
    const float seconds = (animation.unscaled ? Time::unscaledDelta() : Time::delta()) * speed;
    // A scale of 0 or below pauses an animation, delay included; it does not play it backwards.
    if (!PlaysByItself(animation) || seconds <= 0) continue;
    try {
      animation.Advance(seconds);
    } catch (const std::exception& thrown) {
      animation.Kill();
      Log::Fault("a value animation", thrown);
    }
  }
  Sweep();
}

REGISTER_LOOP_STEP(Phase::Tweens, AdvanceTweens);

// The cast is right only for an animation that the Sequence constructor made.
Timeline* AsTimeline(const std::shared_ptr<Animation>& animation) {
  return animation && animation->alive() ? static_cast<Timeline*>(animation.get()) : nullptr;
}

// A plain Animation shows nothing, so the callback at its end is its whole effect.
std::shared_ptr<Animation> NewCall(const Object* target, float seconds, Callback<> callback) {
  auto call = std::make_shared<Animation>(target, seconds);
  call->onComplete = std::move(callback);
  return call;
}

}  // namespace

Tween Tween::Ease(platform::Ease ease) const {
  if (animation_) {
    animation_->ease = ease;
    // A curve would take precedence over the ease, so it has to go.
    animation_->curve.reset();
  }
  return *this;
}

Tween Tween::Ease(const Curve& curve) const {
  if (animation_ && !curve.empty()) animation_->curve = curve;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Insert reads the delay of a step once, so a change after that no longer moves the step within
  // its sequence.
  if (animation_) animation_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (animation_) animation_->unscaled = unscaled;
  return *this;
}

Tween Tween::Loops(int count, Looping looping) const {
  if (animation_) {
    // A negative count loops without end, and 0 counts as one loop.
    animation_->loops = count == 0 ? 1 : count;
    animation_->looping = looping;
  }
  return *this;
}

Tween Tween::Relative() const {
  // Read when the start value is taken, so it has no effect after Backwards or the first step.
  if (animation_) animation_->relative = true;
  return *this;
}

Tween Tween::Backwards() const {
  // Takes the current value as the new end and shows the new start at once, even if a delay is
  // still to come.
  if (running()) animation_->SwapEnds();
  return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
  // An ended animation takes no callback, since Sweep may already have released its functions and
  // would not do so again.
  if (running()) animation_->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (running()) animation_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnLoop(Callback<> callback) const {
  if (running()) animation_->onLoop = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (running()) animation_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() const {
  // Only marks it as over, which makes this usable from its own callbacks; the next Sweep removes
  // it.
  if (animation_) animation_->Kill();
}

void Tween::Complete(Callbacks callbacks) const {
  if (animation_) animation_->Complete(callbacks);
}

bool Tween::running() const { return animation_ && animation_->alive() && !animation_->atEnd(); }
// Stays false for an animation that was killed before its end.
bool Tween::completed() const { return animation_ && animation_->atEnd(); }
float Tween::duration() const { return animation_ ? static_cast<float>(animation_->duration()) : 0; }
// Counts across loops but leaves out the delay, during which the position is still -1.
float Tween::elapsed() const { return animation_ ? static_cast<float>(std::max(animation_->position(), 0.0)) : 0; }
float Tween::timeScale() const { return animation_ ? animation_->timeScale : 1; }

void Tween::setTimeScale(float scale) const {
  if (animation_) animation_->timeScale = scale;
}

Wait Tween::operator co_await() const {
  // The condition holds its own copy of the handle, which keeps the animation in memory. Killing
  // it ends the wait as much as completing it does.
  return Until([tween = *this] { return !tween.running(); });
}

// The timeline is on the list at once, and while it is empty its duration is 0, so its first step
// would end it. Steps have to be added before then.
Sequence::Sequence(const Object* target) : Tween(Start(std::make_shared<Timeline>(target))) {}

Sequence Sequence::Append(const Tween& step) const {
  if (Timeline* timeline = AsTimeline(animation_)) timeline->Append(step.animation_);
  return *this;
}

Sequence Sequence::Join(const Tween& step) const {
  if (Timeline* timeline = AsTimeline(animation_)) timeline->Join(step.animation_);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
  if (Timeline* timeline = AsTimeline(animation_)) timeline->Insert(atSeconds, step.animation_);
  return *this;
}

Sequence Sequence::Interval(float seconds) const {
  if (Timeline* timeline = AsTimeline(animation_)) timeline->Pause(seconds);
  return *this;
}

// The call is not put on the list, so only the sequence can run it. It takes no time, and what is
// appended next starts at the same moment.
Sequence Sequence::Call(Callback<> callback) const { return Append(Tween(NewCall(nullptr, 0, std::move(callback)))); }

Sequence Sequence::CallAt(float atSeconds, Callback<> callback) const {
  return Insert(atSeconds, Tween(NewCall(nullptr, 0, std::move(callback))));
}

Tween CallAfter(const Object* owner, float seconds, std::function<void()> function) {
  // The owner is also the target, so once it is gone the animation is no longer alive and the
  // function is not called.
  return Tween(Start(NewCall(owner, seconds, {owner, std::move(function)})));
}

void KillAnimations(const Object* target) {
  for (const auto& animation : AnimationsOf(target)) animation->Kill();
}

void CompleteAnimations(const Object* target, Callbacks callbacks) {
  for (const auto& animation : AnimationsOf(target)) animation->Complete(callbacks);
}

bool IsAnimating(const Object* target) { return !AnimationsOf(target).empty(); }

void KillAllAnimations() {
  // Kill runs no callbacks, so the list can be walked directly here. A timeline passes the call on
  // to its steps.
  for (const auto& animation : Playing()) animation->Kill();
}

int RunningAnimationCount() {
  // A sequence counts as one, whatever it holds, and what has ended but is not yet swept does not
  // count.
  return static_cast<int>(std::ranges::count_if(Playing(), [](const auto& each) { return PlaysByItself(*each); }));
}

float AnimationTimeScale() { return globalTimeScale; }
void SetAnimationTimeScale(float scale) { globalTimeScale = scale; }

Tween detail::StartMotion(const Object* target, Motion motion, float seconds) {
  // The start value is not read here but when the motion begins, so changes made during a delay
  // still count.
  return Tween(Start(std::make_shared<ValueAnimation>(target, std::move(motion), seconds)));
}

}  // namespace platform
