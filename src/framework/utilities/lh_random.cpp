/*
 * Draws the game's random numbers from two generators, made on first use and seeded from the
 * device: `Values()` serves plain values and ranges, `rng()` serves shuffles, those of the named
 * decks included. `ChangeSeed` reaches only `rng()`, so plain values stay unrepeatable after it.
 */
#include "framework/utilities/lh_random.h"

#include "platform/device/device.h"

namespace zeppit {
namespace {

Random& Values() {
  static Random& values = *new Random(Device::SecureRandomInt());
  return values;
}

}  // namespace

Random100::Random100() {
  for (int card = 0; card <= 100; ++card) {
    list.push_back(card);
    Shuffle();
  }
  Shuffle();
}

// The counter moves before the read, so the first draw is `list[1]`, and `list[0]` comes as the
// 101st.
int Random100::GetInt() { return list[++count % list.size()]; }

void Random100::Shuffle() { LHRandom::Shuffle(list); }

Random& LHRandom::rng() {
  static Random& shuffles = *new Random(Device::SecureRandomInt());
  return shuffles;
}

float LHRandom::RandomValue() { return Values().Value(); }

int LHRandom::RandomRange(int min, int max) { return Values().Range(min, max); }

int LHRandom::GetRandom100(const std::string& name) {
  static auto& dicRandom100 = *new std::map<std::string, Random100>;
  return dicRandom100[name].GetInt();
}

Vector3 LHRandom::RandomEulerAngles() {
  // Card 25 gives 90 degrees. The three angles come from successive cards of one deck, so from
  // three different cards.
  const auto angle = [] { return 3.6f * static_cast<float>(GetRandom100("randomQuaternion")); };
  return {angle(), angle(), angle()};
}

Vector3 LHRandom::GetRandomVector3(float x, float y, float z, float a, float b) {
  return GetRandomVector3(x, y, z, a, b, a, b, a, b);
}

Vector3 LHRandom::GetRandomVector3(float x, float y, float z, float ax, float bx, float ay, float by, float az,
                                   float bz) {
  Random& shared = Random::Shared();
  return {x * shared.Range(ax, bx), y * shared.Range(ay, by), z * shared.Range(az, bz)};
}

}  // namespace zeppit
