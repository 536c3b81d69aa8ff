// Value animation: the handle, sequences, delayed calls and the animation of any value. Game code includes animate.h,
// which adds the short forms.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/animation/ease.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/routines/routine.h"
#include "platform/scene/signal.h"

namespace platform {

struct Curve;

namespace detail {
class Animation;
}  // namespace detail

/// How each loop after the first runs.
enum class Looping {
  Restart,
  Yoyo,         ///< Every other loop runs backwards; there and back is two loops.
  Incremental,  ///< Each loop adds the same change again. A sequence restarts instead.
};

/// As a number of loops.
inline constexpr int kForever = -1;

enum class Callbacks : bool { Skip, Run };

/// A handle to a value animation. Copies share the animation, which plays whether or not a handle is kept; everything
/// may be called on an empty or finished one.
///
///     pulse = AnimateScale(icon, 1.2f, 0.1f).Yoyo(2).Unscaled().OnComplete(this, [this] { Hide(); });
///
/// An animation reads its start value when it begins, after its delay. It runs on inactive objects, and ends silently
/// once its target is destroyed. Of two that drive one property, the younger writes last.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Animation> animation) : animation_(std::move(animation)) {}

  /// OutQuad unless set; sequences, punches, shakes and jumps are Linear.
  Tween Ease(platform::Ease ease) const;
  /// The curve is stretched so that its last key falls on the end.
  Tween Ease(const Curve& curve) const;
  /// Seconds before the first loop; a negative delay is none.
  Tween Delay(float seconds) const;
  /// Ignores the game's time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// Plays `count` times in all, or `kForever`.
  Tween Loops(int count, Looping looping = Looping::Restart) const;
  Tween Yoyo(int count = 2) const { return Loops(count, Looping::Yoyo); }
  /// The end value is added to the start value.
  Tween Relative() const;
  /// Swaps the ends: jumps to the given value now, and moves from there to the present one.
  Tween Backwards() const;

  /// Each takes `(this, [this] { … })`, `(this, &Shop::Close)` or a `Callback<>`, and replaces the one given before.
  /// The start comes after the delay; an update follows every change; the last loop ends before the completion.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnLoop(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  Tween OnStart(auto owner, auto function) const { return OnStart({owner, std::move(function)}); }
  Tween OnUpdate(auto owner, auto function) const { return OnUpdate({owner, std::move(function)}); }
  Tween OnLoop(auto owner, auto function) const { return OnLoop({owner, std::move(function)}); }
  Tween OnComplete(auto owner, auto function) const { return OnComplete({owner, std::move(function)}); }

  /// Stops it where it is, with no callback.
  void Kill() const;
  /// Jumps to its end now. An endless one goes on.
  void Complete(Callbacks callbacks = Callbacks::Run) const;

  /// True from its creation, delay included, until it completes or is killed.
  bool running() const;
  /// True once it has reached its end.
  bool completed() const;
  /// Seconds of all its loops, without the delay.
  float duration() const;
  /// Seconds played, without the delay.
  float elapsed() const;
  /// Its own speed, 1 unless set; 0 holds it.
  float timeScale() const;
  void setTimeScale(float scale) const;

  /// In a routine, `co_await tween;` waits until it completes or is killed.
  Wait operator co_await() const;
  /// Copies of one animation are equal.
  bool operator==(const Tween&) const = default;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::Animation> animation_;
};

/// Animations, pauses and calls on one time line.
///
///     Sequence(this).Append(AnimateScale(star, 1.1f, 0.2f)).Join(AnimateAlpha(glow, 1, 0.2f)).Interval(2)
///         .Call(this, &Banner::Hide).Unscaled();
///
/// Give a step its settings before adding it, and add all steps in the frame that made them. From then on the step
/// belongs to the sequence: it follows the sequence's clock, and `KillAnimations` of its own target passes it by.
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// A new sequence, which ends with `target` and is killed by `KillAnimations(target)`. It may be null.
  explicit Sequence(const Object* target);

  /// Starts after everything so far, and after the step's own delay.
  Sequence Append(const Tween& step) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float atSeconds, const Tween& step) const;
  /// Appends a pause.
  Sequence Interval(float seconds) const;
  /// Appends a call.
  Sequence Call(Callback<> callback) const;
  Sequence CallAt(float atSeconds, Callback<> callback) const;
  Sequence Call(auto owner, auto function) const { return Call({owner, std::move(function)}); }
  Sequence CallAt(float atSeconds, auto owner, auto function) const {
    return CallAt(atSeconds, {owner, std::move(function)});
  }
};

/// Calls once after scaled seconds (add `.Unscaled()` for real ones), never inside this call; zero or less is the next
/// animation step. The owner is also the target; `nullptr` is for static classes.
Tween CallAfter(const Object* owner, float seconds, std::function<void()> function);
template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
Tween CallAfter(Owner* owner, float seconds, Method method) {
  return CallAfter(owner, seconds, [owner, method] { (owner->*method)(); });
}

/// Kills the animations of exactly this target: those of a transform are not those of an image on the same object.
void KillAnimations(const Object* target);
void CompleteAnimations(const Object* target, Callbacks callbacks = Callbacks::Run);
bool IsAnimating(const Object* target);
void KillAllAnimations();
/// How many are running; a sequence counts as one.
int RunningAnimationCount();
/// The speed of all value animations, unscaled ones too, on top of the game's time scale.
float AnimationTimeScale();
void SetAnimationTimeScale(float scale);

namespace detail {

/// Any animated value. Doubles, so that large counters count exactly.
using Channels = glm::dvec4;

template <class T>
Channels ToChannels(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return {static_cast<double>(value), 0, 0, 0};
  } else if constexpr (std::same_as<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    Channels channels{0};
    for (int i = 0; i < T::length(); ++i) channels[i] = value[i];
    return channels;
  }
}

template <class T>
T FromChannels(const Channels& channels) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::nearbyint(channels.x));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(channels.x);
  } else if constexpr (std::same_as<T, Color>) {
    const Vector4 rgba(channels);
    return {rgba.x, rgba.y, rgba.z, rgba.w};
  } else {
    return T(channels);
  }
}

/// What a value animation does to its property.
struct Motion {
  std::function<Channels()> get;
  std::function<void(const Channels&)> set;
  Channels to{0};
  /// The channels are degrees, and each goes the shorter way round.
  bool shortestTurn = false;
  /// Added to the straight path at each eased time.
  std::function<Channels(float)> detour;
};
Tween StartMotion(const Object* target, Motion motion, float seconds);

}  // namespace detail

/// Animates a number, vector or colour through a getter and a setter, which are only called while `target` lives.
/// Integers are rounded.
template <std::invocable Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween Animate(const Object* target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  detail::Motion motion;
  motion.get = [get = std::move(get)] { return detail::ToChannels<T>(get()); };
  motion.set = [set = std::move(set)](const detail::Channels& value) mutable { set(detail::FromChannels<T>(value)); };
  motion.to = detail::ToChannels<T>(to);
  return detail::StartMotion(target, std::move(motion), seconds);
}

/// Animates a member of `owner`: `AnimateField(this, speedRatio, 0, 0.5f)`.
template <class T>
Tween AnimateField(const Object* owner, T& field, std::type_identity_t<T> to, float seconds) {
  return Animate(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// Hands each value from `from` to `to` to a function: `AnimateValue(this, 0, coins, 1, [this](int shown) { … })`.
template <class T, class Setter>
Tween AnimateValue(const Object* owner, T from, T to, float seconds, Setter set) {
  return Animate(owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace platform
