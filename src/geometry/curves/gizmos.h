#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// Guides drawn over the picture for those who lay out levels: curves, frames, markers and meshes, as debug lines.
/// They are off until a `GizmoSwitch` turns them on; markers that ask to be drawn in play show regardless.
namespace Gizmos {

bool shown();
void setShown(bool shown);

struct Line {
  Vector3 from, to;
  Color color;
};
/// From now on, every line drawn is also kept, for tests to read; false forgets them.
void Record(bool record);
const std::vector<Line>& Recorded();

void DrawLine(Vector3 from, Vector3 to, Color color);
/// Each point to the next, and the last to the first when `closed`.
void DrawPolyline(const std::vector<Vector3>& points, Color color, bool closed);
/// Dashes `dash` long with gaps as long between them.
void DrawDashed(Vector3 from, Vector3 to, float dash, Color color);
/// Three rings about the axes.
void DrawWireSphere(Vector3 center, float radius, Color color);
/// A solid ball reads as a sphere with its spokes filled in.
void DrawSphere(Vector3 center, float radius, Color color);
void DrawWireCube(Vector3 center, Vector3 size, Color color);
/// A cube with its faces crossed.
void DrawCube(Vector3 center, Vector3 size, Color color);
/// A ring facing along `normal`.
void DrawWireDisc(Vector3 center, Vector3 normal, float radius, Color color);
/// A ring with spokes.
void DrawDisc(Vector3 center, Vector3 normal, float radius, Color color);

}  // namespace Gizmos

/// Turns the guides on while it is enabled, and off again after. `Toggle` flips them.
class GizmoSwitch : public Component {
 public:
  static void Describe(Type<GizmoSwitch>& type);

  void Toggle();

  bool show = true;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace zeppit
