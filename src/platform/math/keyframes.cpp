/*
 * Samples curves and gradients by finding the first key beyond the given time and blending from
 * the key before it. The search relies on the order of `keys`, which Curve::AddKey maintains but a
 * direct write to the vector does not. The Describe functions register the fields by name with
 * Type.
 */
#include "platform/math/keyframes.h"

#include <algorithm>

#include "platform/content/type.h"
#include "platform/math/scalar.h"

namespace platform {
namespace {

// Tangents are slopes, so they are multiplied by the duration to suit t, which runs from 0 to 1.
// With both missing, the square and cube terms cancel and leave a straight line; with both 0, a
// rise of 4 has reached 2 when t is 0.5.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float duration = to.time - from.time;
  const float rise = to.value - from.value;
  const float leaving = from.outTangent ? *from.outTangent * duration : rise;
  const float arriving = to.inTangent ? *to.inTangent * duration : rise;
  if (!std::isfinite(leaving) || !std::isfinite(arriving)) return from.value;
  const float t = (time - from.time) / duration;
  return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace

void Keyframe::Describe(Type<Keyframe>& type) {
  type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
  type.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void Curve::Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys).Field("wrap", &Curve::wrap); }

Curve Curve::Constant(float value) { return {{{0.0f, value}}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  const float start = keys.front().time;
  // On keys from 1 to 3, time 3.5 becomes 1.5 with Loop and 2.5 with PingPong.
  if (wrap == Wrap::Loop) time = start + Repeat(time - start, endTime() - start);
  if (wrap == Wrap::PingPong) time = start + PingPong(time - start, endTime() - start);

  // Strictly later, so a time equal to a key's starts the segment at that key, and Hermite gets a
  // duration above zero.
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

void Curve::AddKey(const Keyframe& key) {
  std::erase_if(keys, [&](const Keyframe& other) { return other.time == key.time; });
  keys.insert(std::find_if(keys.begin(), keys.end(), [&](const Keyframe& other) { return other.time > key.time; }),
              key);
}

void GradientKey::Describe(Type<GradientKey>& type) {
  type.Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}

void Gradient::Describe(Type<Gradient>& type) {
  type.Field("keys", &Gradient::keys).Field("stepped", &Gradient::stepped);
}

Gradient Gradient::Between(Color start, Color end) { return {{{0.0f, start}, {1.0f, end}}}; }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // Unlike in Curve, a key at exactly this time counts as next: stepped keys at 0, 0.5 and 1 show
  // the 0.5 colour from just above 0 up to and including 0.5.
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const GradientKey& key) { return key.time >= time; });
  if (next == keys.end()) return keys.back().color;
  if (next == keys.begin() || stepped) return next->color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace platform
