#include "platform/render/internal/font.h"

#include <SDL_ttf.h>

#include "platform/math/text.h"
#include "platform/render/internal/gl.h"
#include "platform/render/texture.h"

namespace platform::Font {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Micro Hei has one weight, which is thin beside Dosis ExtraBold.
constexpr float kFallbackThickening = 0.016f;

constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = kAtlasPixelsPerEm * kOversampling;
constexpr int kMargin = static_cast<int>(kReach * kPixelsPerEm);
constexpr int kAtlasSide = 1024;
constexpr float kFar = 1e12f;

TTF_Font* Open(const char* file) {
  TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file, kPixelsPerEm) : nullptr;
  if (!font)
    throw std::runtime_error(fmt::format("Cannot open the font {}; install the packages of packages.txt.", file));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

TTF_Font* MainFont() {
  static TTF_Font* const font = Open(kMainFile);
  return font;
}

TTF_Font* FallbackFont() {
  static TTF_Font* const font = Open(kFallbackFile);
  return font;
}

struct Metrics {
  TTF_Font* font = nullptr;  // null when neither has the character
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

const Metrics& MetricsOf(char32_t code) {
  static auto& known = *new std::unordered_map<char32_t, Metrics>;
  const auto [entry, isNew] = known.try_emplace(code);
  Metrics& found = entry->second;
  if (!isNew) return found;
  if (TTF_GlyphIsProvided32(MainFont(), code)) {
    found.font = MainFont();
  } else if (TTF_GlyphIsProvided32(FallbackFont(), code)) {
    found.font = FallbackFont();
  }
  if (found.font)
    TTF_GlyphMetrics32(found.font, code, &found.left, &found.right, &found.bottom, &found.top, &found.advance);
  return found;
}

/// Numbers on a grid, top row first.
struct Grid {
  Grid(int width, int height) : width(width), height(height), cells(static_cast<size_t>(width) * height) {}
  float& At(int x, int y) { return cells[y * width + x]; }

  int width, height;
  std::vector<float> cells;
};

/// How much of each pixel the glyph covers, cut to its ink and then given a margin.
std::optional<Grid> Coverage(TTF_Font* font, char32_t code) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!drawn) return {};
  const auto alpha = [&](int x, int y) {
    return static_cast<const uint32_t*>(drawn->pixels)[y * drawn->pitch / 4 + x] >> 24;
  };
  Vector2Int low{drawn->w, drawn->h}, high{-1, -1};
  for (int y = 0; y < drawn->h; ++y) {
    for (int x = 0; x < drawn->w; ++x) {
      if (alpha(x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};
  const Vector2Int size = (high - low + kOversampling) / kOversampling * kOversampling + 2 * kMargin;
  Grid coverage(size.x, size.y);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) coverage.At(x - low.x + kMargin, y - low.y + kMargin) = alpha(x, y) / 255.0f;
  }
  return coverage;
}

/// Turns squared distances at seeds into the squared distance to the nearest seed, along one line of a grid, as the
/// lower envelope of parabolas (Felzenszwalb and Huttenlocher).
void SpreadAlong(float* line, int count, int stride) {
  static auto& heights = *new std::vector<float>;
  static auto& starts = *new std::vector<float>;
  static auto& seeds = *new std::vector<int>;
  heights.resize(count), starts.resize(count), seeds.resize(count);
  int last = -1;
  for (int i = 0; i < count; ++i) {
    const float height = line[i * stride];
    if (height >= kFar) continue;
    float start = -kFar;
    while (last >= 0) {
      start = (height - heights[last] + i * i - seeds[last] * seeds[last]) / (2 * (i - seeds[last]));
      if (start > starts[last]) break;
      --last;
    }
    ++last;
    seeds[last] = i, heights[last] = height, starts[last] = start;
  }
  for (int i = 0, nearest = 0; last >= 0 && i < count; ++i) {
    while (nearest < last && starts[nearest + 1] < i) ++nearest;
    line[i * stride] = heights[nearest] + (i - seeds[nearest]) * (i - seeds[nearest]);
  }
}

/// Squared distances to the ink, or to the paper. A partly covered pixel places the edge within itself.
Grid SquaredDistances(Grid grid, bool toInk) {
  for (float& cell : grid.cells) {
    const float cover = toInk ? cell : 1 - cell, gap = std::max(0.0f, 0.5f - cover);
    cell = cover <= 0 ? kFar : gap * gap;
  }
  for (int x = 0; x < grid.width; ++x) SpreadAlong(&grid.At(x, 0), grid.height, grid.width);
  for (int y = 0; y < grid.height; ++y) SpreadAlong(&grid.At(0, y), grid.width, 1);
  return grid;
}

/// The field at the atlas's resolution: a half at the edge, more inside.
Grid DistanceField(const Grid& coverage) {
  Grid outside = SquaredDistances(coverage, true), inside = SquaredDistances(coverage, false);
  Grid field(coverage.width / kOversampling, coverage.height / kOversampling);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const float depth = std::sqrt(inside.At(x, y)) - std::sqrt(outside.At(x, y));
      field.At(x / kOversampling, y / kOversampling) +=
          (0.5f + depth / (2 * kMargin)) / (kOversampling * kOversampling);
    }
  }
  return field;
}

