/*
 * Bakes a turn, a scale and a shift into a mesh's vertices the first time they are asked for. Each
 * setter copies the object, replaces one part without combining it with the old value, and drops
 * the copy's baked data, so the original keeps its own. Plain copies share what is already baked.
 * The helpers at the end rewrite a mesh from another and reverse triangles, which baking needs for
 * mirrored scales.
 */
#include "geometry/splines/source_mesh.h"

namespace zeppit::spline {

SourceMesh SourceMesh::Build(std::shared_ptr<const Mesh> mesh) {
  SourceMesh source;
  source.mesh_ = std::move(mesh);
  return source;
}

SourceMesh SourceMesh::Translate(Vector3 translation) const {
  SourceMesh moved = *this;
  moved.translation_ = translation;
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

const SourceMesh::Data& SourceMesh::Built() const {
  if (data_) return *data_;
  auto data = std::make_shared<Data>();
  if (mesh_) {
    // An odd number of mirrored axes turns every face inside out.
    const int flips = (scale_.x < 0) + (scale_.y < 0) + (scale_.z < 0);
    data->triangles = flips % 2 ? MeshUtility::GetReversedTriangles(*mesh_) : mesh_->triangles();
    const auto& positions = mesh_->vertices();
    const auto& normals = mesh_->normals();
    const auto& uv = mesh_->uv();
    for (size_t i = 0; i < positions.size(); ++i) {
      // Normals and texture coordinates may be fewer than the positions; missing ones become zero.
      MeshVertex vertex{positions[i], i < normals.size() ? normals[i] : kZero, i < uv.size() ? uv[i] : kZero2};
      if (rotation_ != kIdentity) {
        vertex.position = zeppit::Rotate(rotation_, vertex.position);
        vertex.normal = zeppit::Rotate(rotation_, vertex.normal);
      }
      // The order is turn, scale, shift, so the scale acts along the axes of the turned mesh. A
      // vertex that the turn brings to x = 2, with scale 3 and shift 1, ends at 7.
      if (scale_ != kOne) {
        vertex.position *= scale_;
        vertex.normal *= scale_;
      }
      if (translation_ != kZero) vertex.position += translation_;
      data->vertices.push_back(vertex);
    }
    if (!data->vertices.empty()) {
      const auto [least, most] =
          std::minmax_element(data->vertices.begin(), data->vertices.end(),
                              [](const MeshVertex& a, const MeshVertex& b) { return a.position.x < b.position.x; });
      // Measured after baking: x from -1 to 3 gives minX -1 and length 4. Without vertices both
      // stay 0.
      data->minX = least->position.x;
      data->length = std::abs(most->position.x - least->position.x);
    }
  }
  data_ = data;
  return *data_;
}

namespace MeshUtility {

void Update(Mesh* mesh, const Mesh& source, Lists lists) {
  if (!mesh) return;
  // Clearing comes before `source` is read, so `source` must be a different mesh whenever a list
  // is left out.
  mesh->Clear();
  // A conditional would copy the list that it means to move, so each branch passes its own.
  if (lists.vertices) {
    mesh->setVertices(std::move(*lists.vertices));
  } else {
    mesh->setVertices(source.vertices());
  }
  if (lists.normals) {
    mesh->setNormals(std::move(*lists.normals));
  } else {
    mesh->setNormals(source.normals());
  }
  for (int set = 0; set < Mesh::kUvSets; ++set) {
    if (lists.uv[set]) {
      mesh->setUv(std::move(*lists.uv[set]), set);
    } else {
      mesh->setUv(source.uv(set), set);
    }
  }
  mesh->setTriangles(lists.triangles ? std::move(*lists.triangles) : source.triangles());
  mesh->RecalculateBounds();
  mesh->RecalculateTangents();
}

std::vector<int> GetReversedTriangles(const Mesh& mesh) {
  std::vector<int> triangles = mesh.triangles();
  // Swapping the outer corners turns (0, 1, 2) into (2, 1, 0). Adding to `i` instead of
  // subtracting from the size keeps an empty list from wrapping round.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
  return triangles;
}

}  // namespace MeshUtility
}  // namespace zeppit::spline
