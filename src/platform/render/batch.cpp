/*
 * Records 2D drawing as one shared list of vertices and indices, cut into calls that can each be
 * drawn with a single state. Every shape is turned into triangles and ends in `Append`, which
 * either lengthens the last call or starts a new one. Transform, blend, depth test and clip are
 * read at that moment, so a setter must run before the shapes it is meant for and leaves earlier
 * ones as they were. Triangles are never reordered, since blending depends on their order.
 */
#include "platform/render/batch.h"

#include "platform/render/sprite.h"

namespace platform {
namespace {

// Splits a quad along the diagonal from corner 0 to corner 2, so the corners must come in order
// round it.
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// The four grid lines of a sliced sprite along one axis, as positions and as texture coordinates.
struct SliceLines {
  // The borders keep their scaled size and the middle takes up the rest. With start 10, length
  // 100, borders of 8, a sprite length of 32 and scale 1, the positions are 10, 18, 102, 110 and
  // the coordinates 0, 0.25, 0.75, 1.
  SliceLines(float start, float length, float low, float high, float spriteLength, float scale)
      : at{start, start + low * scale, start + length - high * scale, start + length},
        uv{0, low / spriteLength, 1 - high / spriteLength, 1} {}

  float at[4];
  float uv[4];
};

}  // namespace

Batch::Batch(const Matrix4& viewProjection, Vector2 viewport) : viewProjection_(viewProjection), viewport_(viewport) {}

void Batch::setTransform(const Matrix4& localToPass) { transform_ = localToPass; }

Vector2 Batch::ToPixels(Vector2 local) const {
  const Vector4 clip = viewProjection_ * (transform_ * Vector4(local, 0, 1));
  // The division gives −1 to 1, which is moved to 0 to 1 and then scaled to the viewport. The
  // lower bound on w avoids dividing by zero or mirroring a point behind the camera.
  return (Vector2(clip) / std::max(clip.w, 1e-6f) * 0.5f + 0.5f) * viewport_;
}

Vector2 Batch::pixelsPerUnit() const {
  const Matrix4 toClip = viewProjection_ * transform_;
  // Clip space is two units wide, hence half the viewport. If one local unit is 0.25 in clip space
  // and the viewport is 800 wide, the result is 0.25 * 400 = 100 pixels.
  const Vector2 perClipUnit = viewport_ * 0.5f / std::max(toClip[3].w, 1e-6f);
  return {Length(Vector2(toClip[0]) * perClipUnit), Length(Vector2(toClip[1]) * perClipUnit)};
}

void Batch::PushClip(const Rect& rect) {
  // All four corners are needed, because under a rotation any of them can be the outermost.
  const Vector2 corners[] = {ToPixels(rect.min()), ToPixels(rect.max()), ToPixels({rect.xMin(), rect.yMax()}),
                             ToPixels({rect.xMax(), rect.yMin()})};
  const Rect pixels = Rect::Around(corners);
  const Box outer = clips_.empty() ? Box{0, 0, RoundToInt(viewport_.x), RoundToInt(viewport_.y)} : clips_.back();
  // Clamping to the enclosing box means a nested clip can only shrink. One that lies wholly
  // outside collapses to an empty box on the edge: 120 to 150 within 0 to 100 becomes 100 to 100.
  const auto across = [&](float x) { return std::clamp(RoundToInt(x), outer.left, outer.right); };
  const auto up = [&](float y) { return std::clamp(RoundToInt(y), outer.bottom, outer.top); };
  clips_.push_back({across(pixels.xMin()), up(pixels.yMin()), across(pixels.xMax()), up(pixels.yMax())});
}

void Batch::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Batch::Append(Call state, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices, float edge) {
  // Leaves before the split flag is read, so an invisible shape does not use up a pending `Split`.
  if (std::ranges::none_of(vertices, [](const BatchVertex& vertex) { return vertex.color.a > 0; })) return;
  // Checked before anything is stored, so a throw leaves the recorded lists unchanged.
  if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
    throw std::out_of_range("A batched triangle names a vertex that it was not given.");
  }
  // White and null textures look the same, and one form for both lets them share a call.
  if (state.texture == Texture::white()) state.texture = nullptr;
  state.depthTest = depthTest_;
  if (!clips_.empty()) state.clip = clips_.back();
  // Blend and `edge` are not compared because they are carried by the vertices. A model always
  // gets a call of its own.
  const auto continues = [&](const Call& last) {
    return !last.model && !state.model && last.texture == state.texture && last.glyphs == state.glyphs &&
           last.depthTest == state.depthTest && last.clip == state.clip;
  };
  // The exchange comes first so that the flag is cleared whichever condition starts the new call.
  if (std::exchange(split_, false) || calls_.empty() || !continues(calls_.back())) {
    state.firstIndex = indices_.size();
    calls_.push_back(std::move(state));
  }
  calls_.back().indexCount += indices.size();
  // Indices are moved past the vertices already stored, so this must run before the new ones are
  // added. A second quad after four vertices becomes 4, 5, 6, 4, 6, 7.
  for (uint32_t index : indices) indices_.push_back(vertices_.size() + index);
  for (const BatchVertex& vertex : vertices) {
    const float alpha = Clamp01(vertex.color.a);
    // With premultiplied blending, alpha 0 hides nothing of what lies behind, so the colour is
    // purely added. That lets both blend modes share one call.
    const Color color = WithAlpha(vertex.color * alpha, blend_ == Blend::Additive ? 0 : alpha);
    vertices_.push_back(
        {TransformPoint(transform_, vertex.position),
         vertex.uv,
         {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)},
         edge});
  }
}

