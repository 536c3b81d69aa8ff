#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

  /// Reads PNG, JPEG or SVG bytes; nothing if they are no picture.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// Rasterises SVG text as large as fits this size, keeping its shape.
  static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

  std::string EncodePng() const;
  /// `quality` is 0 to 100.
  std::string EncodeJpeg(int quality = 75) const;
  /// Writes a PNG file. Throws if it cannot.
  void SavePng(const std::filesystem::path& file) const;

  /// The pixel `x` from the left and `y` from the bottom, as on the screen.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace platform
