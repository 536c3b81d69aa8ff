/*
 * Builds the triangles of the ready-made shapes. Slab gives depth to a flat outline and serves Box
 * and the outline functions; Lathe turns a profile round the y axis and serves Cylinder, Capsule
 * and Cone; Quad, Sphere and Torus lay sheets of their own. They all gather points in a Builder,
 * which turns each triangle to match its points' normals, so a shape must get its normals right
 * but need not mind the order of corners. StepsAt sets how many sides a share of the detail
 * leaves, for building here and for judging the outline in Mesh::FormFor.
 */
#include "platform/render/mesh_shapes.h"

#include <array>

namespace platform::MeshShapes {
namespace {

/// Edges that meet at more than about 40 degrees keep a crease.
constexpr float kSmoothestCrease = 0.76f;

/// The same point for a full turn as for none, so that seams close exactly.
Vector2 OnCircle(float turns) {
  // Whole turns drop out: 1 gives exactly the angle of 0, and -0.25 that of 0.75.
  const float angle = (turns - std::floor(turns)) * 2 * kPi;
  return {std::cos(angle), std::sin(angle)};
}

float Share(int step, int steps) { return static_cast<float>(step) / steps; }

struct Point {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

/// Gathers triangles, turning each to face the way its normals do and dropping those with no area.
class Builder {
 public:
  int Add(const Point& point) {
    positions_.push_back(point.position);
    normals_.push_back(point.normal);
    uv_.push_back(point.uv);
    return static_cast<int>(positions_.size()) - 1;
  }

  void Triangle(int a, int b, int c) {
    const Vector3 ab = positions_[b] - positions_[a], ac = positions_[c] - positions_[a], face = Cross(ab, ac);
    // Measured against the sides' lengths, so tiny meshes keep their triangles. Shapes rely on
    // this: a row that lies on one point, as at a pole, and two rows in one place, as at a crease,
    // leave triangles without area.
    if (Length(face) <= 1e-6f * (SquaredLength(ab) + SquaredLength(ac))) return;
    // The normals decide which way the triangle faces, whatever order the caller gave.
    if (Dot(face, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
  }

  /// A sheet through `rows` by `columns` points.
  void Sheet(int rows, int columns, const std::function<Point(int row, int column)>& pointAt) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int corner = Add(pointAt(row, column));
        // Joins each point to the ones before it in its row and column; the first row and column
        // have none. With 3 columns, point 4 makes the triangles 4, 3, 0 and 4, 0, 1. The points
        // must follow each other without a gap, so `pointAt` may not add any itself.
        if (row == 0 || column == 0) continue;
        Triangle(corner, corner - 1, corner - columns - 1);
        Triangle(corner, corner - columns - 1, corner - columns);
      }
    }
  }

  Mesh Finish() {
    // Moves the lists out, so this is the last call on a builder.
    Mesh mesh(std::move(positions_), std::move(triangles_));
    mesh.setNormals(std::move(normals_));
    mesh.setUv(std::move(uv_));
    return mesh;
  }

