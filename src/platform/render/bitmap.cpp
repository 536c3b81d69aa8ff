/*
 * Converts pictures between encoded bytes and a plain array of RGBA bytes, four a pixel, and gives
 * access to single pixels. Decoding passes through `Take`, which brings whatever the library
 * loaded into that layout; encoding passes through `Encode`, which lends the array to the library
 * and gathers its output in a string. Rows are stored from the top down, but pixel coordinates
 * count y from the bottom, and `Offset` is where the two meet.
 */
#include "platform/render/bitmap.h"

#include <cstring>
#include <fstream>

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of `loaded` and frees it on every path. Null, a failed conversion or an empty
// picture gives no bitmap.
std::optional<Bitmap> Take(SDL_Surface* loaded) {
  const Surface owned(loaded, SDL_FreeSurface);
  const Surface rgba(owned ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba || rgba->w < 1 || rgba->h < 1) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row, since a surface's pitch may be larger than its pixels need.
    std::memcpy(&bitmap.bytes[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  }
  return bitmap;
}

/// Runs one of the library's encoders into a string.
std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  std::string encoded;
  // Only writing and seeking are set up, so the encoders must be told not to close the stream.
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &encoded;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Ignores the requested position and reports the end, which is right for asking where the stream
  // stands. Output can only be appended.
  sink.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<std::string*>(self->hidden.unknown.data1)->size();
  };
  // The surface borrows the bitmap's bytes without copying them, so the bitmap must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (bitmap.bytes.empty() || !surface || save(surface.get(), &sink) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a {}x{} picture.", bitmap.width, bitmap.height));
  }
  return encoded;
}

size_t Offset(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    throw std::out_of_range(fmt::format("There is no pixel ({}, {}) in {}x{}.", x, y, bitmap.width, bitmap.height));
  }
  // In a picture 2 wide and 3 high, pixel (1, 0) is in the last stored row: (2 * 2 + 1) * 4 = 20.
  return (static_cast<size_t>(bitmap.height - 1 - y) * bitmap.width + x) * 4;
}

std::array<uint8_t, 4> ToBytes(Color color) {
  return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      bytes(static_cast<size_t>(this->width) * this->height * 4) {
  if (fill == kClear) return;
  const auto pixel = ToBytes(fill);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = pixel[i % 4];
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return {};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), bytes.size());
  // Each test puts the stream back where it was, so the next test and the loader start at the
  // beginning.
  const bool known = IMG_isPNG(source) || IMG_isJPG(source) || IMG_isSVG(source);
  // The 0 leaves the stream open, and it is closed once below, whether or not loading worked.
  std::optional<Bitmap> bitmap = known ? Take(IMG_Load_RW(source, 0)) : std::nullopt;
  SDL_RWclose(source);
  return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
  if (svg.empty()) return {};
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), svg.size());
  std::optional<Bitmap> bitmap = Take(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [&](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // Encoding comes before opening, so a failure there does not empty an existing file.
  const std::string png = EncodePng();
  std::ofstream out(file, std::ios::binary);
  // Flushing first brings write errors to light before the stream is tested.
  if (!(out << png << std::flush)) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

Color Bitmap::At(int x, int y) const {
  const uint8_t* pixel = &bytes[Offset(*this, x, y)];
  return ColorFromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) { std::ranges::copy(ToBytes(color), &bytes[Offset(*this, x, y)]); }

}  // namespace platform
