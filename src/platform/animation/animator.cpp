/*
 * Moves enabled animators through their states, one step per pass of the loop. A step looks for a
 * transition, moves the clip's time, poses the bound targets, raises the events that the time has
 * passed, and at the end of the clip looks for a transition again or goes on to `next`. Play swaps
 * the clip, its bindings and the clock; the new pose comes with the next Advance. Keys and events
 * can call back into the animator, so clip_ and fresh_ also serve to notice in mid-step that the
 * state has changed.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/scene/loop.h"
#include "platform/scene/roster.h"

namespace platform {
namespace {

Roster<Animator> animators;

}  // namespace

REGISTER_TYPE(Animator);
REGISTER_LOOP_STEP(Phase::Animators, Animator::AdvanceAll);

void Animator::Transition::Describe(Type<Transition>& type) {
  type.Field("from", &Transition::from).Field("to", &Transition::to).Field("trigger", &Transition::trigger);
  type.Field("when", &Transition::when).Field("unless", &Transition::unless).Field("atEnd", &Transition::atEnd);
}

void Animator::Describe(Type<Animator>& type) {
  type.WakesFirst();
  type.Field("states", &Animator::states_).Field("transitions", &Animator::transitions_);
  type.Field("start", &Animator::start_).Field("speed", &Animator::speed).Field("unscaled", &Animator::unscaled);
  type.Operation("SetTrigger", &Animator::SetTrigger).Operation("ResetTrigger", &Animator::ResetTrigger);
  type.Operation("SetBool", &Animator::SetBool).Operation("Play", &Animator::Play);
}

void Animator::AdvanceAll() {
  animators.Walk("an animator", [](Animator& animator) {
    animator.Advance(animator.unscaled ? Time::unscaledDelta() : Time::delta());
  });
}

void Animator::WhenEnabled() { animators.Join(this); }

// The bools outlive this, unlike the triggers. With clip_ null, the first Advance after enabling
// enters the start state again.
void Animator::WhenDisabled() {
  animators.Leave(this);
  triggers_.clear();
  state_.clear();
  clip_ = nullptr;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    bools_.insert(name);
  } else {
    bools_.erase(name);
  }
}

// The result points into states_ and clip_ keeps it, so states_ must not change while a clip
// plays.
const AnimationClip* Animator::FindClip(std::string_view state) const {
  const auto found = std::ranges::find_if(states_, [state](const auto& entry) { return entry.first == state; });
  return found == states_.end() ? nullptr : &found->second;
}

float Animator::normalizedTime() const {
  if (!clip_) return 0;
  return clip_->duration() > 0 ? time_ / clip_->duration() : 1;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimationClip* clip = FindClip(state);
  if (!clip) return Log::Error("The animator of {} has no state '{}'.", object()->path(), state);

  // Read before the old clip gets its last pose below, so that a blend leaves from what was there
  // until now. A missing target still gets an entry, because Pose pairs bindings and tracks by
  // index.
  std::vector<Binding> bindings;
  for (const Track& track : *clip->keys.all) {
    const Ref<Object> target = track.Bind(*transform());
    if (!target) Log::Error("The animator of {} finds nothing for '{}'.", object()->path(), track.name());
    bindings.push_back({target, target ? track.Current(*target) : detail::Channels(0)});
  }
  // A clip that is cut short leaves its last pose, so that nothing stays stuck half way.
  if (clip_ && !fresh_ && (clip_->loop || time_ < clip_->duration())) Pose(clip_->duration(), 1);

  state_ = state;
  clip_ = clip;
  bindings_ = std::move(bindings);
  time_ = normalizedTime * clip->duration();
  sinceEntry_ = 0;
  // Makes the next step pose even if the time stands still, admits events due exactly at the
  // start, and lets Left notice a restart of the same clip.
  fresh_ = true;
}

void Animator::Advance(float seconds) {
  if (states_.empty()) return;
  if (!clip_) Play(start_.empty() ? states_.front().first : start_);
  TakeTransition(clip_ && !clip_->loop && time_ >= clip_->duration());
  if (!clip_) return;

  const AnimationClip& clip = *clip_;
  const float duration = clip.duration();
  const bool loops = clip.loop && duration > 0;
  const bool fresh = std::exchange(fresh_, false);
  const float before = time_;
  const float step = seconds * speed;
  time_ = loops ? time_ + step : Clamp(time_ + step, 0.0f, duration);

  // A clip that stands still writes nothing, which leaves its objects to the game.
  const bool blending = sinceEntry_ < clip.blend;
  sinceEntry_ += std::abs(step);
  if (fresh || blending || time_ != before) {
    // At speed 0 the blend would never get on, so the pose shows in full. Otherwise half of the
    // blend time gives a share of 1 - 0.5 * 0.5 = 0.75.
    const float share = clip.blend > 0 && speed != 0 ? Eased(Ease::OutQuad, sinceEntry_ / clip.blend) : 1;
    Pose(loops ? Repeat(time_, duration) : time_, share);
  }
  RaiseEvents(clip, before, fresh);
  if (Left(clip)) return;

  // A loop is at its end when the lap number changes: with a duration of 2, going from 1.9 to 2.1
  // turns lap 0 into lap 1.
  const bool atEnd = loops ? std::floor(time_ / duration) != std::floor(before / duration)
                           : time_ >= duration && sinceEntry_ >= clip.blend;
  if (atEnd && !TakeTransition(true) && !clip.next.empty()) Play(clip.next);
}

bool Animator::Allows(const Transition& transition, bool atEnd) const {
  // Without a trigger, a rule for any state must not lead to the current one, or it would restart
  // that state at each step.
  const bool fromHere = transition.from.empty() ? transition.to != state_ || !transition.trigger.empty()
                                                : std::ranges::count(transition.from, state_) > 0;
  return fromHere && (atEnd || !transition.atEnd) &&
         (transition.trigger.empty() || triggers_.contains(transition.trigger)) &&
         (transition.when.empty() || GetBool(transition.when)) &&
         (transition.unless.empty() || !GetBool(transition.unless));
}

// The first rule that holds wins, so their order is their priority. Its trigger is used up even if
// Play then finds no such state.
bool Animator::TakeTransition(bool atEnd) {
  for (const Transition& transition : transitions_) {
    if (!Allows(transition, atEnd)) continue;
    triggers_.erase(transition.trigger);
    Play(transition.to);
    return true;
  }
  if (triggers_.empty()) return false;
  for (const auto& [state, clip] : states_) {
    if (std::ranges::count(transitions_, state, &Transition::trigger) > 0 || !triggers_.erase(state)) continue;
    Play(state);
    return true;
  }
  return false;
}

void Animator::Pose(float time, float share) const {
  // A key may switch this very animator off.
  const auto tracks = clip_->keys.all;
  for (size_t i = 0; i < tracks->size() && clip_ && clip_->keys.all == tracks; ++i) {
    if (Object* target = bindings_[i].target) (*tracks)[i].Show(*target, time, bindings_[i].leaving, share);
  }
}

// Raises what is due after `since` and up to time_, lap by lap. With a duration of 2 and an event
// at 0.5, a step from 1.9 to 2.6 covers laps 0 and 1 and raises the one due at 2.5. A step
// backwards raises nothing.
void Animator::RaiseEvents(const AnimationClip& clip, float since, bool inclusive) {
  if (clip.events.empty()) return;
  const float duration = clip.duration();
  const bool loops = clip.loop && duration > 0;
  const int firstLap = loops ? FloorToInt(since / duration) : 0;
  const int lastLap = loops ? FloorToInt(time_ / duration) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const auto& [offset, response] : clip.events) {
      if (Left(clip)) return;
      const float due = lap * duration + offset;
      if ((due > since || (inclusive && due == since)) && due <= time_) response.Raise();
    }
  }
}

}  // namespace platform
