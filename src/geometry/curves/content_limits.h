#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace zeppit {

/// What content may ask of the curve and mesh builders. A level stays within a few dozen units of its origin and
/// samples its curves a few hundred times; these bounds lie far above that, and far below where single precision
/// stops adding a step to a length. Each check throws std::invalid_argument with a sentence that names the value, for
/// the content reader to report with its file and object.
namespace GeometryLimits {

/// Units from the origin of the object that holds the curve, the spline or the outline, on every axis.
inline constexpr float kFarthest = 10000.0f;
/// Samples or points that one curve, spline or outline may have: an outline of more would take the mesher seconds.
inline constexpr int kMost = 10000;
/// Pieces, copies or spawned objects that one filler, curve or spawner may make.
inline constexpr int kMostObjects = 2000;
/// Triangles that a cushion's area limit may ask its outline to be meshed into; the refinement of its angles and
/// border adds to them, within its own bound.
inline constexpr int kMostTriangles = 20000;
/// Places that a spawner's pattern may walk to cover its outline: it runs past the outline's box, round the origin
/// or from its shift, so a few times the candidates that may fill the box.
inline constexpr int kMostCandidates = 4 * kMost;

/// A number that must be finite and no larger than `largest` either way.
void CheckNumber(float value, std::string_view what, float largest = kFarthest);
void CheckPoint(Vector2 point, std::string_view what);
void CheckPoint(Vector3 point, std::string_view what);
/// How many pieces of `size` a whole of `total` (a length or an area) makes.
void CheckCount(double total, float size, std::string_view what, int most = kMost);
/// Every number in the plain fields of a record or component: floats, 2D and 3D vectors, and lists of them.
void CheckNumbers(const platform::TypeInfo& info, const void* value);
template <class T>
void CheckNumbersOf(const T& value) {
  CheckNumbers(platform::TypeOf<T>(), &value);
}

}  // namespace GeometryLimits

}  // namespace zeppit
