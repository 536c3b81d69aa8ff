#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Channels run from 0 to 1, alpha not premultiplied. The default is transparent black; three channels are opaque.
struct Color {
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  constexpr bool operator==(const Color&) const = default;

  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f};
inline constexpr Color kYellow{1.0f, 0.92f, 0.016f};
inline constexpr Color kCyan{0.0f, 1.0f, 1.0f};
inline constexpr Color kMagenta{1.0f, 0.0f, 1.0f};

// Arithmetic works on all four channels.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
constexpr Color operator*(float k, Color c) { return c * k; }
constexpr Color operator/(Color c, float k) { return {c.r / k, c.g / k, c.b / k, c.a / k}; }

constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
/// From channels of 0 to 255.
constexpr Color ColorFromBytes(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
/// One channel as 0 to 255, rounded and held in range.
std::uint8_t ChannelToByte(float channel);

Color Lerp(Color from, Color to, float t);
Color LerpUnclamped(Color from, Color to, float t);
/// The same colour but for rounding.
bool Near(Color x, Color y);
/// Perceived brightness, 0 to 1.
float Grayscale(Color color);

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
};
Hsv ToHsv(Color color);
/// The hue wraps round.
Color FromHsv(Hsv hsv, float alpha = 1.0f);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red", in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);
/// "RRGGBB" and "RRGGBBAA" in capitals, without the "#".
std::string ToHtmlRgb(Color color);
std::string ToHtmlRgba(Color color);

}  // namespace platform
