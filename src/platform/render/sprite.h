#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/shapes.h"
#include "platform/render/texture.h"

namespace platform {

/// The edges of a sprite that do not stretch, in its own pixels.
struct SliceBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool any() const { return left + top + right + bottom > 0; }
};

/// Flat art. An SVG is rasterised at the size at which it is shown.
class Sprite : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture);
  /// From SVG text, whose root gives `width`, `height` and perhaps `data-slice="left top right bottom"`.
  explicit Sprite(std::string svg);

  /// The SVG or PNG at a content path without extension, such as "art/icons/coin", or a country's flag, such as
  /// "flags/fr"; loaded once. Throws if there is none.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  /// The same, but empty if there is none.
  static std::shared_ptr<Sprite> Find(std::string_view path);
  /// The flag of a two-letter country code in either case; empty if unknown.
  static std::shared_ptr<Sprite> Flag(std::string_view countryCode);

  /// Its own size, in reference pixels.
  Vector2 size() const { return size_; }
  const SliceBorder& border() const { return border_; }
  /// The picture for showing it at `scale` screen pixels to each of its own.
  const std::shared_ptr<Texture>& TextureAt(float scale) const;

 private:
  std::string svg_;
  Vector2 size_;
  SliceBorder border_;
  mutable std::map<int, std::shared_ptr<Texture>> rasters_;  // by step of scale
};

}  // namespace platform
