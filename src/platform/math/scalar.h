#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The smallest float above zero.
inline constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp, takes reversed bounds: `low` is tested first.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
/// Equal but for rounding: within a millionth of the larger of the two.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// `t` is held to [0, 1], here and in every other Lerp.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, held to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Like Lerp, easing in and out.
float SmoothStep(float from, float to, float t);
/// Steps at most `maxStep` and never overshoots.
float MoveTowards(float current, float target, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime` seconds; `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Wraps into [0, length], negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest signed turn between two angles, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
/// These take degrees and go the shorter way round.
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

/// Cuts towards zero. Like the three below it saturates at the ends of `int`, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
float Round(float value);
/// Rounds to a number of decimal places, halves to even.
double RoundToDecimals(double value, int decimals);

}  // namespace platform