 private:
  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

/// A point of a flat path with the normal on its right. A crease has two of them.
struct Rim {
  size_t index;
  Vector2 normal;
};

// In a counter-clockwise outline the right of an edge is outside: the bottom edge (1, 0) gives (0,
// -1).
Vector2 RightOf(Vector2 edge) { return {edge.y, -edge.x}; }

std::vector<Rim> RimsOf(std::span<const Vector2> path, bool closed) {
  std::vector<Rim> rims;
  const size_t count = path.size();
  for (size_t i = 0; i < count; ++i) {
    // Neighbouring points must differ, since an edge of no length cannot be normalised; Lathe and
    // Slab drop repeats first.
    Vector2 before = RightOf(path[i] - path[(i + count - 1) % count]), after = RightOf(path[(i + 1) % count] - path[i]);
    // An open path has just one edge at either end, and the wrapped one must not bend the normal
    // there.
    if (!closed && i == 0) before = after;
    if (!closed && i + 1 == count) after = before;
    if (Dot(glm::normalize(before), glm::normalize(after)) < kSmoothestCrease) {
      rims.insert(rims.end(), {{i, glm::normalize(before)}, {i, glm::normalize(after)}});
    } else {
      rims.push_back(
          {i, glm::normalize(before + after)});  // The longer edge counts for more, so a flat side stays flat.
    }
  }
  // Repeats the first rim so that a sheet closes. If the first point is a crease, that rim carries
  // the normal of the closing edge, which is the one needed there. A square gives 9 rims: two a
  // corner and this one.
  if (closed) rims.push_back(rims.front());
  return rims;
}

std::vector<Vector2> WithoutRepeats(std::span<const Vector2> path, bool closed) {
  std::vector<Vector2> points(path.begin(), path.end());
  const auto same = [](Vector2 a, Vector2 b) { return Near(a, b); };
  // Compares neighbours only, so a path may come back to a place later on.
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

void AddArc(std::vector<Vector2>& path, Vector2 center, float radius, float fromTurns, float toTurns, int segments) {
  // `segments` counts a full turn: a quarter at 24 takes 6 steps, and no arc takes fewer than 3. A
  // radius of 0 puts the same point down twice, which WithoutRepeats removes later.
  const int steps = radius > 0 ? std::max(3, CeilToInt(std::abs(toTurns - fromTurns) * segments)) : 1;
  for (int step = 0; step <= steps; ++step)
    path.push_back(center + radius * OnCircle(Lerp(fromTurns, toTurns, Share(step, steps))));
}

std::vector<Vector2> CounterClockwise(std::vector<Vector2> polygon) {
  // Sums up to twice the area, but only its sign is used. Inset and RimsOf need the
  // counter-clockwise order to know the outside.
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

float DistanceToEdges(const std::vector<Vector2>& polygon, Vector2 point) {
  float nearest = kInfinity;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    nearest =
        std::min(nearest, Distance(point, Lerp(from, to, Dot(point - from, to - from) / SquaredLength(to - from))));
  }
  return nearest;
}

/// Where two segments cross, or else halfway between their starts.
Vector2 Meeting(Vector2 a, Vector2 aEnd, Vector2 b, Vector2 bEnd) {
  const float turn = Cross(aEnd - a, bEnd - b);
  // Parallel segments make `turn` 0; the results then fail the range test, and the halfway point
  // is taken.
  const float alongA = Cross(b - a, bEnd - b) / turn, alongB = Cross(b - a, aEnd - a) / turn;
  return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1 ? Lerp(a, aEnd, alongA) : (a + b) / 2.0f;
}

/// Moves every edge inwards. Where a corner is tighter than that, the points that would loop over gather in one.
std::vector<Vector2> Inset(const std::vector<Vector2>& polygon, float distance) {
  const size_t count = polygon.size();
  std::vector<Vector2> inner;
  for (size_t i = 0; i < count; ++i) {
    const Vector2 before = glm::normalize(RightOf(polygon[i] - polygon[(i + count - 1) % count]));
    const Vector2 after = glm::normalize(RightOf(polygon[(i + 1) % count] - polygon[i]));
    // Moves both edges by exactly `distance`: at a square corner the point goes that far along
    // each axis, on a straight run just once. The lower limit of 0.15 stops a sharp spike from
    // throwing its point far away.
    inner.push_back(polygon[i] - (before + after) / std::max(1 + Dot(before, after), 0.15f) * distance);
  }
  std::vector<size_t> sound;
  for (size_t i = 0; i < count; ++i) {
    // A point closer to some edge of the outline than it was moved has crossed over; the 2 percent
    // leave room for rounding.
    if (DistanceToEdges(polygon, inner[i]) >= 0.98f * distance) sound.push_back(i);
  }
  for (size_t k = 0; k < sound.size(); ++k) {
    const size_t from = sound[k], to = sound[(k + 1) % sound.size()], first = (from + 1) % count;
    const Vector2 meeting = Meeting(inner[from], inner[first], inner[to], inner[(to + count - 1) % count]);
    // Gathers the points between two sound ones without removing them, so the result has as many
    // points as the outline. Slab joins its rings index by index and needs that. If the two are
    // neighbours, nothing happens.
    for (size_t i = first; i != to; i = (i + 1) % count) inner[i] = meeting;
  }
  return inner;
}

/// Cuts a counter-clockwise polygon into triangles, always at the ear with the shortest cut.
std::vector<std::array<int, 3>> Ears(const std::vector<Vector2>& polygon) {
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
             const Vector2& p = polygon[other];
             // Points in the same place as a or c do not block the ear, since Inset may have
             // gathered several there. A point on the cut itself does.
             return p != a && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<std::array<int, 3>> ears;
  while (left.size() >= 3) {
    // If no corner passes as an ear, the first one left is cut, so the loop ends in any case: n
    // points give n - 2 triangles.
    size_t best = 0;
    float shortest = kInfinity;
    for (size_t i = 0; i < left.size(); ++i) {
      const auto [a, b, c] = cornerAt(i);
      const float cut = SquaredLength(polygon[c] - polygon[a]);
      if (cut < shortest && isEar(polygon[a], polygon[b], polygon[c])) best = i, shortest = cut;
    }
    ears.push_back(cornerAt(best));
    left.erase(left.begin() + best);
  }
  return ears;
}

/// A point on the middle line of a tube, with the direction away from the ring's centre.
struct TubePoint {
  Vector2 position;
  Vector2 outward;
};

std::vector<TubePoint> RingPath(float radius, float stretch, float arc, int segments) {
  std::vector<TubePoint> path;
  const auto addArc = [&](Vector2 center, float from, float turns) {
    const int steps = std::max(2, CeilToInt(turns * segments));
    for (int step = 0; step <= steps; ++step) {
      const Vector2 outward = OnCircle(from + turns * Share(step, steps));
      path.push_back({center + radius * outward, outward});
    }
  };
  if (arc >= 360) {
    // Two half circles, their centres `stretch` apart; the step from one to the other makes the
    // straight sides, and the repeated first point closes the ring.
    addArc({stretch / 2, 0}, -0.25f, 0.5f);
    addArc({-stretch / 2, 0}, 0.25f, 0.5f);
    path.push_back(path.front());
    return path;
  }
  // The arc is centred on the top: 180 degrees run from 0 to half a turn, as an arch.
  addArc(kZero2, 0.25f - arc / 720, arc / 360);
  // `stretch` adds a straight leg to each end, along the tangent. Under the arch both legs point
  // straight down.
  path.insert(path.begin(), {path.front().position + RightOf(path.front().outward) * stretch, path.front().outward});
  path.push_back({path.back().position - RightOf(path.back().outward) * stretch, path.back().outward});
  return path;
}

std::shared_ptr<Mesh> Named(const char* name, int segments, const std::function<Mesh(int segments)>& make) {
  auto mesh = std::make_shared<Mesh>(make(segments));
  mesh->setName(name);
  // 0 segments marks a shape without rounds, which gets no coarser forms. The radius of 0.5 below
  // has to match the ones that Shared builds with.
  if (segments > 0) {
    mesh->setCoarserForms([=](float detail) { return make(StepsAt(segments, detail)); }, {{0.5f, segments}});
  }
  return mesh;
}

}  // namespace

Mesh Quad(Vector2 size) {
  Builder builder;
  builder.Sheet(2, 2, [&](int row, int column) {
    const Vector2 uv(column, row);
    return Point{ToVector3((uv - 0.5f) * size), kBack, uv};
  });
  return builder.Finish();
}

Mesh Box(Vector3 size, float radius, float cornerRadius, int segments) {
  const Vector2 half = Vector2(size) / 2.0f;
  // The corners are at least as round as the bevel, so the bevel's inset does not exceed their
  // radius, and at most half the box.
  const float corner = std::min({std::max(radius, cornerRadius), half.x, half.y});
  std::vector<Vector2> outline;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The middle of each quarter turn gives the signs of its corner: quarter 0 looks along (1, 1)
    // and so takes the corner at the top right.
    AddArc(outline, (half - corner) * glm::sign(OnCircle((quarter + 0.5f) / 4)), corner, quarter / 4.0f,
           (quarter + 1) / 4.0f, segments);
  }
  return Slab(outline, size.z, std::min(radius, corner), std::max(2, segments / 8));
}

Mesh Sphere(float radius, int segments) {
  // The poles face the camera and away, so the steps go where they show: round the outline. A texture is laid flat
  // on the front.
  segments = std::max(segments, 6);
  // An even count puts one ring right on the equator, so the outline reaches the full radius. 48
  // segments make 16 rings.
  const int rings = std::max(2, segments / 6) * 2;
  Builder builder;
  builder.Sheet(rings + 1, segments + 1, [&](int ring, int step) {
    const Vector2 tilt = OnCircle(Share(ring, rings) / 2);
    // The sine of half a turn is not quite 0 in floats; setting it makes the last ring meet in one
    // point.
    const Vector3 normal(OnCircle(Share(step, segments)) * (ring == rings ? 0 : tilt.y), -tilt.x);
    return Point{normal * radius, normal, Vector2(normal) * 0.5f + 0.5f};
  });
  Mesh ball = builder.Finish();
  // Has to follow Finish, whose setters would forget it.
  ball.setBallRadius(radius);
  return ball;
}

Mesh Capsule(float radius, float height, int segments) {
  // A bevel as large as the radius turns the cylinder's ends into half balls, which need a height
  // of at least the diameter.
  return Cylinder(radius, std::max(height, 2 * radius), radius, segments);
}

Mesh Cylinder(float radius, float height, float bevel, int segments) {
  bevel = std::min({bevel, radius, height / 2});
  // Runs from the bottom centre up the side to the top centre, which keeps the outside on the
  // right, where RimsOf puts the normals. Points that coincide, as when the bevel equals the
  // radius, are dropped by Lathe.
  std::vector<Vector2> profile{{0, -height / 2}};
  const int bevelSegments = bevel < radius / 2 ? segments / 2 : segments;
  AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -0.25f, 0, bevelSegments);
  AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 0.25f, bevelSegments);
  profile.push_back({0, height / 2});
  return Lathe(profile, segments);
}

