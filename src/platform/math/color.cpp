/*
 * Converts colours between floats, bytes, HSV and HTML text, and blends and compares them. Parsing
 * goes through ParseHexDigits for names and "#" digits alike. Writing goes through ChannelToByte,
 * which clamps, so channels outside 0 to 1 still give two digits.
 */
#include "platform/math/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/math/scalar.h"
#include "platform/math/text.h"

namespace platform {
namespace {

// Six digits leave a colour opaque; "transparent" needs eight to state its alpha of 0.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},    {"blue", "0000ff"},    {"brown", "a52a2a"},
    {"cyan", "00ffff"},      {"darkblue", "00008b"}, {"fuchsia", "ff00ff"}, {"gray", "808080"},
    {"green", "008000"},     {"grey", "808080"},     {"lime", "00ff00"},    {"magenta", "ff00ff"},
    {"lightblue", "add8e6"}, {"maroon", "800000"},   {"navy", "000080"},    {"olive", "808000"},
    {"orange", "ffa500"},    {"purple", "800080"},   {"red", "ff0000"},     {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},    {"yellow", "ffff00"},  {"transparent", "00000000"}};

std::optional<Color> ParseHexDigits(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Three or four digits are the short form, with one digit to a channel.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    // Parsing must use up the channel's digits; "1g" stops at the g and is refused.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Doubles the digit: a is 10, and 10 * 17 is 170, or aa.
    if (width == 1) channels[i] *= 0x11;
  }
  return ColorFromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::uint8_t ChannelToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }

Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

bool Near(Color x, Color y) {
  const Color squares = (x - y) * (x - y);
  // Compares the squared distance, so colours less than about 0.00001 apart are near.
  return squares.r + squares.g + squares.b + squares.a < 1e-10f;
}

float Grayscale(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

Hsv ToHsv(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float spread = value - std::min({color.r, color.g, color.b});
  // Greys and black have no hue, and the divisions below would be by zero.
  if (spread == 0.0f || value == 0.0f) return {0.0f, 0.0f, value};
  // Holds for blue as the largest channel; the branches below replace it for red and green.
  float sixths = 4.0f + (color.r - color.g) / spread;
  if (value == color.r) {
    sixths = (color.g - color.b) / spread;
  } else if (value == color.g) {
    sixths = 2.0f + (color.b - color.r) / spread;
  }
  // Repeat wraps a negative hue: (1, 0, 0.5) gives -0.5 sixths, which becomes about 0.917.
  return {Repeat(sixths / 6.0f, 1.0f), spread / value, value};
}

Color FromHsv(Hsv hsv, float alpha) {
  const auto channel = [&](float offset) {
    // Each channel is the same curve, shifted. For h = 1/3 with s and v at 1, red gets 1 and blue
    // gets 3, both of which give 0; green gets 5, which gives 1.
    const float sixths = Repeat(offset + hsv.h * 6.0f, 6.0f);
    return hsv.v * (1.0f - hsv.s * Clamp01(std::min(sixths, 4.0f - sixths)));
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // Digits without "#" are looked up as a name and give none.
  if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
  for (const auto& [name, digits] : kNamedColors) {
    if (EqualsIgnoringCase(text, name)) return ParseHexDigits(digits);
  }
  return std::nullopt;
}

std::string ToHtmlRgb(Color color) {
  return fmt::format("{:02X}{:02X}{:02X}", ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b));
}

// Writes no "#", so ParseHtmlColor needs one put in front: (1, 0.2, 0, 1) gives "FF3300FF".
std::string ToHtmlRgba(Color color) { return fmt::format("{}{:02X}", ToHtmlRgb(color), ChannelToByte(color.a)); }

}  // namespace platform
