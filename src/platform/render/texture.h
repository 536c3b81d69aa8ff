#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/asset.h"
#include "platform/math/shapes.h"
#include "platform/render/bitmap.h"

namespace platform {

namespace gl {
class Image;
class Target;
}  // namespace gl

/// A picture to draw with; uv (0, 0) is its bottom left. It reaches the graphics card when it is first drawn.
class Texture : public Asset {
 public:
  enum class Wrap { Clamp, Repeat };

  /// `mipmaps` keeps it smooth when it is shown much smaller than it is.
  explicit Texture(Bitmap bitmap, Wrap wrap = Wrap::Clamp, bool mipmaps = true);
  ~Texture() override;

  /// The SVG or PNG at a content path without extension, at its own size; empty if there is none.
  /// `LoadAsset<Texture>` does it only once. It repeats unless the SVG's root says `data-wrap="clamp"`.
  static std::shared_ptr<Texture> Read(std::string_view path);
  /// From PNG or JPEG bytes; empty if they are no picture.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  static const std::shared_ptr<Texture>& white();

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  virtual Bitmap ReadPixels() const { return bitmap_; }
  /// Replaces the picture, size included.
  void SetPixels(Bitmap bitmap);

  /// For the drawing code: makes this the active unit's texture.
  virtual void Bind() const;

 protected:
  Texture(int width, int height);
  void Resize(int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  Wrap wrap_ = Wrap::Clamp;
  bool mipmaps_ = false;
  Bitmap bitmap_;
  mutable std::unique_ptr<gl::Image> uploaded_;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
 public:
  static void Describe(Type<RenderTexture>& type);
  explicit RenderTexture(int width = 256, int height = 256);
  ~RenderTexture() override;

  Bitmap ReadPixels() const override;
  void Bind() const override;
  /// For the drawing code.
  gl::Target& target() const;

 private:
  mutable std::unique_ptr<gl::Target> target_;
};

}  // namespace platform
