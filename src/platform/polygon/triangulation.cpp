#include "platform/polygon/triangulation.h"

#include <gts.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>

#include "platform/math/scalar.h"

namespace platform {
namespace {

// Outlines pass through integers, which clean them of crossings and repeats that would break the mesher.
constexpr double kScale = 100000.0;
// Finer than these, refining only feeds rounding errors.
constexpr float kLeastArea = 1e-4f;
constexpr float kLeastEdge = 0.01f;
// Splitting for angles much above this feeds itself: each split leaves new thin triangles, and the mesh runs to its
// cap on added points, leaving slivers far thinner than those it set out to mend. Larger angles aim for this one.
constexpr float kMostReachableAngle = 33.0f;

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

Path ToPath(const std::vector<Vector2>& points) {
  Path path;
  for (const Vector2& point : points) {
    if (!IsFinite(point)) continue;
    path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(point.x * kScale)),
                      static_cast<ClipperLib::cInt>(std::llround(point.y * kScale)));
  }
  return path;
}

Vector2 FromInt(const IntPoint& point) {
  return {static_cast<float>(point.X / kScale), static_cast<float>(point.Y / kScale)};
}

float SignedArea(Vector2 a, Vector2 b, Vector2 c) { return 0.5f * Cross(b - a, c - a); }

/// A ring narrower on average than a tenth of the least edge that refinement makes is a line more than an area: no
/// triangle fits across it, and the mesher splits its nearly parallel sides against each other for ever. A straight
/// curve sampled into a ring makes one.
bool IsSliver(const ClipperLib::Path& ring) {
  double perimeter = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const IntPoint &a = ring[i], &b = ring[(i + 1) % ring.size()];
    perimeter += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
  }
  return 2.0 * std::abs(ClipperLib::Area(ring)) < kLeastEdge / 10.0 * kScale * perimeter;
}

float SmallestAngle(Vector2 a, Vector2 b, Vector2 c) {
  const auto at = [](Vector2 corner, Vector2 p, Vector2 q) { return Angle(p - corner, q - corner); };
  return std::min({at(a, b, c), at(b, c, a), at(c, a, b)});
}

/// Even-odd, for one ring.
bool InsideRing(const std::vector<Vector2>& ring, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vector2 &a = ring[i], &b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

/// Even-odd, which the cleaned border's rings make the same as non-zero.
bool Inside(const std::vector<std::vector<Vector2>>& rings, Vector2 p) {
  bool inside = false;
  for (const auto& ring : rings) inside ^= InsideRing(ring, p);
  return inside;
}

/// Whether two rings on the grid share a point or cross, exactly.
bool Touch(const Path& one, const Path& other) {
  const auto side = [](const IntPoint& a, const IntPoint& b, const IntPoint& p) {
    const __int128 cross =
        static_cast<__int128>(b.X - a.X) * (p.Y - a.Y) - static_cast<__int128>(b.Y - a.Y) * (p.X - a.X);
    return (cross > 0) - (cross < 0);
  };
  const auto within = [](const IntPoint& a, const IntPoint& b, const IntPoint& p) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
  };
  for (size_t i = 0; i < one.size(); ++i) {
    const IntPoint &a = one[i], &b = one[(i + 1) % one.size()];
    for (size_t j = 0; j < other.size(); ++j) {
      const IntPoint &c = other[j], &d = other[(j + 1) % other.size()];
      const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
      if (abc * abd < 0 && cda * cdb < 0) return true;
      if ((abc == 0 && within(a, b, c)) || (abd == 0 && within(a, b, d)) || (cda == 0 && within(c, d, a)) ||
          (cdb == 0 && within(c, d, b)))
        return true;
    }
  }
  return false;
}

/// The mesher works on the integer grid itself, so that what lies exactly on a line is known exactly.
Vector2 At(GtsVertex* vertex) {
  return {static_cast<float>(GTS_POINT(vertex)->x / kScale), static_cast<float>(GTS_POINT(vertex)->y / kScale)};
}

using Grid = std::pair<long long, long long>;

