/*
 * Scalar helpers for easing, wrapping, angles and rounding. The angle functions build on
 * DeltaAngle, which like PingPong builds on Repeat, and the conversions to int all end in
 * TruncateToInt.
 */
#include "platform/math/scalar.h"

#include <algorithm>

#include "platform/math/vector.h"

namespace platform {

bool Approximately(float a, float b) {
  // The denormal term keeps the limit above zero, so that 0 and 0 pass the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * kTiniest);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + Sign(target - current) * maxStep;
}

// Runs the vector version along one axis. The caller must keep `velocity` from one step to the
// next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vector3 speed = kRight * velocity;
  const float result = SmoothDamp(kRight * current, kRight * target, speed, smoothTime, deltaTime, maxSpeed).x;
  velocity = speed.x;
  return result;
}

float Repeat(float value, float length) {
  if (length == 0.0f) return 0.0f;
  // For value -30 and length 360 the floor is -1, which gives 330. The clamp catches rounding that
  // lands just outside the range.
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.0f) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 this is 20; from 10 to 350 it is 340, returned as -20.
  const float turn = Repeat(to - from, 360.0f);
  return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  const float turn = DeltaAngle(current, target);
  // The result is not wrapped: from 350 towards 10 a step of 15 gives 365, while a step of 20
  // returns the target, 10.
  return std::abs(turn) <= maxStep ? target : MoveTowards(current, current + turn, maxStep);
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  // Converting an out-of-range double to int is undefined, so the clamp must come before the cast.
  return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
float Round(float value) { return std::nearbyint(value); }

double RoundToDecimals(double value, int decimals) {
  // Negative `decimals` round to tens, hundreds and so on: 1234 with -2 gives 1200.
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

}  // namespace platform
