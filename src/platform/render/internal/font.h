#pragma once

#include <memory>

#include "platform/math/shapes.h"

namespace platform {
class Texture;
}

/// The game's one typeface: Dosis ExtraBold, and Micro Hei for each character that it lacks. Lengths are in ems.
/// Glyphs are kept as distance fields, so one picture of each is sharp at every size and gives its outline too.
namespace platform::Font {

/// How far a glyph's field reaches on either side of its edge; the field runs from 0 to 1 over twice this.
inline constexpr float kReach = 0.25f;
inline constexpr int kAtlasPixelsPerEm = 64;

struct Picture {
  std::shared_ptr<Texture> atlas;  ///< Empty for a blank.
  Rect ink;                        ///< From the pen on the baseline.
  Rect inkUv;
  float edge = 0.5f;  ///< The field's value at the glyph's edge.
};

bool Has(char32_t code);
float Advance(char32_t code);
/// What to add to the advance of `first` when `second` follows.
float Kerning(char32_t first, char32_t second);
float capitalHeight();
const Picture& PictureOf(char32_t code);

}  // namespace platform::Font