Grid ToGrid(Vector2 point) { return {std::llround(point.x * kScale), std::llround(point.y * kScale)}; }

/// Constraints cut wherever a vertex lies on them, since the mesher cannot take a constraint through a vertex.
/// `vertices` come sorted, so that only those between a constraint's ends in x need a look.
std::vector<std::array<Grid, 2>> SplitAtVertices(const std::vector<std::array<Grid, 2>>& constraints,
                                                 const std::vector<Grid>& vertices) {
  std::vector<std::array<Grid, 2>> split;
  std::set<std::array<Grid, 2>> seen;
  for (const auto& [a, b] : constraints) {
    if (a == b) continue;
    const __int128 dx = b.first - a.first, dy = b.second - a.second;
    const __int128 length = dx * dx + dy * dy;
    std::vector<std::pair<__int128, Grid>> on;
    constexpr long long kLeast = std::numeric_limits<long long>::min(), kMost = std::numeric_limits<long long>::max();
    const auto nearFirst = std::ranges::lower_bound(vertices, Grid{std::min(a.first, b.first), kLeast});
    const auto nearEnd = std::ranges::upper_bound(vertices, Grid{std::max(a.first, b.first), kMost});
    for (const Grid& p : std::ranges::subrange(nearFirst, nearEnd)) {
      const __int128 px = p.first - a.first, py = p.second - a.second;
      const __int128 along = px * dx + py * dy;
      if (dx * py - dy * px == 0 && along > 0 && along < length) on.emplace_back(along, p);
    }
    std::ranges::sort(on);
    Grid from = a;
    on.emplace_back(length, b);
    for (const auto& [along, to] : on) {
      if (to == from) continue;
      const std::array<Grid, 2> piece{std::min(from, to), std::max(from, to)};
      if (seen.insert(piece).second) split.push_back({from, to});
      from = to;
    }
  }
  return split;
}

/// The same test as GTS_IS_CONSTRAINT, without asking the library for the class each time: it runs for every corner
/// of every face the refinement weighs.
bool IsConstraint(gpointer segment) {
  static const gpointer kConstraint = gts_constraint_class();
  return gts_object_is_from_class(segment, kConstraint) != nullptr;
}

bool OnBorder(GtsVertex* vertex) {
  for (GSList* i = vertex->segments; i; i = i->next) {
    if (GTS_EDGE(i->data)->triangles && IsConstraint(i->data)) return true;
  }
  return false;
}

/// A face that has `vertex` as a corner, if any.
GtsFace* FaceAt(GtsVertex* vertex) {
  for (GSList* i = vertex->segments; i; i = i->next) {
    for (GSList* j = GTS_EDGE(i->data)->triangles; j; j = j->next) {
      if (GTS_IS_FACE(j->data)) return GTS_FACE(j->data);
    }
  }
  return nullptr;
}

std::array<GtsVertex*, 3> Corners(GtsTriangle* triangle) {
  GtsVertex *a, *b, *c;
  gts_triangle_vertices(triangle, &a, &b, &c);
  return {a, b, c};
}

/// What the refinement asks of each face.
struct Refinement {
  GtsSurface* surface;
  const TriangleQuality* quality;
  /// A vertex's label, and the region a point lies in.
  std::function<int(GtsVertex*)> label;
  std::function<const PolygonInput::Region*(Vector2)> region;
  const std::vector<std::vector<Vector2>>* border;
  /// Faces it may still look at: small angles in the outline can set the mesher splitting for ever.
  long budget;
};

gboolean Encroaches(GtsVertex* vertex, GtsEdge* edge, GtsSurface*, gpointer) {
  return gts_vertex_encroaches_edge(vertex, edge);
}

/// A vertex's label, asked of the refinement once for each vertex of one face and its neighbours: they share corners.
class Labels {
 public:
  explicit Labels(const Refinement& refinement) : refinement_(refinement) {}
  int operator()(GtsVertex* vertex) {
    for (int i = 0; i < count_; ++i) {
      if (known_[i].first == vertex) return known_[i].second;
    }
    const int label = refinement_.label(vertex);
    if (count_ < static_cast<int>(known_.size())) known_[count_++] = {vertex, label};
    return label;
  }

