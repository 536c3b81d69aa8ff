#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "geometry/splines/curve_sample.h"
#include "platform/render/mesh.h"

namespace zeppit::spline {

/// A mesh to bend, moved, turned and scaled first. It never changes: each setter gives a new one.
class SourceMesh {
 public:
  SourceMesh() = default;
  static SourceMesh Build(std::shared_ptr<const Mesh> mesh);

  SourceMesh Translate(Vector3 translation) const;
  SourceMesh Translate(float x, float y, float z) const { return Translate({x, y, z}); }
  SourceMesh Rotate(Quaternion rotation) const;
  SourceMesh Scale(Vector3 scale) const;
  SourceMesh Scale(float x, float y, float z) const { return Scale({x, y, z}); }

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  Vector3 translation() const { return translation_; }
  Quaternion rotation() const { return rotation_; }
  Vector3 scale() const { return scale_; }

  const std::vector<MeshVertex>& vertices() const { return Built().vertices; }
  const std::vector<int>& triangles() const { return Built().triangles; }
  /// The least x of the vertices.
  float minX() const { return Built().minX; }
  /// Along x.
  float length() const { return Built().length; }

  bool operator==(const SourceMesh& other) const {
    return mesh_ == other.mesh_ && translation_ == other.translation_ && rotation_ == other.rotation_ &&
           scale_ == other.scale_;
  }

 private:
  struct Data {
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    float minX = 0.0f;
    float length = 0.0f;
  };
  const Data& Built() const;

  std::shared_ptr<const Mesh> mesh_;
  Vector3 translation_ = kZero;
  Quaternion rotation_ = kIdentity;
  Vector3 scale_ = kOne;
  mutable std::shared_ptr<const Data> data_;
};

/// Writes meshes made from another.
namespace MeshUtility {

/// Each list left out is taken from `source`.
struct Lists {
  std::optional<std::vector<int>> triangles;
  std::optional<std::vector<Vector3>> vertices;
  std::optional<std::vector<Vector3>> normals;
  std::array<std::optional<std::vector<Vector2>>, Mesh::kUvSets> uv;
};

/// Nothing happens without a mesh.
void Update(Mesh* mesh, const Mesh& source, Lists lists);
/// Each triangle turned to face the other way.
std::vector<int> GetReversedTriangles(const Mesh& mesh);

}  // namespace MeshUtility

}  // namespace zeppit::spline
