#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

/// Ready-made meshes, centred on the origin, with normals and uvs. `segments` is the number of steps in a full turn.
namespace platform::MeshShapes {

/// In the xy plane, facing the camera (-z).
Mesh Quad(Vector2 size = kOne2);
/// Its edges are rounded by `radius`. With `cornerRadius`, the corners seen from the front are rounder still.
/// The steps in a full turn of a round shape of `full` steps made at a share of its detail. It keeps a few, so that
/// a coarse form stays round.
int StepsAt(int full, float detail);

Mesh Box(Vector3 size = kOne, float radius = 0, float cornerRadius = 0, int segments = 24);
Mesh Sphere(float radius = 0.5f, int segments = 48);
/// These three stand along y; `height` is the whole height.
Mesh Capsule(float radius = 0.5f, float height = 2, int segments = 24);
Mesh Cylinder(float radius = 0.5f, float height = 2, float bevel = 0, int segments = 32);
Mesh Cone(float radius = 0.5f, float height = 1, int segments = 24);
/// A ring in the xy plane round a middle line of `radius`. `stretch` puts straight pieces of that length along x, as
/// in a chain link. Under 360, `arc` degrees of it are kept, centred on the top, and `stretch` lengthens its ends.
Mesh Torus(float radius, float tubeRadius, float stretch = 0, float arc = 360, int segments = 32);
/// Turns (distance from the axis, y) points, listed from the bottom up, about y. Sharp corners stay sharp.
Mesh Lathe(std::span<const Vector2> profile, int segments = 32);
/// A simple polygon given `depth` along z, with its rims rounded by `bevel`.
Mesh Slab(std::span<const Vector2> outline, float depth, float bevel = 0, int bevelSteps = 3);

/// Outlines for slabs.
std::vector<Vector2> CircleOutline(float radius, int segments);
/// With one point straight up. `skew` (-1 to 1) leans the points, as on a saw.
std::vector<Vector2> StarOutline(int points, float radius, float innerRadius, float skew = 0);
std::vector<Vector2> GearOutline(int teeth, float radius, float innerRadius);
std::vector<Vector2> HeartOutline(float radius, int segments);
/// A curve in place of a corner, which begins at most `reach` from it.
std::vector<Vector2> RoundCorner(Vector2 before, Vector2 corner, Vector2 after, float reach, int steps);
std::vector<Vector2> RoundCorners(std::span<const Vector2> outline, float reach, int steps);

/// The shared unit shapes: cube, sphere and quad are 1 across; capsule and cylinder are 1 wide and 2 high.
enum class Primitive { Cube, Sphere, Capsule, Cylinder, Quad };
const std::shared_ptr<Mesh>& Shared(Primitive primitive);

}  // namespace platform::MeshShapes
