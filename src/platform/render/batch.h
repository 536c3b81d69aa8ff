#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

class Material;
class Mesh;
class Sprite;
class Texture;

struct BatchVertex {
  Vector3 position;
  Vector2 uv;
  Color color{1, 1, 1, 1};
};

/// Collects unlit, blended triangles, which are drawn in the order given and in as few calls as their textures allow.
/// Coordinates are local: `transform` takes them to the pass's space, which is the world under a camera and screen
/// pixels (y up) in the overlay. Both faces are drawn. Recording needs no graphics card.
class Batch {
 public:
  enum class Blend { Alpha, Additive };

  /// `viewProjection` takes the pass's space to clip space; `viewport` is the target's size in pixels.
  Batch(const Matrix4& viewProjection, Vector2 viewport);

  const Matrix4& transform() const { return transform_; }
  void setTransform(const Matrix4& localToPass);
  void setBlend(Blend blend) { blend_ = blend; }
  /// Whether solid things in front hide what follows. On under a camera; the overlay has no depth.
  void setDepthTest(bool on) { depthTest_ = on; }
  /// Screen pixels covered by one local unit along x and along y, at the local origin.
  Vector2 pixelsPerUnit() const;

  /// Cuts what follows to the screen box of a local rectangle, within the clips already pushed.
  void PushClip(const Rect& rect);
  void PopClip();

  /// Three indices a triangle. A null texture is plain white.
  void Triangles(const std::shared_ptr<Texture>& texture, std::span<const BatchVertex> vertices,
                 std::span<const uint32_t> indices);
  /// Four corners, in order round the quad.
  void Quad(const std::shared_ptr<Texture>& texture, const BatchVertex (&corners)[4]);
  void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
  /// Stretches the whole sprite over `rect`.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
  /// Stretches only the sprite's middle. One of its pixels is `borderScale` local units; borders shrink to fit.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  /// The texture of `sprite` for showing all of it over `size` local units.
  const std::shared_ptr<Texture>& TextureFor(const Sprite& sprite, Vector2 size) const;
  /// A lit, outlined mesh, turned by `rotation` and fitted into `rect`; one material a submesh.
  void DrawMesh(const std::shared_ptr<Mesh>& mesh, std::span<const std::shared_ptr<Material>> materials,
                const Rect& rect, const Quaternion& rotation, Color tint = {1, 1, 1, 1});
  /// A quad of the glyph atlas, filled where its distance field is above `edge`.
  void Glyph(const std::shared_ptr<Texture>& atlas, const Rect& rect, const Rect& uv, Color color, float edge);

  /// What was recorded, for the drawing code.
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    uint8_t color[4];  // premultiplied; additive colours have no alpha
    float edge;
  };
  struct Box {
    int left, bottom, right, top;
    bool operator==(const Box&) const = default;
  };
  struct Model {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    Quaternion rotation;
    int pixels;
  };
  struct Call {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Model> model;  // drawn into a texture first
    bool glyphs = false;
    bool depthTest = true;
    std::optional<Box> clip;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Call>& calls() const { return calls_; }
  const Matrix4& viewProjection() const { return viewProjection_; }
  Vector2 viewport() const { return viewport_; }
  /// Keeps what follows out of the calls so far, so that something else can be drawn in between.
  void Split() { split_ = true; }

 private:
  void Append(Call state, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices, float edge);
  void AppendRect(Call state, const Rect& rect, const Rect& uv, Color color, float edge);
  Vector2 ToPixels(Vector2 local) const;

  Matrix4 viewProjection_;
  Vector2 viewport_;
  Matrix4 transform_{1.0f};
  Blend blend_ = Blend::Alpha;
  bool depthTest_ = true;
  bool split_ = false;
  std::vector<Box> clips_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Call> calls_;
};

}  // namespace platform
