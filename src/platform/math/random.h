#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/math/vector.h"

namespace platform {

/// A generator that gives the same numbers for the same seed on every machine. Copy it to save its state.
class Random {
 public:
  explicit Random(std::int64_t seed = 0) { Seed(seed); }
  /// The generator that the whole game draws from. The app seeds it at start-up.
  static Random& Shared();

  void Seed(std::int64_t seed);
  std::uint32_t NextBits();
  /// In [0, 1).
  float Value();
  /// From `from` up to but not including `to` (downwards if `to` is the smaller); `from` when they are equal.
  int Range(int from, int to);
  /// Between the two, in either order.
  float Range(float from, float to);
  Vector2 InsideUnitCircle();
  Vector2 OnUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Quaternion Rotation();

  /// One of the items; throws std::out_of_range when there are none.
  template <typename List>
  decltype(auto) Pick(List& items) {
    if (std::empty(items)) throw std::out_of_range("There is nothing to pick from.");
    return items[Range(0, static_cast<int>(std::size(items)))];
  }
  template <typename List>
  void Shuffle(List& items) {
    using std::swap;
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state = 0;
};

// Short forms for the shared generator.
inline float RandomValue() { return Random::Shared().Value(); }
inline int RandomRange(int from, int to) { return Random::Shared().Range(from, to); }
inline float RandomRange(float from, float to) { return Random::Shared().Range(from, to); }

}  // namespace platform
