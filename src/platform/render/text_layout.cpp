#include "platform/render/text_layout.h"

#include "platform/device/localization.h"
#include "platform/math/text.h"
#include "platform/render/batch.h"
#include "platform/render/internal/font.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

using Piece = TextLayout::Piece;

// In ems.
constexpr float kLineHeight = 1.15f;
constexpr float kSpriteHeight = 1.0f;
constexpr float kSpriteGap = 0.06f;
constexpr float kWidestOutline = 0.2f;

/// The icon that a sprite tag means: any of art/icons/ by its file's name, the coin by two more, and a country's flag
/// by its two-letter code.
std::string IconPath(const std::string& tagged) {
  if (tagged.size() == 2 && std::ranges::all_of(tagged, [](unsigned char c) { return std::islower(c); })) {
    return "flags/" + tagged;
  }
  return "art/icons/" + (tagged == "0" || tagged == "CoinUI" ? "coin" : tagged);
}

/// A size given by a tag, in terms of the label's own.
struct TaggedSize {
  float times = 1;
  float plus = 0;

  float Of(float base) const { return std::max(0.0f, base * times + plus); }
};

/// Text with its tags worked in. The pieces have no size or place yet.
class Markup {
 public:
  Markup(std::string_view text, bool tags) {
    while (!text.empty()) {
      const size_t close = tags && text[0] == '<' ? text.find('>') : text.npos;
      if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      const std::string_view run = text.substr(0, text.find('<', 1));
      for (char32_t code : DecodeUtf8(run)) {
        if (code != '\r') Add(code == '\t' ? U' ' : code);
      }
      text.remove_prefix(run.size());
    }
  }

  std::vector<Piece> pieces;
  std::vector<TaggedSize> sizes;
  std::vector<std::string> spriteNames;  // of the pieces whose code is 0, in order

 private:
  void Add(char32_t code) {
    pieces.push_back({.code = code, .tint = tints_.empty() ? kWhite : tints_.back(), .tinted = !tints_.empty()});
    sizes.push_back(openSizes_.empty() ? TaggedSize{} : openSizes_.back());
  }

  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string name = ToLower(Trim(tag.substr(0, equals)));
    const std::string value = equals == tag.npos ? "" : Trim(ReplaceAll(tag.substr(equals + 1), "\"", ""));
    if (name == "sprite" || name == "sprite name" || name == "sprite index") return AddSprite(value);
    if (name == "size") return OpenSize(value);
    if (name == "color") return OpenColor(value);
    if (name.starts_with('#')) return OpenColor(name);
    if (name == "br") Add('\n');
    if (name == "/size" && !openSizes_.empty()) openSizes_.pop_back();
    if (name == "/color" && !tints_.empty()) tints_.pop_back();
    static const auto& kOthers = *new std::set<std::string>{"br", "/size", "/color", "b", "/b", "i", "/i", "u", "/u"};
    return kOthers.contains(name);
  }

  bool AddSprite(const std::string& value) {
    if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
      return false;
    spriteNames.push_back(value);
    Add(0);
    return true;
  }

  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - percent));
    if (!number) return false;
    const bool relative = value[0] == '+' || value[0] == '-';
    openSizes_.push_back(percent ? TaggedSize{*number / 100, 0} : TaggedSize{relative ? 1.0f : 0.0f, *number});
    return true;
  }

  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = ParseHtmlColor(value);
    if (color) tints_.push_back(*color);
    return color.has_value();
  }

  std::vector<TaggedSize> openSizes_;
  std::vector<Color> tints_;
};

std::string InCase(std::string_view text, TextCase letterCase) {
  if (letterCase == TextCase::AsWritten) return std::string(text);
  return Localization::ChangeCase(
      text, letterCase == TextCase::Upper ? Localization::Case::Upper : Localization::Case::Lower);
}

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }
/// Chinese and Japanese, whose lines may break between any two characters. Korean breaks at spaces.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"!?,.:;)%、。，．！？：；）」』】》ー…々ゃゅょっャュョッァィゥェォ";
  constexpr std::u32string_view kNeverLast = U"(（「『【《";
  if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
    return false;
  return IsSpace(before) || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

struct Line {
  size_t first = 0;
  size_t end = 0;
  float width = 0;  // without spaces at its end
  float size = 0;   // of its largest piece
};