 private:
  const Refinement& refinement_;
  std::array<std::pair<GtsVertex*, int>, 6> known_{};
  int count_ = 0;
};

/// The labels of the face across `edge`, when there is one.
std::optional<std::array<int, 3>> LabelsAcross(GtsEdge* edge, GtsTriangle* from, const Refinement& refinement,
                                               Labels& labels) {
  for (GSList* i = edge->triangles; i; i = i->next) {
    auto* other = static_cast<GtsTriangle*>(i->data);
    if (other == from || !GTS_IS_FACE(other) || !gts_face_has_parent_surface(GTS_FACE(other), refinement.surface))
      continue;
    const auto corners = Corners(other);
    return std::array{labels(corners[0]), labels(corners[1]), labels(corners[2])};
  }
  return std::nullopt;
}

/// The face that holds `point`, walking from `from` across the edges that face it, for at most a few steps; none when
/// the walk leaves the mesh or takes too long.
GtsTriangle* WalkTo(GtsPoint* point, GtsTriangle* from, GtsSurface* surface) {
  constexpr int kSteps = 64;
  GtsTriangle* at = from;
  for (int step = 0; step < kSteps; ++step) {
    GtsTriangle* next = nullptr;
    for (GtsEdge* edge : {at->e1, at->e2, at->e3}) {
      GtsVertex* opposite = gts_triangle_vertex_opposite(at, edge);
      GtsPoint *a = GTS_POINT(GTS_SEGMENT(edge)->v1), *b = GTS_POINT(GTS_SEGMENT(edge)->v2);
      // The point lies beyond this edge when it and the opposite corner are on different sides of it.
      if (gts_point_orientation(a, b, point) * gts_point_orientation(a, b, GTS_POINT(opposite)) >= 0.0) continue;
      for (GSList* i = edge->triangles; i; i = i->next) {
        auto* other = static_cast<GtsTriangle*>(i->data);
        if (other != at && GTS_IS_FACE(other) && gts_face_has_parent_surface(GTS_FACE(other), surface)) next = other;
      }
      if (!next) return nullptr;
      break;
    }
    if (!next) return at;
    at = next;
  }
  return nullptr;
}

/// The mesher splits a face at the centre of its circle, and stops dead where no face of the mesh holds that centre or
/// a vertex stands there already, which happens only next to the border: such a face is left as it is.
bool CentreIsTaken(GtsTriangle* triangle, GtsSurface* surface) {
  GtsPoint* centre = gts_triangle_circumcircle_center(triangle, gts_point_class());
  if (!centre) return true;
  const auto at = [&](GtsVertex* vertex) {
    return GTS_POINT(vertex)->x == centre->x && GTS_POINT(vertex)->y == centre->y;
  };
  GtsTriangle* holder = WalkTo(centre, triangle, surface);
  bool taken = !holder;
  for (GtsTriangle* near : {triangle, holder ? holder : triangle}) {
    for (GtsVertex* corner : Corners(near)) {
      taken |= at(corner);
      for (GSList* i = corner->segments; i && !taken; i = i->next) {
        const GtsSegment* segment = GTS_SEGMENT(i->data);
        taken |= at(segment->v1 == corner ? segment->v2 : segment->v1);
      }
    }
  }
  gts_object_destroy(GTS_OBJECT(centre));
  return taken;
}

