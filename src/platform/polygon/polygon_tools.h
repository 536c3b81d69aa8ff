#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace platform::Polygons {

/// Leaves out the points of a line that lie within `tolerance` of it (Ramer-Douglas-Peucker); the ends stay.
std::vector<Vector3> SimplifyLine(std::span<const Vector3> points, float tolerance);
std::vector<Vector2> SimplifyLine(std::span<const Vector2> points, float tolerance);

/// The border of what a closed outline that may cross itself encloses, by the non-zero rule: the largest of its
/// loops, counter-clockwise. Empty when it encloses nothing.
std::vector<Vector2> OuterContour(std::span<const Vector2> points);

/// A closed outline on a whole-number grid.
using IntPoint = std::array<int64_t, 2>;
using IntPath = std::vector<IntPoint>;
/// The simple loops that a closed outline makes by the non-zero rule.
std::vector<IntPath> SimplifyNonZero(const IntPath& outline);
/// Positive for counter-clockwise.
double SignedArea(const IntPath& outline);

/// A solid swept from a flat mesh: its border carried through each placement in turn, closed by the mesh itself at
/// the first placement and the last. Faces look outwards, or inwards with `invertFaces`. Texture coordinates follow
/// the flat mesh's, with the sides' v running from 0 to 1 along the sweep. Normals are left to the caller.
Mesh Sweep(const Mesh& flat, std::span<const Matrix4> placements, bool invertFaces = false);

}  // namespace platform::Polygons
