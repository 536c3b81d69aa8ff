#pragma once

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
  void PaintOutline() const;
  void PaintShadow(const Light::Shadow& shadow) const;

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
  void PaintSilhouette(const Mesh& form, const Matrix4& toView, Color color, float grow, Vector2 shift) const;

  const DrawList::Solid& solid_;
  const View& view_;
  Matrix4 toView_;
  float radiusInPixels_ = 0;
  float pixelsPerUnit_ = 0;  // along the mesh's most stretched axis
  float depthPerPixel_ = 0;  // the change in clip depth over the width of a pixel
  bool mirrored_ = false;
};

}  // namespace platform