/// A page of glyphs, filled shelf by shelf.
class Atlas : public Texture {
 public:
  Atlas() : Texture(kAtlasSide, kAtlasSide), pixels_(kAtlasSide * kAtlasSide) {}

  /// Where the field's bottom left went; none when the page is full.
  std::optional<Vector2Int> Add(Grid& field) {
    if (next_.x + field.width > kAtlasSide) next_ = {0, shelfTop_};
    if (next_.y + field.height > kAtlasSide) return {};
    Vector2Int corner = next_;
    for (int y = 0; y < field.height; ++y) {
      uint8_t* row = &pixels_[(corner.y + field.height - 1 - y) * kAtlasSide + corner.x];
      for (int x = 0; x < field.width; ++x) row[x] = ChannelToByte(field.At(x, y));
    }
    next_.x += field.width;
    shelfTop_ = std::max(shelfTop_, corner.y + field.height);
    image_.reset();
    return corner;
  }

  void Bind() const override {
    if (!image_ || !image_->alive())
      image_ = std::make_unique<gl::Image>(kAtlasSide, kAtlasSide, GL_RED, pixels_.data());
    image_->Bind();
  }

 private:
  std::vector<uint8_t> pixels_;
  Vector2Int next_{0, 0};
  int shelfTop_ = 0;
  mutable std::unique_ptr<gl::Image> image_;
};

Picture Paint(char32_t code) {
  const Metrics& metrics = MetricsOf(code);
  const std::optional<Grid> coverage = metrics.font ? Coverage(metrics.font, code) : std::nullopt;
  if (!coverage) return {};
  Grid field = DistanceField(*coverage);
  static auto& page = *new std::shared_ptr<Atlas>(std::make_shared<Atlas>());
  std::optional<Vector2Int> corner = page->Add(field);
  if (!corner) corner = (page = std::make_shared<Atlas>())->Add(field);

  const Vector2 size = (Vector2(coverage->width, coverage->height) - 2.0f * kMargin) / static_cast<float>(kPixelsPerEm);
  const Vector2 topLeft = Vector2(metrics.left, metrics.top) / static_cast<float>(kPixelsPerEm);
  constexpr float kUvPerEm = static_cast<float>(kAtlasPixelsPerEm) / kAtlasSide;
  const Vector2 uv = Vector2(corner.value()) / static_cast<float>(kAtlasSide) + kReach * kUvPerEm;
  const float thickening = metrics.font == MainFont() ? 0 : kFallbackThickening;
  return {page,
          {topLeft.x, topLeft.y - size.y, size.x, size.y},
          {uv.x, uv.y, size.x * kUvPerEm, size.y * kUvPerEm},
          0.5f - thickening / (2 * kReach)};
}

/// The width of shaped text between two bars, which keep its overhangs out of the measure.
int ShapedWidth(std::u32string_view text) {
  int width = 0;
  TTF_SizeUTF8(MainFont(), ("|" + EncodeUtf8(text) + "|").c_str(), &width, nullptr);
  return width;
}

}  // namespace

bool Has(char32_t code) { return MetricsOf(code).font != nullptr; }
float Advance(char32_t code) { return static_cast<float>(MetricsOf(code).advance) / kPixelsPerEm; }
float capitalHeight() { return static_cast<float>(MetricsOf('H').top) / kPixelsPerEm; }

float Kerning(char32_t first, char32_t second) {
  // An "f" joins its neighbour in a ligature, whose width says nothing about two separate glyphs.
  if (first == 'f' || MetricsOf(first).font != MainFont() || MetricsOf(second).font != MainFont()) return 0;
  static auto& known = *new std::unordered_map<uint64_t, float>;
  const auto [entry, isNew] = known.try_emplace(static_cast<uint64_t>(first) << 32 | second);
  if (isNew) {
    // The font keeps its pairs where only the shaper reads them.
    const char32_t pair[] = {first, second};
    const int change = ShapedWidth({pair, 2}) + ShapedWidth({}) - ShapedWidth({pair, 1}) - ShapedWidth({pair + 1, 1});
    entry->second = std::abs(change) > 1 ? static_cast<float>(change) / kPixelsPerEm : 0;
  }
  return entry->second;
}

const Picture& PictureOf(char32_t code) {
  static auto& known = *new std::unordered_map<char32_t, Picture>;
  const auto entry = known.find(code);
  return entry != known.end() ? entry->second : known[code] = Paint(code);
}

}  // namespace platform::Font
