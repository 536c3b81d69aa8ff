#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

class Batch;
class Sprite;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextCase { AsWritten, Upper, Lower };

/// What decides where the glyphs go. Lengths are in the label's local units.
struct TextFormat {
  float size = 48;  ///< The height of an em.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextCase letterCase = TextCase::AsWritten;
  bool wrap = false;
  bool tags = true;  ///< Off for text that the player typed.
  /// Takes the largest size from `minSize` to `maxSize` that fits the box, in place of `size`.
  bool autoSize = false;
  float minSize = 0;        ///< 0 is a quarter of the largest.
  float maxSize = 0;        ///< 0 is `size`.
  float lineSpacing = 1;    ///< Times the usual distance between lines.
  float letterSpacing = 0;  ///< In ems.

  bool operator==(const TextFormat&) const = default;
};

/// How the glyphs are coloured.
struct TextPaint {
  Color color{1, 1, 1, 1};
  Color outlineColor{0.153f, 0.157f, 0.353f, 1};
  float outline = 0;  ///< Width in ems, at most 0.2.
  float drop = 0;     ///< How far, in ems, the outline is repeated below the text.
};

/// Text set in a box whose bottom left is the origin. It knows `<sprite name="CoinUI">` and `<sprite=0>` (the coin;
/// other names are files of content/art/icons/), `<size=40>`, `<size=+10>`, `<size=80%>`, `<color=#RRGGBB>`, their
/// closing tags and `<br>`;
/// `<b>`, `<i>` and `<u>` are dropped, and anything else is text. It needs no graphics card.
class TextLayout {
 public:
  TextLayout() = default;
  /// A side of `box` that is 0 does not limit the text, which is then aligned about that edge.
  TextLayout(std::string_view text, const TextFormat& format, Vector2 box);

  /// The size used: the format's, or the one chosen to fit.
  float fontSize() const { return fontSize_; }
  /// The width of the longest line and the height of all lines.
  Vector2 size() const { return bounds_.size(); }
  /// Where the text lies in the box.
  const Rect& bounds() const { return bounds_; }
  int lineCount() const { return lineCount_; }
  /// The middle of a caret after the last character.
  Vector2 end() const { return end_; }
  /// How many characters no font has.
  int missingGlyphs() const { return missingGlyphs_; }

  /// Draws with the box's bottom left at `origin`.
  void Draw(Batch& batch, Vector2 origin, const TextPaint& paint) const;

  /// A character or inline sprite, with the left end of its baseline.
  struct Piece {
    char32_t code = 0;
    std::shared_ptr<Sprite> sprite;
    Color tint{1, 1, 1, 1};
    bool tinted = false;
    float size = 0;
    float advance = 0;
    Vector2 pen;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
  Rect bounds_;
  Vector2 end_;
  float fontSize_ = 0;
  int lineCount_ = 0;
  int missingGlyphs_ = 0;
};

/// The text without the tags that a layout knows.
std::string StripTags(std::string_view text);

}  // namespace platform
