#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace platform {

/// Plays one of its named clips at a time on its object's tree, and starts afresh whenever it is enabled.
/// docs/motion.md has the notation.
class Animator : public Component {
 public:
  /// A rule for changing state, taken as soon as all that it asks for holds.
  struct Transition {
    static void Describe(Type<Transition>& type);

    std::vector<std::string> from;  ///< Empty is any state.
    std::string to;
    std::string trigger;  ///< Used up by the change.
    std::string when;     ///< A bool that must be true.
    std::string unless;   ///< A bool that must be false.
    bool atEnd = false;   ///< Waits for the end of the clip, or of its loop.
  };

  static void Describe(Type<Animator>& type);
  /// The loop's step.
  static void AdvanceAll();

  /// Stays set until a transition uses it. One that no transition names leads to the state of that name.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return bools_.contains(name); }

  /// Changes state now, at a share of the clip's length; the pose follows at the next step. An unknown state is logged.
  void Play(const std::string& state, float normalizedTime = 0);
  /// Takes a step by hand: `speed` applies, and events fire.
  void Advance(float seconds);

  /// Empty before the first state.
  const std::string& state() const { return state_; }
  /// Clip lengths played in this state; a loop goes on past 1.
  float normalizedTime() const;
  /// Null for an unknown state.
  const AnimationClip* FindClip(std::string_view state) const;

  float speed = 1;
  /// Ignores the game's time scale.
  bool unscaled = false;

 private:
  struct Binding {
    Ref<Object> target;
    detail::Channels leaving;
  };

  void WhenEnabled() override;
  void WhenDisabled() override;
  bool TakeTransition(bool atEnd);
  bool Allows(const Transition& transition, bool atEnd) const;
  void Pose(float time, float share) const;
  void RaiseEvents(const AnimationClip& clip, float since, bool inclusive);
  /// Whether a key or an event has just changed the state or switched it off.
  bool Left(const AnimationClip& clip) const { return clip_ != &clip || fresh_; }

  OrderedMap<std::string, AnimationClip> states_;
  std::vector<Transition> transitions_;
  /// The first state unless given.
  std::string start_;

  std::set<std::string> triggers_;
  std::set<std::string> bools_;
  std::string state_;
  const AnimationClip* clip_ = nullptr;
  std::vector<Binding> bindings_;
  float time_ = 0;
  float sinceEntry_ = 0;
  /// No step has been taken in this state yet.
  bool fresh_ = false;
};

}  // namespace platform
