/*
 * Finds sprites by path, keeps them for later calls, and supplies their textures at the scale
 * asked for. `Load` and `Flag` go through `Find`, which calls `Read` for a path it does not know
 * yet. An SVG keeps its text, and `TextureAt` rasterises it when a new size step is first needed;
 * a PNG has one texture for all scales.
 */
#include "platform/render/sprite.h"

#include <sstream>

#include "platform/content/library.h"
#include "platform/math/text.h"
#include "platform/render/internal/svg.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr std::string_view kFlagPrefix = "flags/";
constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-png-320x240";
constexpr float kStepsPerDoubling = 2;
constexpr float kFewestPixels = 8;
constexpr float kMostPixels = 2048;

// Commas count as spaces, and reading stops at the first thing that is not a number: "8,16" gives
// 8 and 16, "100%" gives 100.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> numbers;
  std::istringstream in(ReplaceAll(text, ",", " "));
  for (float number; in >> number;) numbers.push_back(number);
  return numbers;
}

// Both sides must be given, or the last two numbers of the `viewBox` are taken. The zero size
// returned when that fails too is refused by the constructor.
Vector2 SizeOfSvg(std::string_view svg) {
  const auto width = Numbers(SvgAttribute(svg, "width")), height = Numbers(SvgAttribute(svg, "height"));
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto box = Numbers(SvgAttribute(svg, "viewBox"));
  return box.size() == 4 ? Vector2(box[2], box[3]) : kZero2;
}

// With "8 4", left and right are 8, top and bottom 4.
SliceBorder BorderOfSvg(std::string_view svg) {
  const auto edges = Numbers(SvgAttribute(svg, "data-slice"));
  switch (edges.size()) {
    case 0:
      return {};
    case 1:
      return {edges[0], edges[0], edges[0], edges[0]};
    case 2:
      return {edges[0], edges[1], edges[0], edges[1]};
    case 4:
      return {edges[0], edges[1], edges[2], edges[3]};
    default:
      throw std::runtime_error("data-slice takes one number, two (across, down) or four (left, top, right, bottom).");
  }
}

/// The rasteriser keeps a picture's shape and rounds its size up, which leaves a faint last row or column. Wrapping
/// the drawing in a root of whole pixels makes it fill them exactly, so that sprites tile and slice without seams.
std::string StretchedTo(const std::string& svg, Vector2 size, Vector2Int pixels) {
  std::vector<float> box = Numbers(SvgAttribute(svg, "viewBox"));
  // Without a `viewBox`, the drawing's own size serves as one, so that its coordinates still scale
  // to the new pixels.
  if (box.size() != 4) box = {0, 0, size.x, size.y};
  const size_t root = svg.find("<svg"), body = svg.find('>', root);
  std::string attributes = svg.substr(root + 4, body - root - 4);
  // The last of two equal attributes counts.
  return fmt::format(R"(<svg{} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", attributes,
                     pixels.x, pixels.y, box[0], box[1], box[2], box[3], std::string_view(svg).substr(body));
}

// The code becomes part of a file path, so slashes and dots must not get through. `std::isalpha`
// needs an unsigned value, as negative ones are undefined.
bool IsCountryCode(std::string_view text) {
  return text.size() == 2 && std::ranges::all_of(text, [](unsigned char letter) { return std::isalpha(letter); });
}

std::optional<std::string> ReadFlagFile(std::string_view code) {
  return IsCountryCode(code) ? ReadFile(fmt::format("{}/{}.png", kFlagFolder, code)) : std::nullopt;
}

// An SVG wins over a PNG of the same name, and a faulty one throws instead of falling back to it.
// The system's flags come last, so a flag in the content replaces them.
std::shared_ptr<Sprite> Read(std::string_view path) {
  if (std::optional<std::string> svg = Content::ReadFile(fmt::format("{}.svg", path))) {
    try {
      return std::make_shared<Sprite>(std::move(*svg));
    } catch (const std::runtime_error& problem) {
      // The constructor does not know the path, so it is added here.
      throw std::runtime_error(fmt::format("{}.svg: {}", path, problem.what()));
    }
  }
  std::optional<std::string> png = Content::ReadFile(fmt::format("{}.png", path));
  if (!png && path.starts_with(kFlagPrefix)) png = ReadFlagFile(path.substr(kFlagPrefix.size()));
  std::shared_ptr<Texture> texture = Texture::Decode(png.value_or(""));
  return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

}  // namespace

REGISTER_ASSET_LOADER(Sprite, &Sprite::Find);

Sprite::Sprite(std::shared_ptr<Texture> texture) : size_(texture->size()) { rasters_[0] = std::move(texture); }

// `svg_` must be declared before `size_` and `border_`, which are read from it after the text has
// moved there. The test is written so that a NaN size fails as well.
Sprite::Sprite(std::string svg) : svg_(std::move(svg)), size_(SizeOfSvg(svg_)), border_(BorderOfSvg(svg_)) {
  if (!(size_.x > 0 && size_.y > 0)) throw std::runtime_error("Give the <svg> element a width and a height.");
}

// Callers with the same path share one sprite. A miss is not remembered, so the next call looks
// for the files again.
std::shared_ptr<Sprite> Sprite::Find(std::string_view path) {
  static auto& loaded = *new std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  std::shared_ptr<Sprite> sprite = Read(path);
  if (!sprite) return nullptr;
  sprite->setName(std::filesystem::path(path).filename());
  return loaded[std::string(path)] = sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  if (std::shared_ptr<Sprite> sprite = Find(path)) return sprite;
  throw std::runtime_error(fmt::format("There is no sprite {0}.svg or {0}.png.", path));
}

// Lower case matches the file names and lets "FR" and "fr" share one entry.
std::shared_ptr<Sprite> Sprite::Flag(std::string_view countryCode) {
  return IsCountryCode(countryCode) ? Find(fmt::format("{}{}", kFlagPrefix, ToLower(countryCode))) : nullptr;
}

const std::shared_ptr<Texture>& Sprite::TextureAt(float scale) const {
  if (svg_.empty()) return rasters_.begin()->second;
  // Scales come in steps, so that something which grows is not rasterised anew in every frame.
  const float longest = std::max(size_.x, size_.y);
  // This limits the longest side to 8 to 2048 pixels before the step is rounded, so a raster may
  // come out somewhat larger. A scale that is not finite counts as 1.
  scale = Clamp(std::isfinite(scale) ? scale : 1, kFewestPixels / longest, kMostPixels / longest);
  // Two steps double the size. Taking off 0.15 lets a raster be enlarged by about 5% before the
  // next is made: scale 1.05 stays at step 0, while 1.1 takes step 1, where 100 by 50 becomes 141
  // by 71 pixels.
  const int step = CeilToInt(std::log2(scale) * kStepsPerDoubling - 0.15f);
  std::shared_ptr<Texture>& raster = rasters_[step];
  if (!raster) {
    const Vector2Int pixels = glm::max(Vector2Int(glm::round(size_ * std::exp2(step / kStepsPerDoubling))), 1);
    // A drawing that cannot be rasterised leaves a texture of an empty bitmap in the slot, so it
    // is not tried again at this step.
    raster = std::make_shared<Texture>(
        Bitmap::FromSvg(StretchedTo(svg_, size_, pixels), pixels.x, pixels.y).value_or(Bitmap()), Texture::Wrap::Clamp,
        false);
  }
  return raster;
}

}  // namespace platform
