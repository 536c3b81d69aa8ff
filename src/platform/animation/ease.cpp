/*
 * Computes easing curves from a few basic shapes that start slowly. Out turns such a shape around
 * and InOut joins both forms at the middle, so a new family needs only its basic shape. Eased
 * answers the two ends itself and hands the shapes only what lies between.
 */
#include "platform/animation/ease.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace platform {
namespace {

constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
// Gives about 0.001 at 0, not 0, so the exact start depends on the early return in Eased.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Stays below 0 until t reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot, and
// arrives at 1.
float BackBy(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(t, kOvershoot); }
float ElasticBy(float t, float period) { return Expo(t) * std::cos((t - 1) * 2 * kPi / period); }
float Elastic(float t) { return ElasticBy(t, 0.3f); }

/// One fall and three ever lower bounces, seen backwards.
float Bounce(float t) {
  // The pieces meet at 0 where x is 1, 2 and 2.5; the bounces between peak at 1/4, 1/16 and 1/64.
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// For Quad at 0.75 this is 1 - 0.25 / 2 = 0.875. The shape is a plain function pointer, so a
// lambda passed here cannot capture.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InExpo:
      return Expo(t);
    case Ease::OutExpo:
      return Out(Expo, t);
    case Ease::InOutExpo:
      return InOut(Expo, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      // InOut halves the height of the swing, which the larger overshoot makes up for.
      return InOut([](float x) { return BackBy(x, kOvershoot * 1.525f); }, t);
    case Ease::InElastic:
      return Elastic(t);
    case Ease::OutElastic:
      return Out(Elastic, t);
    case Ease::InOutElastic:
      return InOut([](float x) { return ElasticBy(x, 0.45f); }, t);
    case Ease::InBounce:
      return Bounce(t);
    case Ease::OutBounce:
      return Out(Bounce, t);
    case Ease::InOutBounce:
      return InOut(Bounce, t);
  }
  return t;
}

}  // namespace platform
