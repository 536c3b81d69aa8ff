/*
 * Turns a mesh and its placement into vertices, triangles and an extent along x, worked out when
 * first asked for and then kept. A setter copies the whole value, changes one part and drops the
 * copy's kept result, while plain copies share it. `MeshUtility` flips triangles and writes
 * finished lists into a mesh.
 */
#include "geometry/bending/source_mesh.h"

namespace zeppit {

SourceMesh SourceMesh::Build(std::shared_ptr<const platform::Mesh> mesh) {
  SourceMesh source;
  source.mesh_ = std::move(mesh);
  return source;
}

SourceMesh SourceMesh::Translate(Vector3 translation) const {
  SourceMesh moved = *this;
  moved.translation_ = translation;
  // The copy would otherwise go on giving the vertices of the old placement; the original keeps
  // its own result.
  moved.data_ = nullptr;
  return moved;
}

SourceMesh SourceMesh::Rotate(Quaternion rotation) const {
  SourceMesh turned = *this;
  turned.rotation_ = rotation;
  turned.data_ = nullptr;
  return turned;
}

SourceMesh SourceMesh::Scale(Vector3 scale) const {
  SourceMesh scaled = *this;
  scaled.scale_ = scale;
  scaled.data_ = nullptr;
  return scaled;
}

// Each vertex is turned, then scaled, then moved, in whatever order the setters were called.
// References into the result last only while some `SourceMesh` still holds it.
const SourceMesh::Built& SourceMesh::Data() const {
  if (data_) return *data_;
  auto data = std::make_shared<Built>();
  if (mesh_) {
    // An odd number of negative factors mirrors the mesh and turns its faces inside out, so the
    // triangles are reversed: (-1, 1, 1) needs it, (-1, -1, 1) is only a half turn.
    const int flips = (scale_.x < 0) + (scale_.y < 0) + (scale_.z < 0);
    data->triangles = flips % 2 ? MeshUtility::GetReversedTriangles(*mesh_) : mesh_->triangles();
    // The unset rotation is all zeros, and is no turn at all.
    const bool turns = rotation_ != kIdentity && rotation_ != Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    const auto& positions = mesh_->vertices();
    const auto& normals = mesh_->normals();
    for (size_t i = 0; i < positions.size(); ++i) {
      MeshVertex vertex(positions[i], i < normals.size() ? normals[i] : kZero);
      if (turns) {
        vertex.position = zeppit::Rotate(rotation_, vertex.position);
        vertex.normal = zeppit::Rotate(rotation_, vertex.normal);
      }
      if (scale_ != kOne) {
        vertex.position *= scale_;
        vertex.normal *= scale_;
      }
      if (translation_ != kZero) vertex.position += translation_;
      data->vertices.push_back(vertex);
    }
    // An empty list has no least or most element to read, so both values stay 0. Vertices from x =
    // -1 to x = 3 give a `minX` of -1 and a length of 4.
    if (!data->vertices.empty()) {
      const auto [least, most] =
          std::minmax_element(data->vertices.begin(), data->vertices.end(),
                              [](const MeshVertex& a, const MeshVertex& b) { return a.position.x < b.position.x; });
      data->minX = least->position.x;
      data->length = most->position.x - least->position.x;
    }
  }
  data_ = data;
  return *data_;
}

namespace MeshUtility {

std::vector<int> GetReversedTriangles(const platform::Mesh& mesh) {
  std::vector<int> triangles = mesh.triangles();
  // Indices 0, 1, 2 become 1, 0, 2; an incomplete triple at the end is left as it is.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
  return triangles;
}

// `mesh` must not be `source` itself, since clearing it would lose the uv sets still to be copied.
// Those sets are copied unchanged, so they fit only if the new vertices match the source's in
// number and order.
void Update(platform::Mesh* mesh, const platform::Mesh& source, std::vector<int> triangles,
            std::vector<Vector3> vertices, std::vector<Vector3> normals,
            std::array<std::optional<std::vector<Vector2>>, platform::Mesh::kUvSets> uv) {
  if (!mesh) return;
  mesh->Clear();
  mesh->setVertices(std::move(vertices));
  mesh->setNormals(std::move(normals));
  for (int set = 0; set < platform::Mesh::kUvSets; ++set) {
    if (uv[set]) {
      mesh->setUv(std::move(*uv[set]), set);
    } else {
      mesh->setUv(source.uv(set), set);
    }
  }
  mesh->setTriangles(std::move(triangles));
  mesh->RecalculateBounds();
}

}  // namespace MeshUtility
}  // namespace zeppit