Mesh Cone(float radius, float height, int segments) {
  const Vector2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {0, height / 2}};
  return Lathe(profile, segments);
}

Mesh Torus(float radius, float tubeRadius, float stretch, float arc, int segments) {
  const std::vector<TubePoint> path = RingPath(radius, stretch, arc, segments);
  // CollectRounds works out the tube's sides by the same formula: 28 segments give 10.
  const int sides = std::max(3, segments / 5) * 2, length = static_cast<int>(path.size());
  const auto across = [&](const TubePoint& at, int side) {
    const Vector2 round = OnCircle(Share(side, sides));
    return Vector3(at.outward * round.x, round.y);
  };
  Builder builder;
  builder.Sheet(length, sides + 1, [&](int along, int side) {
    const Vector3 normal = across(path[along], side);
    return Point{
        ToVector3(path[along].position) + normal * tubeRadius, normal, {Share(along, length - 1), Share(side, sides)}};
  });
  if (arc >= 360) return builder.Finish();
  // Closes each open end with a disc: row 0 lies on the middle line and row 1 on the tube's rim.
  for (const TubePoint* end : {&path.front(), &path.back()}) {
    // Both discs face away from the tube. RightOf points against the path's direction at the
    // start, and along it once negated at the end.
    const Vector3 normal = ToVector3(RightOf(end->outward) * (end == &path.front() ? 1.0f : -1.0f));
    builder.Sheet(2, sides + 1, [&](int onRim, int side) {
      return Point{ToVector3(end->position) + across(*end, side) * (onRim * tubeRadius), normal, kZero2};
    });
  }
  return builder.Finish();
}

