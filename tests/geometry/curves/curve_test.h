#pragma once

#include "geometry/curves/bezier_curve.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace zeppit {

class CurveTest : public RuntimeTest {
 protected:
  /// A sampled curve with these fields, on an object with those keys.
  BezierCurve& MakeCurve(const std::string& fields, const std::string& objectKeys = "name: Curve") {
    BezierCurve& curve =
        *Spawn("{" + objectKeys + ", components: [{BezierCurve: {" + fields + "}}]}")->GetComponent<BezierCurve>();
    curve.Init(false);
    return curve;
  }
};

}  // namespace zeppit
