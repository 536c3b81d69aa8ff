#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

namespace gl {
class MeshBuffers;
}

/// Triangles in one or more submeshes. A triangle faces the side from which its corners run clockwise, which is the
/// side that Cross(b - a, c - a) points to. Lists other than the vertices are empty or as long as the vertices.
class Mesh : public Asset {
 public:
  static constexpr int kUvSets = 8;

  /// Content writes a mesh as a shape or a list of them; see docs/drawing.md.
  static void Describe(Type<Mesh>& type);
  Mesh() = default;
  Mesh(std::vector<Vector3> vertices, std::vector<int> triangles);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Also works out the bounds again.
  void setVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void setTangents(std::vector<Vector4> tangents);
  /// They multiply the material's colour.
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> colors);
  /// `set` is 0 to 7; only set 0 is drawn with.
  const std::vector<Vector2>& uv(int set = 0) const { return uv_.at(set); }
  void setUv(std::vector<Vector2> uv, int set = 0);

  /// The indices of all submeshes, three a triangle.
  std::vector<int> triangles() const;
  /// Makes them the only submesh.
  void setTriangles(std::vector<int> triangles);
  const std::vector<int>& triangles(int submesh) const { return submeshes_.at(submesh); }
  /// Adds empty submeshes up to that one where needed.
  void setTriangles(std::vector<int> triangles, int submesh);
  int submeshCount() const { return static_cast<int>(submeshes_.size()); }
  void setSubmeshCount(int count);

  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& bounds) { bounds_ = bounds; }

  void Clear();
  void RecalculateBounds();
  /// Each vertex gets the mean of the faces that use it.
  void RecalculateNormals();
  /// The same, but faces that meet at one point under `smoothingAngle` degrees blend even across split vertices.
  void RecalculateNormals(float smoothingAngle);
  /// From the normals and the first uv set.
  void RecalculateTangents();
  /// Adds a placed copy of `other`, its submesh n going into `firstSubmesh` + n.
  void Append(const Mesh& other, const Matrix4& placement = Matrix4(1.0f), int firstSubmesh = 0);

  /// A round outline in the shape: its radius in the mesh's units, and its sides in a full turn at full detail.
  struct Round {
    float radius;
    int sides;
  };
  /// The form to draw when the mesh's radius covers so many pixels and one unit of it `pixelsPerUnit` (along its most
  /// stretched axis; 0 takes it from the radius). Under a `detail` of 1 the finest form allowed is coarser; of what
  /// that allows, the coarsest form whose rounds all keep within half a pixel of their true outline.
  const Mesh& FormFor(float pixels, float detail = 1, float pixelsPerUnit = 0) const;
  /// Tells how to make this shape at a share of its detail, and what is round in it. Any change to the mesh forgets
  /// both.
  void setCoarserForms(std::function<Mesh(float detail)> make, std::vector<Round> rounds = {});
  /// Above 0 when the mesh is just a ball round the origin, whose outline is far cheaper to draw. Any change forgets
  /// it.
  float ballRadius() const { return ballRadius_; }
  void setBallRadius(float radius) { ballRadius_ = radius; }
  /// For the drawing code: the mesh on the graphics card.
  const gl::MeshBuffers& buffers() const;

 private:
  void Changed();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector2>, kUvSets> uv_;
  std::vector<std::vector<int>> submeshes_{1};
  Bounds bounds_;
  float ballRadius_ = 0;
  std::function<Mesh(float)> makeCoarser_;
  std::vector<Round> rounds_;
  mutable std::array<std::shared_ptr<Mesh>, 4> coarser_;
  mutable std::shared_ptr<gl::MeshBuffers> buffers_;
};

}  // namespace platform
