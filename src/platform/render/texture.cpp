/*
 * Keeps each picture in memory as a bitmap and hands it to the graphics card only when it is
 * bound. Read and Decode turn files or bytes into a Texture, SetPixels replaces its picture, and
 * Bind uploads whatever is current. A RenderTexture inherits just the size: its picture lives in a
 * gl::Target, made on first use and made again once the size no longer matches.
 */
#include "platform/render/texture.h"

#include "platform/content/library.h"
#include "platform/render/internal/gl.h"
#include "platform/render/internal/svg.h"

namespace platform {
namespace {

/// Bottom row first, with the alpha multiplied in so that filtering leaves no dark fringe.
std::vector<uint8_t> ForTheCard(const Bitmap& bitmap) {
  std::vector<uint8_t> pixels(bitmap.bytes.size());
  const size_t row = static_cast<size_t>(bitmap.width) * 4;
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* from = &bitmap.bytes[y * row];
    uint8_t* to = &pixels[(bitmap.height - 1 - y) * row];
    for (size_t i = 0; i < row; i += 4) {
      // Adding 127 rounds to the nearest step instead of down: a channel of 200 at alpha 128 gives
      // 25727 / 255 = 100.
      for (size_t channel = i; channel < i + 3; ++channel) to[channel] = (from[channel] * from[i + 3] + 127) / 255;
      to[i + 3] = from[i + 3];
    }
  }
  return pixels;
}

}  // namespace

Texture::Texture(Bitmap bitmap, Wrap wrap, bool mipmaps) : wrap_(wrap), mipmaps_(mipmaps) {
  SetPixels(std::move(bitmap));
}
// Leaves bitmap_ unset, so a class built this way must override Bind and ReadPixels, as
// RenderTexture does.
Texture::Texture(int width, int height) { Resize(width, height); }
Texture::~Texture() = default;

REGISTER_ASSET_LOADER(Texture, &Texture::Read);
REGISTER_TYPE(RenderTexture);

std::shared_ptr<Texture> Texture::Read(std::string_view path) {
  const std::optional<std::string> svg = Content::ReadFile(fmt::format("{}.svg", path));
  std::optional<Bitmap> bitmap =
      Bitmap::Decode(svg ? *svg : Content::ReadFile(fmt::format("{}.png", path)).value_or(""));
  if (!bitmap) return nullptr;
  const bool clamps = svg && SvgAttribute(*svg, "data-wrap") == "clamp";
  return std::make_shared<Texture>(std::move(*bitmap), clamps ? Wrap::Clamp : Wrap::Repeat);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

const std::shared_ptr<Texture>& Texture::white() {
  // Held by a reference that is never freed, so it can still be used while other statics are
  // destroyed at exit.
  static const auto& kPlain = *new std::shared_ptr<Texture>(std::make_shared<Texture>(Bitmap(1, 1, kWhite)));
  return kPlain;
}

void Texture::SetPixels(Bitmap bitmap) {
  // An empty bitmap becomes a single pixel, so neither side is ever 0.
  bitmap_ = bitmap.bytes.empty() ? Bitmap(1, 1) : std::move(bitmap);
  width_ = bitmap_.width;
  height_ = bitmap_.height;
  uploaded_.reset();
}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Texture::Bind() const {
  // bitmap_ stays after an upload, so the picture can be uploaded again when the image was dropped
  // by SetPixels or is no longer alive.
  if (!uploaded_ || !uploaded_->alive()) {
    uploaded_ = std::make_unique<gl::Image>(width_, height_, GL_RGBA, ForTheCard(bitmap_).data(), wrap_ == Wrap::Repeat,
                                            mipmaps_);
  }
  uploaded_->Bind();
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Property("size", &Texture::size,
                [](RenderTexture& texture, Vector2 size) { texture.Resize(RoundToInt(size.x), RoundToInt(size.y)); });
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}
RenderTexture::~RenderTexture() = default;

// Reading before anything has asked for the target gives a blank bitmap and does not create one.
Bitmap RenderTexture::ReadPixels() const { return target_ ? target().Read() : Bitmap(width(), height()); }
void RenderTexture::Bind() const { target().picture().Bind(); }

gl::Target& RenderTexture::target() const {
  // Resize only stores numbers. The old target, with what was drawn in it, goes at the next use.
  if (!target_ || !target_->Fits(width(), height())) target_ = std::make_unique<gl::Target>(width(), height());
  return *target_;
}

}  // namespace platform
