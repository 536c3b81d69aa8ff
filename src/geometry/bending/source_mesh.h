#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/runtime.h"

namespace zeppit {

/// One vertex of a mesh that is bent along a curve.
struct MeshVertex {
  MeshVertex() = default;
  MeshVertex(Vector3 position, Vector3 normal, Vector2 uv = kZero2) : position(position), normal(normal), uv(uv) {}

  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

/// A mesh to bend, moved, turned and scaled first. It never changes: each setter gives a new one with that one value
/// replaced.
class SourceMesh {
 public:
  SourceMesh() = default;
  static SourceMesh Build(std::shared_ptr<const Mesh> mesh);

  SourceMesh Translate(Vector3 translation) const;
  SourceMesh Translate(float x, float y, float z) const { return Translate({x, y, z}); }
  SourceMesh Rotate(Quaternion rotation) const;
  SourceMesh Scale(Vector3 scale) const;
  SourceMesh Scale(float x, float y, float z) const { return Scale({x, y, z}); }

  const std::shared_ptr<const platform::Mesh>& mesh() const { return mesh_; }
  const std::vector<MeshVertex>& vertices() const { return Data().vertices; }
  const std::vector<int>& triangles() const { return Data().triangles; }
  float minX() const { return Data().minX; }
  /// Along x.
  float length() const { return Data().length; }

  bool operator==(const SourceMesh& other) const {
    return mesh_ == other.mesh_ && translation_ == other.translation_ && rotation_ == other.rotation_ &&
           scale_ == other.scale_;
  }

 private:
  struct Built {
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    float minX = 0.0f;
    float length = 0.0f;
  };
  const Built& Data() const;

  std::shared_ptr<const platform::Mesh> mesh_;
  Vector3 translation_ = kZero;
  /// All zeros until set, which turns nothing.
  Quaternion rotation_{0.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale_ = kOne;
  mutable std::shared_ptr<const Built> data_;
};

/// Writes meshes made from another.
namespace MeshUtility {

/// Each of the first two indices of every triangle swapped, which turns it to face the other way.
std::vector<int> GetReversedTriangles(const platform::Mesh& mesh);
/// Nothing happens without a mesh. The uv sets left out are the source's.
void Update(platform::Mesh* mesh, const platform::Mesh& source, std::vector<int> triangles,
            std::vector<Vector3> vertices, std::vector<Vector3> normals,
            std::array<std::optional<std::vector<Vector2>>, platform::Mesh::kUvSets> uv = {});

}  // namespace MeshUtility

}  // namespace zeppit
