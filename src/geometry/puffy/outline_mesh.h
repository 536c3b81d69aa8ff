#pragma once

#include <optional>
#include <vector>

#include "platform/math/keyframes.h"
#include "platform/polygon/triangulation.h"
#include "platform/render/mesh.h"
#include "platform/runtime.h"

namespace zeppit {

/// Steps that turn a finished triangulation of an outline into a mesh.
namespace OutlineMeshExtensions {

/// One closed contour of points, or a hole.
void Add(PolygonInput& polygon, const std::vector<Vector2>& contour, bool isHole);
/// One loose point.
void Add(PolygonInput& polygon, Vector2 vertex);

/// The triangulation at z = 0, facing −z; refined first by `options`, when given.
Mesh GenerateFlatMesh(platform::Triangulation triangulation, const TriangleQuality* options = nullptr);
/// A cushion: each inside vertex rises by its smooth distance from the border, to `inflate` at `maxSDF` (0: the
/// greatest distance), shaped by `animCurve` when given; the back is the front's mirror image.
Mesh GenerateInflatedMesh(platform::Triangulation triangulation, const TriangleQuality* options, float inflate,
                          float maxSDF, const std::vector<Vector2>& contour,
                          const std::vector<std::vector<Vector2>>& holes, const Curve* animCurve, float smoothingAngle);
/// An inverse-square mean of the distances from `p` to the edges of a closed polygon: near the nearest edge's
/// distance close to it, smooth inside. Never negative.
float sdPolygon(const std::vector<Vector2>& points, Vector2 p);
/// The three edges of every triangle as guide lines, through `toWorld`, for this frame.
void DrawGizmos(const platform::Triangulation& triangulation, const Matrix4& toWorld = Matrix4(1.0f),
                Color color = {1, 1, 1, 1});
/// The mesh followed by its mirror image across z = 0, facing the other way.
Mesh Symmetrize(const Mesh& mesh);

inline float SDF_Union(float a, float b) { return std::min(a, b); }
inline float SDF_Intersect(float a, float b) { return std::max(a, b); }
inline float SDF_Sub(float a, float b) { return std::max(a, -b); }
inline float Cross2d(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace OutlineMeshExtensions

}  // namespace zeppit
