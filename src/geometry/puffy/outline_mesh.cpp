/*
 * Turns a triangulation into a mesh, either flat or raised into a cushion, and can draw its edges
 * as guide lines. For a cushion, sdPolygon measures how far each inner vertex lies from the
 * contour and the holes, that distance becomes the height, and Symmetrize adds the mirrored back.
 * Normals and bounds are worked out last, on the whole mesh.
 */
#include "geometry/puffy/outline_mesh.h"

#include "geometry/curves/gizmos.h"

namespace zeppit::OutlineMeshExtensions {
namespace {

/// Corners 2, 1, 0: the triangulation runs counter-clockwise, and the mesh is to face −z, towards the camera.
std::vector<int> FacingBack(const platform::Triangulation& triangulation) {
  std::vector<int> triangles;
  for (const auto& triangle : triangulation.triangles()) {
    triangles.insert(triangles.end(), {triangle.corners[2], triangle.corners[1], triangle.corners[0]});
  }
  return triangles;
}

}  // namespace

void Add(PolygonInput& polygon, const std::vector<Vector2>& contour, bool isHole) {
  polygon.AddContour(contour, isHole);
}

void Add(PolygonInput& polygon, Vector2 vertex) { polygon.AddPoint(vertex); }

Mesh GenerateFlatMesh(platform::Triangulation triangulation, const TriangleQuality* options) {
  if (options) triangulation.Refine(*options);
  std::vector<Vector3> vertices;
  for (const Vector2& vertex : triangulation.vertices()) vertices.push_back(ToVector3(vertex));
  Mesh mesh(std::move(vertices), FacingBack(triangulation));
  mesh.RecalculateBounds();
  mesh.RecalculateNormals();
  return mesh;
}

// Each edge adds 1 / distance², and the first point adds one more such term before the loop. At
// the centre of a square of side 2 the edges give 4 and the first corner 0.5, so the result is 1 /
// sqrt(4.5 / 4), about 0.94. Terms of zero distance are left out to avoid dividing by zero, so a
// point on one edge still gets a value above 0 from the others.
float sdPolygon(const std::vector<Vector2>& points, Vector2 p) {
  if (points.empty()) return 0.0f;
  const size_t n = points.size();
  const float first = SquaredLength(p - points[0]);
  float sum = first == 0.0f ? 0.0f : 1.0f / first;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = i == 0 ? n - 1 : i - 1;
    const Vector2 e = points[j] - points[i];
    const Vector2 w = p - points[i];
    // A repeated point makes an edge of no length, which is its one point.
    const float along = Dot(e, e) == 0.0f ? 0.0f : std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    const float squared = SquaredLength(w - e * along);
    if (squared != 0.0f) sum += 1.0f / squared;
  }
  return sum == 0.0f ? 0.0f : 1.0f / std::sqrt(sum / static_cast<float>(n));
}

void DrawGizmos(const platform::Triangulation& triangulation, const Matrix4& toWorld, Color color) {
  const auto world = [&](int vertex) {
    return Vector3(toWorld * Vector4(ToVector3(triangulation.vertices()[vertex]), 1.0f));
  };
  for (const auto& triangle : triangulation.triangles()) {
    for (int i = 0; i < 3; ++i)
      Gizmos::DrawLine(world(triangle.corners[i]), world(triangle.corners[(i + 1) % 3]), color);
  }
}

Mesh Symmetrize(const Mesh& mesh) {
  std::vector<Vector3> vertices = mesh.vertices();
  const int n = static_cast<int>(vertices.size());
  for (int i = 0; i < n; ++i) vertices.push_back(WithZ(vertices[i], -vertices[i].z));
  std::vector<int> triangles = mesh.triangles();
  // Counted before the loop, which appends to the same list.
  const size_t given = triangles.size();
  for (size_t i = 0; i + 2 < given; i += 3) {
    // Mirroring reverses the winding, so two corners swap places to turn the back outwards. With 4
    // vertices, the front triangle (2, 1, 0) gives (6, 4, 5).
    triangles.insert(triangles.end(), {triangles[i] + n, triangles[i + 2] + n, triangles[i + 1] + n});
  }
  return Mesh(std::move(vertices), std::move(triangles));
}

Mesh GenerateInflatedMesh(platform::Triangulation triangulation, const TriangleQuality* options, float inflate,
                          float maxSDF, const std::vector<Vector2>& contour,
                          const std::vector<std::vector<Vector2>>& holes, const Curve* animCurve,
                          float smoothingAngle) {
  if (options) triangulation.Refine(*options);
  const auto& flat = triangulation.vertices();
  std::vector<Vector3> vertices;
  for (const Vector2& vertex : flat) vertices.push_back(ToVector3(vertex));
  if (inflate != 0.0f) {
    float maxD = 0.0f;
    for (size_t i = 0; i < flat.size(); ++i) {
      // Border vertices, labelled 1, stay at z = 0, where front and back meet. sdPolygon would
      // lift them, since it leaves out the edge they lie on.
      if (triangulation.labels()[i] == 1) continue;
      float d = sdPolygon(contour, flat[i]);
      for (const auto& hole : holes) {
        // An empty one is no hole: its distance would be 0 everywhere. Nor is one of a single point.
        if (hole.size() >= 2) d = std::min(d, sdPolygon(hole, flat[i]));
      }
      vertices[i].z = d;
      maxD = std::max(maxD, d);
    }
    // Keeps the divisions below from being by zero when no vertex has a distance. It has to come
    // before maxSDF falls back on maxD.
    if (maxD == 0.0f) maxD = 1.0f;
    if (maxSDF == 0.0f) maxSDF = maxD;
    // With maxD 1.2, maxSDF 3 and inflate -1.5, k is -0.6, the height of the deepest vertex.
    // Without a curve, a vertex at distance 0.6 then gets -0.3.
    const float k = maxD / maxSDF * inflate;
    for (Vector3& vertex : vertices) {
      const float share = vertex.z / maxD;
      // Border vertices pass through here too, with a share of 0, so a curve that does not start
      // at 0 parts front from back along the rim.
      vertex.z = k * (animCurve ? animCurve->Evaluate(share) : share);
    }
  }
  Mesh front(std::move(vertices), FacingBack(triangulation));
  Mesh mesh = Symmetrize(front);
  mesh.RecalculateBounds();
  mesh.RecalculateNormals(smoothingAngle);
  return mesh;
}

}  // namespace zeppit::OutlineMeshExtensions
