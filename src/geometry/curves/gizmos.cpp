/*
 * Turns guide shapes into debug lines. Every shape ends in DrawLine, which draws the line and,
 * while recording is on, keeps a copy. The switch for showing guides and the recording live in one
 * shared state. The drawing functions do not look at that switch, so callers check shown()
 * themselves. GizmoSwitch sets it as the component is enabled, disabled or toggled.
 */
#include "geometry/curves/gizmos.h"

#include <algorithm>
#include <cmath>

#include "platform/render/graphics.h"

namespace zeppit {
namespace Gizmos {
namespace {

// One line per 15 degrees. The number is even, so DrawDisc can put a spoke on every second point.
constexpr int kLinesPerRing = 24;

struct State {
  bool shown = false;
  bool recording = false;
  std::vector<Line> recorded;
};

// Built on first use, so it is ready for whichever caller comes first.
State& TheState() {
  static State state;
  return state;
}

/// Two unit vectors across `normal`.
std::pair<Vector3, Vector3> Across(Vector3 normal) {
  // A normal of almost no length falls back to up, so there is a direction to work with.
  const Vector3 n = SquaredLength(normal) > 1e-10f ? Normalized(normal) : kUp;
  // The helper must not run along n, or the cross product would vanish. For n straight up, its y
  // of 1 is over the bound and right is taken.
  const Vector3 helper = std::abs(n.y) < 0.9f ? kUp : kRight;
  const Vector3 a = Normalized(Cross(n, helper));
  return {a, Cross(n, a)};
}

// Index kLinesPerRing is a full turn and lands on index 0 again, which lets the last line of a
// ring close it.
Vector3 OnRing(Vector3 center, std::pair<Vector3, Vector3> axes, float radius, int i) {
  const float angle = 2.0f * kPi * static_cast<float>(i) / kLinesPerRing;
  return center + (axes.first * std::cos(angle) + axes.second * std::sin(angle)) * radius;
}

}  // namespace

bool shown() { return TheState().shown; }
void setShown(bool shown) { TheState().shown = shown; }

void Record(bool record) {
  TheState().recording = record;
  // Cleared on starting as well, so each recording begins empty.
  TheState().recorded.clear();
}

const std::vector<Line>& Recorded() { return TheState().recorded; }

void DrawLine(Vector3 from, Vector3 to, Color color) {
  Graphics::DebugLine(from, to, color);
  if (TheState().recording) TheState().recorded.push_back({from, to, color});
}

void DrawPolyline(const std::vector<Vector3>& points, Color color, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(points[i], points[i + 1], color);
  // Two points already have their line, and closing them would draw it twice.
  if (closed && points.size() > 2) DrawLine(points.back(), points.front(), color);
}

void DrawDashed(Vector3 from, Vector3 to, float dash, Color color) {
  const float length = Distance(from, to);
  // Also keeps the division below from a zero length.
  if (length <= 0.0f) return;
  // Too fine a dash would swamp the picture: at most a hundred dashes a line.
  const float step = std::max(dash, length / 200.0f);
  const Vector3 along = (to - from) / length;
  for (float at = 0.0f; at < length; at += 2.0f * step) {
    DrawLine(from + along * at, from + along * std::min(at + step, length), color);
  }
}

void DrawWireDisc(Vector3 center, Vector3 normal, float radius, Color color) {
  const auto axes = Across(normal);
  for (int i = 0; i < kLinesPerRing; ++i) {
    DrawLine(OnRing(center, axes, radius, i), OnRing(center, axes, radius, i + 1), color);
  }
}

void DrawDisc(Vector3 center, Vector3 normal, float radius, Color color) {
  DrawWireDisc(center, normal, radius, color);
  const auto axes = Across(normal);
  for (int i = 0; i < kLinesPerRing; i += 2) DrawLine(center, OnRing(center, axes, radius, i), color);
}

void DrawWireSphere(Vector3 center, float radius, Color color) {
  for (const Vector3& axis : {kRight, kUp, kForward}) DrawWireDisc(center, axis, radius, color);
}

void DrawSphere(Vector3 center, float radius, Color color) {
  for (const Vector3& axis : {kRight, kUp, kForward}) DrawDisc(center, axis, radius, color);
}

void DrawWireCube(Vector3 center, Vector3 size, Color color) {
  const Vector3 half = size / 2.0f;
  // Bits 0, 1 and 2 of the index pick the positive side in x, y and z.
  const auto corner = [&](int i) {
    return center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
  };
  for (int i = 0; i < 8; ++i) {
    for (int bit : {1, 2, 4}) {
      // Going from a clear bit to a set one visits each of the 12 edges once.
      if (!(i & bit)) DrawLine(corner(i), corner(i | bit), color);
    }
  }
}

void DrawCube(Vector3 center, Vector3 size, Color color) {
  DrawWireCube(center, size, color);
  const Vector3 half = size / 2.0f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vector3 a = half, b = half;
      // The two points share the face's coordinate and take opposite signs in the other two, which
      // gives one diagonal per face.
      a[axis] = b[axis] = side * half[axis];
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      a[u] = -half[u];
      a[v] = -half[v];
      DrawLine(center + a, center + b, color);
    }
  }
}

}  // namespace Gizmos

REGISTER_TYPE(GizmoSwitch);

void GizmoSwitch::Describe(Type<GizmoSwitch>& type) {
  type.Field("show", &GizmoSwitch::show);
  type.Operation("Toggle", &GizmoSwitch::Toggle);
}

void GizmoSwitch::Toggle() {
  // The choice is kept in show, so it holds when the component is disabled and enabled again.
  show = !show;
  Gizmos::setShown(show);
}

void GizmoSwitch::WhenEnabled() { Gizmos::setShown(show); }
void GizmoSwitch::WhenDisabled() { Gizmos::setShown(false); }

}  // namespace zeppit
