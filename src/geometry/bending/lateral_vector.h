#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// A pair of floats: a stretch of a curve from `left` to `right`, or a range across it.
struct LateralVector {
  static void Describe(Type<LateralVector>& type);

  LateralVector() = default;
  LateralVector(float l, float r) : left(l), right(r) {}

  float left = 0.0f;
  float right = 0.0f;
};

}  // namespace zeppit
