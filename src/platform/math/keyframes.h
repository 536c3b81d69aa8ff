#pragma once

#include <optional>
#include <vector>

#include "platform/math/color.h"

namespace platform {

template <typename T>
class Type;

struct Keyframe {
  static void Describe(Type<Keyframe>& type);

  float time = 0.0f;
  float value = 0.0f;
  /// Slopes on arriving and on leaving. A missing one points straight at the neighbouring key; an infinite one holds
  /// the earlier key's value until the later key.
  std::optional<float> inTangent;
  std::optional<float> outTangent;
};

/// A value over time, through keys joined by cubics.
///
///     curve: {keys: [{time: 0, value: 0}, {time: 0.3, value: 1.2, inTangent: 0, outTangent: 0}, {time: 1, value: 1}]}
struct Curve {
  /// What happens before the first key and after the last.
  enum class Wrap { Clamp, Loop, PingPong };

  static void Describe(Type<Curve>& type);
  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 when there are no keys.
  float Evaluate(float time) const;
  /// Keeps the keys in order, and replaces one at the same time.
  void AddKey(const Keyframe& key);
  bool empty() const { return keys.empty(); }
  /// The time of the last key, or 0.
  float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }

  std::vector<Keyframe> keys;  ///< In order of time.
  Wrap wrap = Wrap::Clamp;
};

struct GradientKey {
  static void Describe(Type<GradientKey>& type);

  float time = 0.0f;
  Color color = kWhite;
};

/// A colour, alpha included, over the times 0 to 1.
///
///     gradient: {keys: [{time: 0, color: "#ffd54a"}, {time: 1, color: "#ff4a4a00"}]}
struct Gradient {
  static void Describe(Type<Gradient>& type);
  static Gradient Between(Color start, Color end);

  /// White when there are no keys; the end colours hold beyond the ends.
  Color Evaluate(float time) const;

  std::vector<GradientKey> keys;  ///< In order of time.
  bool stepped = false;           ///< Takes the next key's colour in place of blending.
};

}  // namespace platform