void Batch::AppendRect(Call state, const Rect& rect, const Rect& uv, Color color, float edge) {
  const BatchVertex corners[] = {{{rect.xMin(), rect.yMin(), 0}, uv.min(), color},
                                 {{rect.xMin(), rect.yMax(), 0}, {uv.xMin(), uv.yMax()}, color},
                                 {{rect.xMax(), rect.yMax(), 0}, uv.max(), color},
                                 {{rect.xMax(), rect.yMin(), 0}, {uv.xMax(), uv.yMin()}, color}};
  Append(std::move(state), corners, kQuadIndices, edge);
}

void Batch::Triangles(const std::shared_ptr<Texture>& texture, std::span<const BatchVertex> vertices,
                      std::span<const uint32_t> indices) {
  Append({texture}, vertices, indices, 0);
}

void Batch::Quad(const std::shared_ptr<Texture>& texture, const BatchVertex (&corners)[4]) {
  Append({texture}, corners, kQuadIndices, 0);
}

void Batch::Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& uv) {
  AppendRect({texture}, rect, uv, color, 0);
}

void Batch::Glyph(const std::shared_ptr<Texture>& atlas, const Rect& rect, const Rect& uv, Color color, float edge) {
  AppendRect({.texture = atlas, .glyphs = true}, rect, uv, color, edge);
}

const std::shared_ptr<Texture>& Batch::TextureFor(const Sprite& sprite, Vector2 size) const {
  // Texture pixels wanted per sprite pixel on each axis. A scale of 10 by 1 is held to 2, while 3
  // by 2 stays 3.
  const Vector2 scale = pixelsPerUnit() * glm::abs(size) / sprite.size();
  // A bar stretched far along one axis has no detail there that is worth a huge picture.
  return sprite.TextureAt(std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y)));
}

void Batch::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  if (color.a > 0) Quad(TextureFor(sprite, rect.size()), rect, color);
}

void Batch::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const SliceBorder& border = sprite.border();
  if (!border.any()) return DrawSprite(sprite, rect, color);
  if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  // Both axes shrink together, so that round corners stay round.
  const float scale = std::min({borderScale, rect.width / std::max(border.left + border.right, 1e-6f),
                                rect.height / std::max(border.top + border.bottom, 1e-6f)});
  const SliceLines across(rect.x, rect.width, border.left, border.right, sprite.size().x, scale);
  const SliceLines up(rect.y, rect.height, border.bottom, border.top, sprite.size().y, scale);
  std::array<BatchVertex, 16> grid;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < grid.size(); ++i) {
    const uint32_t column = i % 4, row = i / 4;
    grid[i] = {{across.at[column], up.at[row], 0}, {across.uv[column], up.uv[row]}, color};
    // The last column and row only close the cells before them. Cell 0 gives 0, 4, 5 and 0, 5, 1.
    if (column < 3 && row < 3) indices.insert(indices.end(), {i, i + 4, i + 5, i, i + 5, i + 1});
  }
  // The texture is chosen for the scale of the borders, not for the stretched rectangle.
  Triangles(TextureFor(sprite, sprite.size() * scale), grid, indices);
}

void Batch::DrawMesh(const std::shared_ptr<Mesh>& mesh, std::span<const std::shared_ptr<Material>> materials,
                     const Rect& rect, const Quaternion& rotation, Color tint) {
  if (!mesh || materials.empty()) return;
  constexpr int kSizeStep = 16;
  const float side = std::min(rect.width, rect.height);
  const Vector2 scale = pixelsPerUnit();
  // Rounds the side up to a multiple of 16, from 16 to 1024: 100 pixels become 112.
  const int pixels = std::clamp(CeilToInt(side * std::max(scale.x, scale.y) / kSizeStep), 1, 64) * kSizeStep;
  auto model = std::make_shared<Model>(Model{mesh, {materials.begin(), materials.end()}, rotation, pixels});
  // The largest square that fits, centred in `rect`.
  const Vector2 corner = rect.center() - side / 2;
  AppendRect({.model = std::move(model)}, {corner.x, corner.y, side, side}, {0, 0, 1, 1}, tint, 0);
}

}  // namespace platform
