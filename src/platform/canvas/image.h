#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"

namespace platform {

class Material;
class Mesh;

/// A sprite, a texture or, with neither, a plain colour. A sprite with borders is sliced.
class Image : public Graphic {
 public:
  /// How `fillAmount` cuts it. A sliced sprite is shortened instead of cut, so that a bar keeps its round ends.
  enum class Fill { Horizontal, Vertical, Radial };

  static void Describe(Type<Image>& type);
  void DrawOnCanvas(const CanvasPainter& painter) const override;
  bool PaintsAt(const Rect& rect, Vector2 local, float alpha) const override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite);
  /// Shown while there is no sprite.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  /// How much of it shows, 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  /// The size of its sprite or texture; zero with neither.
  Vector2 nativeSize() const;
  void SetNativeSize();

  Fill fill = Fill::Horizontal;
  /// Fills from the right, from the top or anticlockwise.
  bool fillReversed = false;
  /// Where a radial fill begins, in degrees clockwise from the top.
  float fillStart = 0;
  /// Fits the picture into the rectangle without stretching it.
  bool preserveAspect = false;
  /// Canvas units to each pixel of a sliced sprite's borders.
  float borderScale = 1;
  /// The part of a texture that shows; beyond 0 to 1 it repeats.
  Rect uvRect{0, 0, 1, 1};

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Texture> texture_;
  float fillAmount_ = 1;
};

/// A lit mesh, fitted into its rectangle.
class MeshImage : public Graphic {
 public:
  static void Describe(Type<MeshImage>& type);
  void DrawOnCanvas(const CanvasPainter& painter) const override;

  std::shared_ptr<Mesh> mesh;
  /// One for each submesh.
  std::vector<std::shared_ptr<Material>> materials;
  Vector3 angles = kZero;  ///< Euler degrees.
  float spin = 0;          ///< Degrees a second about the upright axis.
};

}  // namespace platform
