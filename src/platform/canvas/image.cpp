/*
 * Draws pictures and meshes into a canvas rectangle. An image first fits its rectangle to the
 * picture if asked, then takes one of two ways: a sprite with borders is shortened and drawn
 * sliced, and everything else becomes a fan of triangles in the unit square, mapped to both the
 * rectangle and the texture. A mesh goes to the batch with its rotation worked out from the clock.
 */
#include "platform/canvas/image.h"

#include "platform/canvas/layout.h"
#include "platform/render/batch.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};

Rect FitInto(const Rect& rect, Vector2 size) {
  // Without a usable size there is no aspect to keep, so the whole rectangle is used.
  if (size.x <= 0 || size.y <= 0) return rect;
  // The smaller ratio wins: 200 x 100 in a 100 x 100 rectangle becomes 100 x 50, centred.
  const Vector2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.0f;
  return Rect::FromMinMax(rect.center() - half, rect.center() + half);
}

/// What a horizontal or vertical fill leaves of a rectangle.
Rect Shortened(Rect rect, const Image& image) {
  const bool horizontal = image.fill == Image::Fill::Horizontal;
  float& start = horizontal ? rect.x : rect.y;
  float& length = horizontal ? rect.width : rect.height;
  // Needs the full length, so it comes before the length is cut. A quarter of 200, reversed,
  // starts at 150 and is 50 long.
  if (image.fillReversed) start += length * (1 - image.fillAmount());
  length *= image.fillAmount();
  return rect;
}

/// Where the unit square's edge lies from its centre, at degrees clockwise from the top.
Vector2 EdgePoint(float degrees) {
  const Vector2 direction = RotatedBy(kUp2, -degrees);
  // Dividing by the larger component pushes the point out from a circle to the square: 45 degrees
  // gives the corner (1, 1).
  return kUnitSquare.center() + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The filled part of the unit square, as a fan about its first point.
std::vector<Vector2> FilledFan(const Image& image) {
  // A full radial fill has nothing to cut and is drawn as a plain rectangle.
  if (image.fill != Image::Fill::Radial || image.fillAmount() >= 1) {
    const Rect part = Shortened(kUnitSquare, image);
    return {part.min(), {part.xMin(), part.yMax()}, part.max(), {part.xMax(), part.yMin()}};
  }
  const float sweep = image.fillAmount() * 360;
  // Reversed, the sweep ends at `fillStart` instead of beginning there, so it grows anticlockwise.
  const float from = image.fillReversed ? image.fillStart - sweep : image.fillStart;
  std::vector<Vector2> fan{kUnitSquare.center(), EdgePoint(from)};
  // Corners lie at 45, 135 and so on; the loop starts with the first one past `from`. Half a fill
  // from 0 adds 45 and 135 before ending at 180. Without them the outline would cut straight
  // across the square's corners.
  for (float corner = std::floor((from + 45) / 90) * 90 + 45; corner < from + sweep; corner += 90) {
    fan.push_back(EdgePoint(corner));
  }
  fan.push_back(EdgePoint(from + sweep));
  return fan;
}

}  // namespace

REGISTER_TYPE(Image);
REGISTER_TYPE(MeshImage);

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite_).Field("texture", &Image::texture_).Field("uvRect", &Image::uvRect);
  type.Field("fill", &Image::fill).Property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
  type.Field("fillReversed", &Image::fillReversed).Field("fillStart", &Image::fillStart);
  type.Field("preserveAspect", &Image::preserveAspect).Field("borderScale", &Image::borderScale);
  type.Operation("setFillAmount", &Image::setFillAmount).Operation("setSprite", &Image::setSprite);
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
  // Setting the same sprite again costs no new layout.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Layout::MarkChanged(*transform());
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  Layout::MarkChanged(*transform());
}

Vector2 Image::nativeSize() const {
  if (sprite_) return sprite_->size();
  return texture_ ? texture_->size() : kZero2;
}

void Image::SetNativeSize() {
  // With neither, the rectangle keeps its size instead of shrinking to zero.
  if (sprite_ || texture_) rectTransform()->setSize(nativeSize());
}

void Image::DrawOnCanvas(const CanvasPainter& painter) const {
  if (fillAmount_ <= 0 || alpha() <= 0 || painter.rect.width <= 0 || painter.rect.height <= 0) return;
  const Rect rect = preserveAspect ? FitInto(painter.rect, nativeSize()) : painter.rect;
  // A radial fill cannot be had by shortening, so it draws even a bordered sprite unsliced.
  if (sprite_ && sprite_->border().any() && fill != Fill::Radial) {
    painter.batch.DrawSliced(*sprite_, Shortened(rect, *this), color() * painter.tint, borderScale);
    return;
  }

  const Rect uv = sprite_ ? kUnitSquare : uvRect;
  std::vector<BatchVertex> vertices;
  for (const Vector2& point : FilledFan(*this)) {
    // One point sets both position and texture coordinate, so a partial fill cuts the picture and
    // does not squeeze it. The colour goes in untinted, as `Shade` compares it with the graphic's
    // own and adds the tint itself.
    vertices.push_back({ToVector3(rect.min() + point * rect.size()), uv.min() + point * uv.size(), color()});
  }
  std::vector<uint32_t> indices;
  // Four points give the triangles 0 1 2 and 0 2 3.
  for (uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
  Shade(painter, vertices);
  painter.batch.Triangles(sprite_ ? painter.batch.TextureFor(*sprite_, rect.size()) : texture_, vertices, indices);
}

bool Image::PaintsAt(const Rect& rect, Vector2 local, float alpha) const {
  if (fillAmount_ <= 0) return false;
  // Fitted as in drawing, so the empty bands beside a picture that keeps its aspect do not count
  // as painted.
  return Graphic::PaintsAt(preserveAspect ? FitInto(rect, nativeSize()) : rect, local, alpha);
}

void MeshImage::Describe(Type<MeshImage>& type) {
  type.Base<Graphic>();
  type.Field("mesh", &MeshImage::mesh).Field("materials", &MeshImage::materials);
  // Replaces the whole list with this one material.
  type.Shorthand<std::shared_ptr<Material>>(
      "material", [](MeshImage& image, const std::shared_ptr<Material>& material) { image.materials = {material}; });
  type.Field("angles", &MeshImage::angles).Field("spin", &MeshImage::spin);
}

void MeshImage::DrawOnCanvas(const CanvasPainter& painter) const {
  if (!mesh) return;
  // The angles apply first and the spin after them, so a tilted mesh turns about the upright axis
  // and not its own.
  const Quaternion rotation = AngleAxis(spin * Time::unscaled(), kUp) * Euler(angles);
  painter.batch.DrawMesh(mesh, materials, painter.rect, rotation, color() * painter.tint);
}

}  // namespace platform