Mesh Lathe(std::span<const Vector2> profile, int segments) {
  const std::vector<Vector2> points = WithoutRepeats(profile, false);
  if (points.size() < 2) throw std::invalid_argument("A lathe's profile needs two different points.");
  segments = std::max(segments, 3);
  const std::vector<Rim> rims = RimsOf(points, false);
  const Rect extent = Rect::Around(points);
  Builder builder;
  // One row a rim, so a crease gets two rows in one place with different normals.
  builder.Sheet(static_cast<int>(rims.size()), segments + 1, [&](int row, int step) {
    const Vector2& at = points[rims[row].index];
    const Vector2 round = OnCircle(Share(step, segments) + 0.25f);  // seam at the back
    Vector2 normal = rims[row].normal;
    // Gives all steps round the axis the same upright normal. A cone of radius 0.5 and height 1
    // has 0.45 for y at its tip and keeps its slanted normals.
    if (std::abs(at.x) < 1e-5f && std::abs(normal.y) > 0.9f) normal = {0, Sign(normal.y)};  // a dome, not a tip
    return Point{{at.x * round.x, at.y, at.x * round.y},
                 {normal.x * round.x, normal.y, normal.x * round.y},
                 {Share(step, segments), InverseLerp(extent.yMin(), extent.yMax(), at.y)}};
  });
  return builder.Finish();
}