/// The pieces given one font size and broken into lines.
class Setting {
 public:
  Setting(Markup& markup, const TextFormat& format, float fontSize, float room) : pieces_(markup.pieces) {
    for (size_t i = 0; i < pieces_.size(); ++i) {
      Piece& piece = pieces_[i];
      piece.size = markup.sizes[i].Of(fontSize);
      piece.advance = piece.size * (EmsOf(i) + format.letterSpacing);
    }
    const float limit = format.wrap && room > 0 ? room * 1.0001f : kInfinity;
    for (size_t next = 0; next <= pieces_.size();) next = TakeLine(next, limit, fontSize);
    for (const Line& line : lines) {
      size.x = std::max(size.x, line.width);
      size.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : format.lineSpacing);
    }
  }

  bool Fits(Vector2 box) const {
    return !splitsWord_ && (box.x <= 0 || size.x <= box.x * 1.0001f) && (box.y <= 0 || size.y <= box.y * 1.0001f);
  }

  std::vector<Line> lines;
  Vector2 size = kZero2;

 private:
  float EmsOf(size_t index) const {
    const Piece& piece = pieces_[index];
    if (piece.sprite) return kSpriteHeight * piece.sprite->size().x / piece.sprite->size().y + 2 * kSpriteGap;
    if (piece.code < ' ') return 0;
    const char32_t next = index + 1 < pieces_.size() ? pieces_[index + 1].code : 0;
    return Font::Advance(piece.code) + (next > ' ' ? Font::Kerning(piece.code, next) : 0);
  }

  /// Adds the line that begins at `first`, and returns where the next begins: past the end after the last.
  size_t TakeLine(size_t first, float limit, float fontSize) {
    size_t end = first, lastBreak = first;
    for (float width = 0; end < pieces_.size() && pieces_[end].code != '\n'; ++end) {
      if (end > first && MayBreakBetween(pieces_[end - 1].code, pieces_[end].code)) lastBreak = end;
      width += pieces_[end].advance;
      if (width > limit && end > first && !IsSpace(pieces_[end].code)) {
        splitsWord_ |= lastBreak == first;
        return AddLine(first, lastBreak > first ? lastBreak : end, fontSize);
      }
    }
    return AddLine(first, end, fontSize) + 1;
  }

  size_t AddLine(size_t first, size_t end, float fontSize) {
    Line line{first, end, 0, first == end ? fontSize : 0};
    float width = 0;
    for (size_t i = first; i < end; ++i) {
      width += pieces_[i].advance;
      if (!IsSpace(pieces_[i].code)) line.width = width;
      line.size = std::max(line.size, pieces_[i].size);
    }
    lines.push_back(line);
    return end;
  }

  std::vector<Piece>& pieces_;
  bool splitsWord_ = false;
};

float ChooseSize(Markup& markup, const TextFormat& format, Vector2 box) {
  if (!format.autoSize) return format.size;
  float tooLarge = format.maxSize > 0 ? format.maxSize : format.size;
  float chosen = format.minSize > 0 ? std::min(format.minSize, tooLarge) : tooLarge / 4;
  const auto fits = [&](float size) { return Setting(markup, format, size, box.x).Fits(box); };
  if (fits(tooLarge)) return tooLarge;
  for (int halving = 0; halving < 9; ++halving) {
    const float middle = (chosen + tooLarge) / 2;
    (fits(middle) ? chosen : tooLarge) = middle;
  }
  return chosen;
}

Rect Grown(const Rect& rect, Vector2 by) { return Rect::FromMinMax(rect.min() - by, rect.max() + by); }

/// Draws a glyph thickened by `outline` ems, on a quad no larger than that needs.
void DrawGlyph(Batch& batch, const Piece& piece, Vector2 origin, Color color, float outline, float pixelsPerUnit) {
  const Font::Picture& picture = Font::PictureOf(piece.code);
  if (!picture.atlas || piece.size <= 0) return;
  const float margin = std::min(outline + 0.02f + 1 / (piece.size * pixelsPerUnit), Font::kReach - 0.01f);
  const Rect ems = Grown(picture.ink, Vector2(margin));
  const Vector2 pen = origin + piece.pen;
  batch.Glyph(picture.atlas, Rect::FromMinMax(pen + ems.min() * piece.size, pen + ems.max() * piece.size),
              Grown(picture.inkUv, margin * picture.inkUv.size() / picture.ink.size()), color,
              picture.edge - outline / (2 * Font::kReach));
}

