/*
 * Draws every number through NextBits, which advances the one word of state. How many draws a
 * method makes, and in what order, is therefore part of its result: changing either shifts all
 * later numbers for a given seed.
 */
#include "platform/math/random.h"

namespace platform {

Random& Random::Shared() {
  static Random& shared = *new Random;
  return shared;
}

void Random::Seed(std::int64_t seed) { state = static_cast<std::uint64_t>(seed); }

// SplitMix64: one word of state, and neighbouring seeds (level numbers) give unrelated sequences.
std::uint32_t Random::NextBits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float Random::Value() { return static_cast<float>(NextBits() >> 8) * 0x1p-24f; }

int Random::Range(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  // Scales 32 random bits to 0 up to |span| - 1. Range(5, 2) has span -3 and offsets 0 to 2,
  // giving 5, 4 or 3.
  const auto offset = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float Random::Range(float from, float to) { return LerpUnclamped(from, to, Value()); }

Vector2 Random::InsideUnitCircle() {
  // A statement of its own fixes the order of the draws, which C++ leaves open between the
  // operands of one expression.
  const Vector2 direction = OnUnitCircle();
  // Area grows with the square of the radius, so the root spreads points evenly.
  return direction * std::sqrt(Value());
}

Vector2 Random::OnUnitCircle() { return RotatedBy(kRight2, Value() * 360.0f); }

Vector3 Random::InsideUnitSphere() {
  const Vector3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  return ToVector3(OnUnitCircle() * std::sqrt(1.0f - z * z), z);
}

Quaternion Random::Rotation() {
  const float share = Value();
  const Vector2 first = OnUnitCircle() * std::sqrt(share);
  const Vector2 second = OnUnitCircle() * std::sqrt(1.0f - share);
  return {first.x, first.y, second.x, second.y};
}

}  // namespace platform