Mesh Slab(std::span<const Vector2> outline, float depth, float bevel, int bevelSteps) {
  const std::vector<Vector2> polygon = CounterClockwise(WithoutRepeats(outline, true));
  if (polygon.size() < 3) throw std::invalid_argument("A slab's outline needs three different points.");
  // At half the depth the front and back bevels meet; more would make them cross.
  bevel = Clamp(bevel, 0.0f, depth / 2);
  // Without a bevel there is a single ring, which counts as the side, and the sheet has just two
  // rows.
  const int steps = bevel > 0 ? std::max(1, bevelSteps) : 0;
  // The rings run from the face (tilt 0) round the bevel to the side.
  const auto tiltOf = [&](int ring) { return ring == steps ? kUp2 : OnCircle(Share(ring, steps) / 4); };
  std::vector<std::vector<Vector2>> rings;
  // A bevel of 0.1 in 3 steps insets its rings by 0.1, 0.05, 0.013 and 0.
  for (int ring = 0; ring <= steps; ++ring) rings.push_back(Inset(polygon, bevel * (1 - tiltOf(ring).y)));
  const Rect extent = Rect::Around(polygon);
  const auto uvOf = [&](Vector2 at) { return (at - extent.min()) / glm::max(extent.size(), 1e-6f); };

  Builder builder;
  const std::vector<Rim> rims = RimsOf(polygon, true);
  builder.Sheet(2 * (steps + 1), static_cast<int>(rims.size()), [&](int row, int column) {
    // Goes out along the front's rings and back along the same ones: with 3 steps, rows 0 to 3
    // take rings 0 to 3 and rows 4 to 7 take 3 to 0.
    const int ring = row <= steps ? row : 2 * steps + 1 - row;
    const float side = row <= steps ? -1 : 1;
    const Vector2 at = rings[ring][rims[column].index], tilt = tiltOf(ring);
    return Point{
        {at, side * (depth / 2 - bevel * (1 - tilt.x))}, {rims[column].normal * tilt.y, side * tilt.x}, uvOf(at)};
  });
  // Both faces have the same outline, so one cut serves for both; Builder turns the back's
  // triangles round.
  const auto ears = Ears(rings[0]);
  for (float side : {-1.0f, 1.0f}) {
    std::vector<int> face;
    // The faces get points of their own, with a flat normal, instead of sharing those of the
    // sheet.
    for (Vector2 at : rings[0]) face.push_back(builder.Add({{at, side * depth / 2}, {0, 0, side}, uvOf(at)}));
    for (const auto& [a, b, c] : ears) builder.Triangle(face[a], face[b], face[c]);
  }
  return builder.Finish();
}

std::vector<Vector2> CircleOutline(float radius, int segments) {
  std::vector<Vector2> outline;
  for (int step = 0; step < segments; ++step) outline.push_back(radius * OnCircle(0.25f + Share(step, segments)));
  return outline;
}