void DrawInlineSprite(Batch& batch, const Piece& piece, Vector2 origin, float alpha) {
  const Vector2 size = piece.sprite->size() / piece.sprite->size().y * kSpriteHeight * piece.size;
  const Vector2 corner =
      origin + piece.pen + Vector2(kSpriteGap, (Font::capitalHeight() - kSpriteHeight) / 2) * piece.size;
  batch.DrawSprite(*piece.sprite, {corner.x, corner.y, size.x, size.y}, WithAlpha(kWhite, alpha));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vector2 box) {
  Markup markup(InCase(text, format.letterCase), format.tags);
  auto spriteName = markup.spriteNames.begin();
  for (Piece& piece : markup.pieces) {
    if (piece.code == 0 && spriteName != markup.spriteNames.end()) piece.sprite = Sprite::Find(IconPath(*spriteName++));
    missingGlyphs_ += piece.code == 0 ? !piece.sprite : piece.code >= ' ' && !Font::Has(piece.code);
  }
  fontSize_ = ChooseSize(markup, format, box);
  const Setting setting(markup, format, fontSize_, box.x);
  lineCount_ = static_cast<int>(setting.lines.size());

  const float across = static_cast<int>(format.align) / 2.0f, up = 1 - static_cast<int>(format.verticalAlign) / 2.0f;
  const Vector2 corner = (box - setting.size) * Vector2(across, up);
  bounds_ = Rect::FromMinMax(corner, corner + setting.size);
  float top = bounds_.yMax();
  for (const Line& line : setting.lines) {
    // Capitals and digits sit in the middle of their line, so that they look centred on a button or a balloon.
    const float middle = top - line.size * kLineHeight / 2;
    Vector2 pen{(box.x - line.width) * across, middle - line.size * Font::capitalHeight() / 2};
    for (size_t i = line.first; i < line.end; ++i) {
      pieces_.emplace_back(markup.pieces[i]).pen = pen;
      pen.x += markup.pieces[i].advance;
    }
    end_ = {pen.x, middle};
    top -= line.size * kLineHeight * format.lineSpacing;
  }
}

void TextLayout::Draw(Batch& batch, Vector2 origin, const TextPaint& paint) const {
  const float alpha = Clamp01(paint.color.a), pixelsPerUnit = batch.pixelsPerUnit().y;
  if (alpha <= 0 || !(pixelsPerUnit > 0)) return;
  // All outlines go under all letters, or each would bite into its neighbour. They fade sooner than the letters,
  // which would otherwise turn grey as the ink showed through them.
  const Color ink = WithAlpha(paint.outlineColor, paint.outlineColor.a * alpha * alpha);
  const float outline = Clamp(paint.outline, 0.0f, kWidestOutline);
  for (const Piece& piece : pieces_) {
    if (piece.code <= ' ') continue;
    if (paint.drop != 0)
      DrawGlyph(batch, piece, origin - Vector2(0, paint.drop * piece.size), ink, outline, pixelsPerUnit);
    if (outline > 0) DrawGlyph(batch, piece, origin, ink, outline, pixelsPerUnit);
  }
  // Over its outline a fading letter keeps more of its own colour, a(2 - a) rather than a, so that the ink beneath does
  // not show through and muddy it: it reads as the same letter fading, not as a darker one.
  const bool outlined = outline > 0 || paint.drop != 0;
  const float letters = outlined ? alpha * (2 - alpha) : alpha;
  const Color fill = WithAlpha(paint.color, outlined ? letters : paint.color.a);
  for (const Piece& piece : pieces_) {
    const Color color = piece.tinted ? WithAlpha(piece.tint, piece.tint.a * letters) : fill;
    if (piece.code > ' ') DrawGlyph(batch, piece, origin, color, 0, pixelsPerUnit);
  }
  for (const Piece& piece : pieces_) {
    if (piece.sprite) DrawInlineSprite(batch, piece, origin, alpha);
  }
}

std::string StripTags(std::string_view text) {
  std::u32string plain;
  for (const Piece& piece : Markup(text, true).pieces) {
    if (piece.code != 0) plain += piece.code;
  }
  return EncodeUtf8(plain);
}

}  // namespace platform
