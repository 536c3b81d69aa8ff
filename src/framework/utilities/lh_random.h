#pragma once

#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/runtime.h"

namespace zeppit {

/// A deck of the numbers 0 to 100, shuffled once: any 101 draws in a row give each of them.
class Random100 {
 public:
  Random100();
  int GetInt();
  /// Also 0 to 100.
  float GetFloat() { return static_cast<float>(GetInt()); }
  void Shuffle();

 private:
  std::vector<int> list;
  size_t count = 0;
};

/// The studio's generators, which reseeding the platform's shared one leaves alone.
class LHRandom {
 public:
  template <class List>
  static void Shuffle(List& list) {
    rng().Shuffle(list);
  }
  /// Makes later shuffles and new decks repeatable.
  static void ChangeSeed(int seed) { rng().Seed(seed); }

  /// In [0, 1).
  static float RandomValue();
  static float RandomRange(float min, float max) { return min + (max - min) * RandomValue(); }
  /// `max` excluded.
  static int RandomRange(int min, int max);
  /// The next card of the deck of that name, which is made on first use.
  static int GetRandom100(const std::string& name);

  /// Multiples of 3.6 degrees.
  static Vector3 RandomEulerAngles();
  static Quaternion RandomQuaternion() { return Euler(RandomEulerAngles()); }
  static Quaternion randomQuaternion() { return RandomQuaternion(); }
  /// Each axis times a draw from the shared generator between its bounds.
  static Vector3 GetRandomVector3(float v) { return GetRandomVector3(v, v, v); }
  static Vector3 GetRandomVector3(float x, float y, float z, float a = 0.0f, float b = 1.0f);
  static Vector3 GetRandomVector3(float x, float y, float z, float ax, float bx, float ay, float by, float az,
                                  float bz);

 private:
  static Random& rng();
};

}  // namespace zeppit
