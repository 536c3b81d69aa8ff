#pragma once

#include <optional>
#include <span>

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace platform {

/// How a pass sees the world.
struct View {
  explicit View(const Camera& camera);
  View(const Matrix4& toView, const Matrix4& projection, Vector2 pixels, float referencePixel);

  Matrix4 toView;
  Matrix4 projection;
  Matrix4 toClip;
  Vector2 pixels;
  /// Pixels to one of the reference screen's, in which outlines and shadows are measured.
  float referencePixel;
  /// The scale of the rig that carries the camera.
  float zoom = 1;
};

/// Pixels to one of the 1080×1920 reference screen's, on a screen of this size.
float ReferencePixel(Vector2 screen);

/// A mesh's shape grown and shifted on the screen in one colour: an outline or a shadow.
struct Silhouette {
  /// What the shader takes for each copy, in the order of its inputs.
  struct Copy {
    Matrix4 toClip;
    glm::mat3x4 normalToView;  // the fourth row: the growth across and up, and the shift across, in clip units
    glm::mat3x4 turnToView;    // the fourth row: the shift up, and the push back
    Color color;
  };

  const Mesh* form = nullptr;
  int submesh = 0;
  GLenum cull = GL_NONE;
  bool mirrored = false;
  Copy copy;
};

/// Draws them in order, like ones that come together (one form, drawn the same way) in a single call.
void PaintSilhouettes(std::span<const Silhouette> silhouettes);

/// One submesh, ready to be drawn in its three coats. Each sets its own program, culling and blending, and leaves
/// depth and stencil to the pass.
class MeshPainter {
 public:
  MeshPainter(const DrawList::Solid& solid, const View& view);

  bool seeThrough() const;
  /// Whether shadows fall on it.
  bool isWall() const { return solid_.receivesShadow && Get<float>("_Wall") > 0; }
  bool castsShadow() const { return solid_.castsShadow && Get<float>("_Wall") <= 0; }

  void PaintSurface() const;
  /// None where the line would not show.
  std::optional<Silhouette> Outline() const;
  void PaintOutline() const;
  Silhouette Shadow(const Light::Shadow& shadow) const;

 private:
  template <class T>
  T Get(std::string_view property) const {
    const PropertyBlock::Value* value = solid_.block ? solid_.block->Find(property) : nullptr;
    if (!value) value = solid_.material->Find(property);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
  }
  /// A renderer's block may place the material's texture anew without naming it again.
  TextureSlot Slot(std::string_view property) const;
  float OutlinePixels() const;
  /// The form of a mesh to draw at this size; a share under 1 allows a coarser one sooner.
  const Mesh& Form(const Mesh& mesh, float share = 1) const;
  Vector4 StripePlane() const;
  std::optional<Matrix4> BallRimToView() const;
  Silhouette MakeSilhouette(const Mesh& form, const Matrix4& toView, GLenum cull, Color color, float grow,
                            Vector2 shift) const;

  const DrawList::Solid& solid_;
  const View& view_;
  Matrix4 toView_;
  float radiusInPixels_ = 0;
  float pixelsPerUnit_ = 0;  // along the mesh's most stretched axis
  float depthPerPixel_ = 0;  // the change in clip depth over the width of a pixel
  bool mirrored_ = false;
};

}  // namespace platform
