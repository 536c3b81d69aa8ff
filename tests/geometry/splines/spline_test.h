#pragma once

#include "geometry/splines/spline.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace zeppit::spline {

class SplineTest : public RuntimeTest {
 protected:
  /// A spline along x through these points, with straight handles a third of the way to the next point.
  Spline& StraightSpline(const std::vector<float>& xs) {
    std::string nodes;
    for (size_t i = 0; i < xs.size(); ++i) {
      const float step = i + 1 < xs.size() ? (xs[i + 1] - xs[i]) / 3.0f : (xs[i] - xs[i - 1]) / 3.0f;
      nodes += fmt::format("{}{{position: [{}, 0, 0], direction: [{}, 0, 0]}}", i ? ", " : "", xs[i], xs[i] + step);
    }
    return *Spawn("{name: Path, components: [{Spline: {nodes: [" + nodes + "]}}]}")->GetComponent<Spline>();
  }
};

}  // namespace zeppit::spline