/// Negative for a face to split, the largest first.
gdouble Cost(gpointer item, gpointer data) {
  auto& refinement = *static_cast<Refinement*>(data);
  if (--refinement.budget < 0) return 0.0;
  auto* triangle = static_cast<GtsTriangle*>(item);
  const auto vertices = Corners(triangle);
  CandidateTriangle candidate;
  for (int i = 0; i < 3; ++i) candidate.corners[i] = At(vertices[i]);
  const auto [a, b, c] = candidate.corners;
  candidate.area = std::abs(SignedArea(a, b, c));
  const float shortest = std::min({Distance(a, b), Distance(b, c), Distance(c, a)});
  if (candidate.area < kLeastArea || shortest < kLeastEdge) return 0.0;
  const TriangleQuality& quality = *refinement.quality;
  const PolygonInput::Region* region = refinement.region((a + b + c) / 3.0f);
  candidate.region = region ? region->label : 0;
  bool split = (quality.maximumArea > 0.0f && candidate.area > quality.maximumArea) ||
               (quality.variableArea && region && region->maximumArea > 0.0f && candidate.area > region->maximumArea) ||
               (quality.minimumAngle > 0.0f && SmallestAngle(a, b, c) < quality.minimumAngle);
  // Only the test reads the labels, which are the dear part.
  if (!split && quality.test) {
    Labels labels(refinement);
    for (int i = 0; i < 3; ++i) candidate.labels[i] = labels(vertices[i]);
    const std::array<GtsEdge*, 3> edges{triangle->e1, triangle->e2, triangle->e3};
    for (int i = 0; i < 3; ++i) candidate.neighbourLabels[i] = LabelsAcross(edges[i], triangle, refinement, labels);
    split = quality.test(candidate);
  }
  return split && !CentreIsTaken(triangle, refinement.surface) ? -static_cast<gdouble>(candidate.area) : 0.0;
}

/// Makes each stretch of the border an edge of the surface, splitting it at its middle until it is one: the mesher's
/// own way of forcing an edge in fails on some runs of points in a line. A stretch that will not come is left out.
void RecoverBorder(GtsSurface* surface, std::vector<std::pair<GtsVertex*, GtsVertex*>> todo, int budget) {
  while (!todo.empty()) {
    const auto [a, b] = todo.back();
    todo.pop_back();
    if (GtsSegment* present = gts_vertices_are_connected(a, b)) {
      if (GTS_IS_CONSTRAINT(present)) continue;
      GtsEdge* constraint = gts_edge_new(GTS_EDGE_CLASS(gts_constraint_class()), a, b);
      gts_edge_replace(GTS_EDGE(present), constraint);
      gts_object_destroy(GTS_OBJECT(present));
      continue;
    }
    const double x = (GTS_POINT(a)->x + GTS_POINT(b)->x) / 2.0, y = (GTS_POINT(a)->y + GTS_POINT(b)->y) / 2.0;
    if (budget-- <= 0 || std::hypot(GTS_POINT(a)->x - x, GTS_POINT(a)->y - y) < kLeastEdge * kScale / 4.0) continue;
    GtsVertex* middle = gts_vertex_new(gts_vertex_class(), x, y, 0.0);
    if (GtsVertex* same = gts_delaunay_add_vertex(surface, middle, nullptr)) {
      gts_object_destroy(GTS_OBJECT(middle));
      middle = same;
    }
    if (middle == a || middle == b) continue;
    todo.emplace_back(a, middle);
    todo.emplace_back(middle, b);
  }
}

struct Outside {
  const std::vector<std::vector<Vector2>>* border;
  std::array<GtsVertex*, 3> enclosing;
};

gboolean IsOutside(gpointer item, gpointer data) {
  const auto& outside = *static_cast<const Outside*>(data);
  const auto corners = Corners(GTS_TRIANGLE(item));
  if (outside.border->empty()) {
    // Loose points alone fill their hull.
    return std::ranges::any_of(corners, [&](GtsVertex* v) { return std::ranges::count(outside.enclosing, v) > 0; });
  }
  const Vector2 middle = (At(corners[0]) + At(corners[1]) + At(corners[2])) / 3.0f;
  return !Inside(*outside.border, middle);
}

}  // namespace

void PolygonInput::AddContour(std::vector<Vector2> ring, bool isHole, int label) {
  auto& rings = isHole ? holes : contours;
  auto& labels = isHole ? holeLabels : contourLabels;
  labels.resize(rings.size(), 0);
  rings.push_back(std::move(ring));
  labels.push_back(label);
}

void PolygonInput::AddRegion(Vector2 point, int label, float maximumArea) {
  regions.push_back({point, label, maximumArea});
}