std::vector<Vector2> StarOutline(int points, float radius, float innerRadius, float skew) {
  std::vector<Vector2> outline;
  for (int point = 0; point < points; ++point) {
    outline.push_back(radius * OnCircle(0.25f + Share(point, points)));
    // Inner points lie midway between the tips; a skew of 1 moves each one right below the next
    // tip.
    outline.push_back(innerRadius * OnCircle(0.25f + (point + 0.5f + skew / 2) / points));
  }
  return outline;
}

std::vector<Vector2> GearOutline(int teeth, float radius, float innerRadius) {
  std::vector<Vector2> outline;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    // Shares of one tooth's slot: the outer pair is the foot and the inner pair the top. With 8
    // teeth a slot is 45 degrees, the foot 27 and the top 16.2.
    for (float along : {-0.3f, -0.18f, 0.18f, 0.3f}) {
      outline.push_back((std::abs(along) < 0.25f ? radius : innerRadius) * OnCircle(0.25f + (tooth + along) / teeth));
    }
  }
  return outline;
}

std::vector<Vector2> HeartOutline(float radius, int segments) {
  // Two lobes, each running from its tangent with the tip round to where they meet.
  std::vector<Vector2> right{{0, -0.92f * radius}};
  AddArc(right, Vector2(0.46f, 0.36f) * radius, 0.54f * radius, -0.118f, 0.412f, segments);
  // The arc ends only about on the middle line; the exact 0 lets the mirrored half join at this
  // point.
  right.back().x = 0;
  std::vector<Vector2> outline = right;
  // Goes back down the other side, leaving out the meeting point and the tip, which both halves
  // share.
  for (size_t i = right.size() - 2; i > 0; --i) outline.push_back({-right[i].x, right[i].y});
  return outline;
}

std::vector<Vector2> RoundCorner(Vector2 before, Vector2 corner, Vector2 after, float reach, int steps) {
  const Vector2 back = before - corner, on = after - corner;
  // A turn of less than about 18 degrees stays as it is, so points along a curve are not rounded
  // again.
  if (reach <= 0 || -Dot(Normalized(back), Normalized(on)) > 0.95f) return {corner};
  // Just under half of each edge, so the curves at its two ends cannot overlap: an edge of 1 keeps
  // at least 0.04 between them.
  const float room = std::min({reach, Length(back) * 0.48f, Length(on) * 0.48f});
  const Vector2 from = corner + Normalized(back) * room, to = corner + Normalized(on) * room;
  std::vector<Vector2> curve;
  for (int step = 0; step <= steps; ++step) {
    const float t = Share(step, steps);
    // A quadratic curve that leaves and arrives along the two edges; halfway it lies midway
    // between the corner and the middle of `from` and `to`.
    curve.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
  }
  return curve;
}

std::vector<Vector2> RoundCorners(std::span<const Vector2> outline, float reach, int steps) {
  std::vector<Vector2> rounded;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    std::ranges::copy(RoundCorner(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], reach, steps),
                      std::back_inserter(rounded));
  }
  return rounded;
}

int StepsAt(int full, float detail) {
  // Does not go below 8 sides, unless the full form has fewer: 48 at 0.34 gives 16, 20 gives 8,
  // and 6 stays 6.
  return std::max(std::min(full, 8), RoundToInt(static_cast<float>(full) * detail));
}

const std::shared_ptr<Mesh>& Shared(Primitive primitive) {
  static const auto& kShapes =
      *new std::array{Named("Cube", 0, [](int) { return Box(); }),
                      Named("Sphere", 48, [](int segments) { return Sphere(0.5f, segments); }),
                      Named("Capsule", 28, [](int segments) { return Capsule(0.5f, 2, segments); }),
                      Named("Cylinder", 32, [](int segments) { return Cylinder(0.5f, 2, 0, segments); }),
                      Named("Quad", 0, [](int) { return Quad(); })};
  // The array's order has to follow the values of Primitive, which index it. The first call builds
  // all five, and callers share them, so an edit to one shows wherever it is used.
  return kShapes[static_cast<int>(primitive)];
}

}  // namespace platform::MeshShapes
