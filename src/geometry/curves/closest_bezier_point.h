#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class BezierCurve;

/// An aid for laying out levels: shows the nearest point of some curves to its object, with that point's frame.
class ClosestBezierPoint : public Component {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
  };

  static void Describe(Type<ClosestBezierPoint>& type);

  /// Draws `GizmoLines` as debug lines, for this frame.
  void DrawGizmos() const;
  std::vector<Line> GizmoLines() const;

  std::vector<Ref<BezierCurve>> bezierCurveList;

 private:
  void LateInFrame() override;
};

}  // namespace zeppit
