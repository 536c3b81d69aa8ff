/*
 * Draws rounded rectangles and arcs as triangles whose colours blend across the edge.
 * `EdgeContours` lists lines at growing depth, each with a colour; a shape turns each line into a
 * row of vertices, and `BandIndices` fills the space between neighbouring rows. This works only
 * while all rows of a shape are equally long. Edge widths and curve steps follow the size of a
 * pixel in the batch.
 */
#include "platform/canvas/shapes.h"

#include "platform/render/batch.h"

namespace platform {
namespace {

/// A line that runs along a shape's edge, `inset` inside it.
struct Contour {
  float inset;
  Color color;
};

/// From the outside in. Each change of colour takes one pixel, which smooths the edge without any help from the card.
std::vector<Contour> EdgeContours(Color fill, float outline, Color outlineColor, float pixel) {
  const float half = pixel / 2;
  if (outline <= 0) return {{-half, WithAlpha(fill, 0)}, {half, fill}};
  // At least a pixel wide, so that the insets never run backwards: a pixel of 1 and an outline of
  // 3 give -0.5, 0.5, 2.5 and 3.5.
  const float width = std::max(outline, pixel);
  // The outline fades along with the fill, but a fill of alpha 0 leaves it visible, for a hollow
  // shape.
  const Color rim = WithAlpha(outlineColor, outlineColor.a * (fill.a > 0 ? fill.a : 1));
  return {{-half, WithAlpha(rim, 0)}, {half, rim}, {width - half, rim}, {width + half, fill}};
}

float PixelSize(const Batch& batch) {
  const Vector2 density = batch.pixelsPerUnit();
  return 1 / std::max({density.x, density.y, 0.01f});
}

/// Enough steps that the chords stay within a fraction of a pixel of the circle.
uint32_t StepsFor(float turns, float radius, float pixel) {
  // The gap between chord and circle grows with the square of the step, hence the root: a full
  // turn of radius 100 at a pixel of 1 takes 70 steps and strays by a tenth of a pixel. The
  // minimum of 1 keeps callers from dividing by zero.
  return static_cast<uint32_t>(
      Clamp(CeilToInt(std::abs(turns) * 7 * std::sqrt(std::max(radius, 0.0f) / pixel)), 1, 160));
}

/// Joins rows of `columns` vertices into bands.
std::vector<uint32_t> BandIndices(size_t vertexCount, uint32_t columns) {
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i + columns + 1 < vertexCount; ++i) {
    // The last vertex of a row has no next one in it; joining it would tie two rows together.
    if ((i + 1) % columns == 0) continue;
    indices.insert(indices.end(), {i, i + 1, i + columns, i + 1, i + columns + 1, i + columns});
  }
  return indices;
}

}  // namespace

REGISTER_TYPE(RectangleShape);
REGISTER_TYPE(ArcShape);

void RectangleShape::Describe(Type<RectangleShape>& type) {
  type.Base<Graphic>().Field("radius", &RectangleShape::radius);
  type.Field("outline", &RectangleShape::outline).Field("outlineColor", &RectangleShape::outlineColor);
}

void RectangleShape::DrawOnCanvas(const CanvasPainter& painter) const {
  const Vector2 half = painter.rect.size() / 2.0f;
  const float deepest = std::min(half.x, half.y);
  if (deepest <= 0) return;
  const float pixel = PixelSize(painter.batch);
  const float rounding = Clamp(radius, 0, deepest);
  const uint32_t steps = StepsFor(0.25f, rounding, pixel);
  // Counter-clockwise from the upper right, in step with the angles below, where corner 0 sweeps
  // from 0 to 90 degrees.
  constexpr std::array<Vector2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

  std::vector<BatchVertex> vertices;
  for (const Contour& contour : EdgeContours(color(), outline, outlineColor, pixel)) {
    const float inset = std::min(contour.inset, deepest);
    // A rounding of 10 becomes 8 at an inset of 2, about the same centre. Deeper than the rounding
    // the corner is sharp, and its vertices coincide so that the row keeps its length.
    const float reach = std::max(rounding - inset, 0.0f);
    const size_t first = vertices.size();
    for (size_t corner = 0; corner < kCorners.size(); ++corner) {
      const Vector2 pivot = painter.rect.center() + kCorners[corner] * (half - inset - reach);
      for (uint32_t step = 0; step <= steps; ++step) {
        const float degrees = 90.0f * (corner + static_cast<float>(step) / steps);
        vertices.push_back({ToVector3(pivot + RotatedBy(kRight2, degrees) * reach), kZero2, contour.color});
      }
    }
    // Repeats the first vertex, without which a gap would stay between the last corner and the
    // first.
    vertices.push_back(BatchVertex(vertices[first]));
  }
  const uint32_t columns = 4 * (steps + 1) + 1;
  // A last row gathered in the centre fills the inside.
  vertices.insert(vertices.end(), columns, {ToVector3(painter.rect.center()), kZero2, color()});
  Shade(painter, vertices);
  painter.batch.Triangles(nullptr, vertices, BandIndices(vertices.size(), columns));
}

void ArcShape::Describe(Type<ArcShape>& type) {
  type.Base<Graphic>().Field("baseAngle", &ArcShape::baseAngle).Field("length", &ArcShape::length);
  type.Field("thickness", &ArcShape::thickness);
  type.Field("outline", &ArcShape::outline).Field("outlineColor", &ArcShape::outlineColor);
}

void ArcShape::DrawOnCanvas(const CanvasPainter& painter) const {
  const float radius = std::min(painter.rect.width, painter.rect.height) / 2;
  if (radius <= 0 || length == 0) return;
  const float pixel = PixelSize(painter.batch);
  const std::vector<Contour> rim = EdgeContours(color(), outline, outlineColor, pixel);
  std::vector<Contour> contours = rim;
  if (thickness > 0 && thickness < radius) {
    for (auto inner = rim.rbegin(); inner != rim.rend(); ++inner) {
      // The outer edge mirrored: a thickness of 10, with an outline of 3 and a pixel of 1, gives
      // 6.5, 7.5, 9.5 and 10.5.
      contours.push_back({thickness - inner->inset, inner->color});
    }
  } else {
    contours.push_back({radius, color()});
  }

  const float turns = Clamp(length, -1, 1);
  const uint32_t steps = StepsFor(turns, radius, pixel);
  std::vector<BatchVertex> vertices;
  for (const Contour& contour : contours) {
    for (uint32_t step = 0; step <= steps; ++step) {
      // Angles count in turns, clockwise from the top, so 0.25 points right; a negative length
      // runs the other way.
      const Vector2 direction = RotatedBy(kUp2, -360 * (baseAngle + turns * step / steps));
      const Vector2 point = painter.rect.center() + direction * std::max(radius - contour.inset, 0.0f);
      vertices.push_back({ToVector3(point), kZero2, contour.color});
    }
  }
  Shade(painter, vertices);
  painter.batch.Triangles(nullptr, vertices, BandIndices(vertices.size(), steps + 1));
}

}  // namespace platform