Triangulation Triangulation::Triangulate(const PolygonInput& input, const TriangleQuality* quality) {
  Triangulation result;
  Paths subjects, clips;
  for (const auto& contour : input.contours) subjects.push_back(ToPath(contour));
  for (const auto& hole : input.holes) clips.push_back(ToPath(hole));
  Paths cleaned;
  if (!subjects.empty()) {
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPaths(subjects, ClipperLib::ptSubject, true);
    clipper.AddPaths(clips, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, cleaned, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  }
  std::vector<std::array<Vector2, 2>> constraints;
  const auto addRing = [&](const Path& path, std::vector<Ring>& into) {
    if (path.size() < 3 || IsSliver(path)) return;
    Ring ring;
    for (const IntPoint& point : path) ring.push_back(FromInt(point));
    for (size_t i = 0; i < ring.size(); ++i) constraints.push_back({ring[i], ring[(i + 1) % ring.size()]});
    into.push_back(std::move(ring));
  };
  for (const Path& path : cleaned) addRing(path, result.border_);

  // Labelled outlines keep their own edges, each cleaned on its own, and tell the edges on them their label.
  const auto labelOf = [](const std::vector<int>& labels, size_t i) { return i < labels.size() ? labels[i] : 0; };
  const auto noteLabels = [&](const std::vector<Vector2>& ring, int label) {
    if (label == 0) return;
    for (size_t i = 0; i < ring.size(); ++i) {
      const Vector2 &a = ring[i], &b = ring[(i + 1) % ring.size()];
      if (IsFinite(a) && IsFinite(b)) result.labelled_.push_back({a, b, label});
    }
  };
  // The mesher's refinement never ends on edges that cross, so a labelled ring that touches the border or another
  // ring only labels, without parting the mesh.
  Paths kept = cleaned;
  for (size_t i = 0; i < input.contours.size(); ++i) {
    const int label = labelOf(input.contourLabels, i);
    if (label == 0) continue;
    noteLabels(input.contours[i], label);
    Paths simple;
    ClipperLib::SimplifyPolygon(ToPath(input.contours[i]), simple, ClipperLib::pftNonZero);
    for (const Path& path : simple) {
      if (path.size() < 3 || std::ranges::any_of(kept, [&](const Path& other) { return Touch(path, other); })) continue;
      kept.push_back(path);
      addRing(path, result.inner_);
    }
  }
  for (size_t i = 0; i < input.holes.size(); ++i) noteLabels(input.holes[i], labelOf(input.holeLabels, i));
  result.rings_ = result.border_;
  result.rings_.insert(result.rings_.end(), result.inner_.begin(), result.inner_.end());
  for (const PolygonInput::Region& region : input.regions) {
    if (!IsFinite(region.point)) continue;
    Mark mark{region, {}};
    for (const Ring& ring : result.rings_) mark.inside.push_back(InsideRing(ring, region.point));
    result.marks_.push_back(std::move(mark));
  }

  for (const Vector2& point : input.points) {
    if (IsFinite(point)) result.loose_.push_back(point);
  }
  result.Build(constraints, result.loose_, quality);
  return result;
}

int Triangulation::LabelOf(Vector2 a, Vector2 b) const {
  // An edge of the mesh lies on an outline's edge when both its ends do, to within the cleaning grid.
  constexpr float kNear = 4.0f / kScale;
  const auto onSegment = [](Vector2 p, const Labelled& edge) {
    const Vector2 e = edge.to - edge.from;
    const float along = Dot(e, e) > 0.0f ? std::clamp(Dot(p - edge.from, e) / Dot(e, e), 0.0f, 1.0f) : 0.0f;
    return Distance(p, edge.from + e * along) <= kNear + 1e-6f * Length(e);
  };
  int label = 0;
  for (const Labelled& edge : labelled_) {
    if (edge.label > label && onSegment(a, edge) && onSegment(b, edge)) label = edge.label;
  }
  return label;
}

const PolygonInput::Region* Triangulation::RegionAt(Vector2 point) const {
  if (marks_.empty()) return nullptr;
  std::vector<bool> inside;
  for (const Ring& ring : rings_) inside.push_back(InsideRing(ring, point));
  for (const Mark& mark : marks_) {
    if (mark.inside == inside) return &mark.region;
  }
  return nullptr;
}

void Triangulation::Refine(const TriangleQuality& quality) {
  // The edges that one triangle alone uses, and the outline's, in the order of their ends.
  std::vector<std::array<int, 2>> sides;
  sides.reserve(3 * triangles_.size());
  for (const Triangle& triangle : triangles_) {
    for (int i = 0; i < 3; ++i) {
      const int a = triangle.corners[i], b = triangle.corners[(i + 1) % 3];
      sides.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  std::ranges::sort(sides);
  std::vector<std::array<int, 2>> single;
  for (size_t first = 0, next = 0; first < sides.size(); first = next) {
    for (next = first + 1; next < sides.size() && sides[next] == sides[first]; ++next) {
    }
    if (next - first == 1) single.push_back(sides[first]);
  }
  std::vector<std::array<int, 2>> border;
  std::ranges::set_union(single, constrained_, std::back_inserter(border));
  std::vector<std::array<Vector2, 2>> constraints;
  constraints.reserve(border.size());
  for (const auto& [a, b] : border) constraints.push_back({vertices_[a], vertices_[b]});
  const std::vector<Vector2> points = vertices_;
  Build(constraints, points, &quality);
}

void Triangulation::Build(const std::vector<std::array<Vector2, 2>>& constraints, const std::vector<Vector2>& points,
                          const TriangleQuality* quality) {
  vertices_.clear();
  labels_.clear();
  triangles_.clear();
  constrained_.clear();

  // One vertex for each distinct point of the grid.
  std::vector<std::array<Grid, 2>> onGrid;
  std::vector<Grid> gridPoints;
  for (const auto& [from, to] : constraints) {
    onGrid.push_back({ToGrid(from), ToGrid(to)});
    gridPoints.push_back(onGrid.back()[0]);
    gridPoints.push_back(onGrid.back()[1]);
  }
  for (const Vector2& point : points) gridPoints.push_back(ToGrid(point));
  std::ranges::sort(gridPoints);
  gridPoints.erase(std::unique(gridPoints.begin(), gridPoints.end()), gridPoints.end());
  if (gridPoints.size() < 3) return;

  std::map<Grid, GtsVertex*> distinct;
  std::vector<GtsVertex*> order;
  for (const Grid& point : gridPoints) {
    GtsVertex* vertex =
        gts_vertex_new(gts_vertex_class(), static_cast<double>(point.first), static_cast<double>(point.second), 0.0);
    distinct[point] = vertex;
    order.push_back(vertex);
  }
  std::vector<std::pair<GtsVertex*, GtsVertex*>> border;
  for (const auto& [from, to] : SplitAtVertices(onGrid, gridPoints))
    border.emplace_back(distinct.at(from), distinct.at(to));

  Grid low = gridPoints.front(), high = gridPoints.front();
  for (const Grid& point : gridPoints) {
    low = {std::min(low.first, point.first), std::min(low.second, point.second)};
    high = {std::max(high.first, point.first), std::max(high.second, point.second)};
  }
  const double middleX = (static_cast<double>(low.first) + static_cast<double>(high.first)) / 2.0;
  const double middleY = (static_cast<double>(low.second) + static_cast<double>(high.second)) / 2.0;
  const double reach = 10.0 * std::max<double>({static_cast<double>(high.first - low.first),
                                                static_cast<double>(high.second - low.second), kScale});
  std::array<GtsVertex*, 3> enclosing;
  const std::array<std::array<double, 2>, 3> around{{{0.0, 2.0}, {-1.7320508, -1.0}, {1.7320508, -1.0}}};
  for (int i = 0; i < 3; ++i) {
    // Whole numbers keep every orientation test exact.
    enclosing[i] = gts_vertex_new(gts_vertex_class(), std::round(middleX + reach * around[i][0]),
                                  std::round(middleY + reach * around[i][1]), 0.0);
  }
  GtsSurface* surface = gts_surface_new(gts_surface_class(), gts_face_class(), gts_edge_class(), gts_vertex_class());
  GtsEdge* e1 = gts_edge_new(gts_edge_class(), enclosing[0], enclosing[1]);
  GtsEdge* e2 = gts_edge_new(gts_edge_class(), enclosing[1], enclosing[2]);
  GtsEdge* e3 = gts_edge_new(gts_edge_class(), enclosing[2], enclosing[0]);
  gts_surface_add_face(surface, gts_face_new(gts_face_class(), e1, e2, e3));

  // The points come sorted, so the face of the one before is a near start for the search of the next.
  std::map<GtsVertex*, GtsVertex*> merged;
  GtsFace* near = nullptr;
  for (GtsVertex* vertex : order) {
    if (GtsVertex* same = gts_delaunay_add_vertex(surface, vertex, near)) {
      merged[vertex] = same;
      gts_object_destroy(GTS_OBJECT(vertex));
      continue;
    }
    near = FaceAt(vertex);
  }
  for (auto& [a, b] : border) {
    if (merged.contains(a)) a = merged[a];
    if (merged.contains(b)) b = merged[b];
  }
  RecoverBorder(surface, border, 4 * static_cast<int>(border.size()) + 1000);

  Outside outside{&border_, enclosing};
  gts_surface_foreach_face_remove(surface, IsOutside, &outside);

  // A vertex on an outline takes the outline's label, or 1; the lookup is only paid for where labels were given.
  std::unordered_map<GtsVertex*, int> labelled;
  const auto labelOf = [&](GtsVertex* vertex) {
    if (!OnBorder(vertex)) return 0;
    if (labelled_.empty()) return 1;
    const auto [found, added] = labelled.try_emplace(vertex, 1);
    if (added) {
      int label = 0;
      for (GSList* i = vertex->segments; i; i = i->next) {
        if (!GTS_IS_CONSTRAINT(i->data) || !GTS_EDGE(i->data)->triangles) continue;
        const GtsSegment* segment = GTS_SEGMENT(i->data);
        label = std::max(label, LabelOf(At(segment->v1), At(segment->v2)));
      }
      found->second = label > 0 ? label : 1;
    }
    return found->second;
  };

  if (quality && !border_.empty()) {
    const int cap = 20000 + 20 * static_cast<int>(order.size());
    TriangleQuality reachable = *quality;
    reachable.minimumAngle = std::min(reachable.minimumAngle, kMostReachableAngle);
    Refinement refinement{surface,  &reachable, labelOf, [this](Vector2 point) { return RegionAt(point); },
                          &border_, 8L * cap};
    gts_delaunay_conform(surface, cap, Encroaches, nullptr);
    gts_delaunay_refine(surface, cap, Encroaches, nullptr, Cost, &refinement);
  }

  std::unordered_map<GtsVertex*, int> index;
  const auto indexOf = [&](GtsVertex* vertex) {
    const auto [found, added] = index.try_emplace(vertex, static_cast<int>(vertices_.size()));
    if (added) {
      vertices_.push_back(At(vertex));
      labels_.push_back(labelOf(vertex));
    }
    return found->second;
  };
  const auto collect = [](gpointer item, gpointer data) -> gint {
    static_cast<std::vector<GtsTriangle*>*>(data)->push_back(GTS_TRIANGLE(item));
    return 0;
  };
  std::vector<GtsTriangle*> faces;
  gts_surface_foreach_face(surface, collect, &faces);
  for (GtsTriangle* face : faces) {
    const auto corners = Corners(face);
    std::array<int, 3> made{indexOf(corners[0]), indexOf(corners[1]), indexOf(corners[2])};
    const float area = SignedArea(vertices_[made[0]], vertices_[made[1]], vertices_[made[2]]);
    if (area == 0.0f) continue;
    if (area < 0.0f) std::swap(made[1], made[2]);
    Triangle triangle{made};
    if (const PolygonInput::Region* region =
            RegionAt(At(corners[0]) / 3.0f + At(corners[1]) / 3.0f + At(corners[2]) / 3.0f)) {
      triangle.region = region->label;
    }
    triangles_.push_back(triangle);
    for (GtsEdge* edge : {face->e1, face->e2, face->e3}) {
      if (!GTS_IS_CONSTRAINT(edge)) continue;
      const int a = indexOf(GTS_SEGMENT(edge)->v1), b = indexOf(GTS_SEGMENT(edge)->v2);
      if (a < b) constrained_.push_back({a, b});
      if (b < a) constrained_.push_back({b, a});
    }
  }
  std::ranges::sort(constrained_);
  constrained_.erase(std::unique(constrained_.begin(), constrained_.end()), constrained_.end());
  gts_object_destroy(GTS_OBJECT(surface));
  LinkNeighbours();
}

void Triangulation::SetRegionArea(int label, float maximumArea) {
  for (Mark& mark : marks_) {
    if (mark.region.label == label) mark.region.maximumArea = maximumArea;
  }
}

void Triangulation::LinkNeighbours() {
  // Every side once, by its edge, then in the order met: the first to meet an edge is linked with each later one.
  struct Side {
    std::pair<int, int> edge;
    int triangle, corner;
  };
  std::vector<Side> sides;
  sides.reserve(3 * triangles_.size());
  for (int t = 0; t < static_cast<int>(triangles_.size()); ++t) {
    Triangle& triangle = triangles_[t];
    triangle.neighbours = {-1, -1, -1};
    for (int corner = 0; corner < 3; ++corner) {
      const int a = triangle.corners[(corner + 1) % 3], b = triangle.corners[(corner + 2) % 3];
      sides.push_back({{std::min(a, b), std::max(a, b)}, t, corner});
    }
  }
  std::ranges::sort(sides, [](const Side& one, const Side& other) {
    return std::tie(one.edge, one.triangle) < std::tie(other.edge, other.triangle);
  });
  for (size_t first = 0, next = 0; first < sides.size(); first = next) {
    const Side& met = sides[first];
    for (next = first + 1; next < sides.size() && sides[next].edge == met.edge; ++next) {
      triangles_[sides[next].triangle].neighbours[sides[next].corner] = met.triangle;
      triangles_[met.triangle].neighbours[met.corner] = sides[next].triangle;
    }
  }
}

void Triangulation::Smooth(int rounds) {
  // The triangles at each vertex, in the order of the triangles: those of `v` run from `first[v]` to `first[v + 1]`.
  std::vector<int> first(vertices_.size() + 1, 0);
  for (const Triangle& triangle : triangles_) {
    for (int corner : triangle.corners) ++first[corner + 1];
  }
  for (size_t v = 0; v < vertices_.size(); ++v) first[v + 1] += first[v];
  std::vector<int> at(first.back());
  std::vector<int> filled(first.begin(), first.end() - 1);
  for (int t = 0; t < static_cast<int>(triangles_.size()); ++t) {
    for (int corner : triangles_[t].corners) at[filled[corner]++] = t;
  }
  for (int round = 0; round < rounds; ++round) {
    for (size_t v = 0; v < vertices_.size(); ++v) {
      const std::span<const int> around(at.data() + first[v], at.data() + first[v + 1]);
      if (labels_[v] != 0 || around.empty()) continue;
      Vector2 sum = kZero2;
      int count = 0;
      for (int t : around) {
        for (int corner : triangles_[t].corners) {
          if (corner == static_cast<int>(v)) continue;
          sum += vertices_[corner];
          ++count;
        }
      }
      const Vector2 before = vertices_[v];
      vertices_[v] = sum / static_cast<float>(count);
      const bool turnsOver = std::ranges::any_of(around, [&](int t) {
        const auto& c = triangles_[t].corners;
        return SignedArea(vertices_[c[0]], vertices_[c[1]], vertices_[c[2]]) <= kLeastArea * 0.01f;
      });
      if (turnsOver) vertices_[v] = before;
    }
  }
}

float Triangulation::Area() const {
  float area = 0.0f;
  for (const Triangle& triangle : triangles_) {
    area += SignedArea(vertices_[triangle.corners[0]], vertices_[triangle.corners[1]], vertices_[triangle.corners[2]]);
  }
  return area;
}

}  // namespace platform
