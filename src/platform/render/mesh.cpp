/*
 * Keeps a mesh's vertex lists, submeshes and bounds, derives normals and tangents from them, joins
 * meshes, and picks which form to draw at a size. Setting positions, normals, colours, uv or
 * submeshes ends in Changed(), which forgets the ball radius, the way to make coarser forms, the
 * forms made so far and the graphics buffers. So setBallRadius and setCoarserForms have to come
 * after the last such edit. FormFor and buffers are const but fill mutable caches on first use,
 * and the references they return last only as long as those caches.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/internal/gl.h"
#include "platform/render/internal/welding.h"
#include "platform/render/mesh_shapes.h"

namespace platform {
namespace {

/// The coarser forms of a round shape, as shares of its detail, coarsest first.
constexpr float kSteps[] = {0.34f, 0.45f, 0.6f, 0.8f};
/// The finest step the quality level allows up to a radius in pixels (times its detail); above them, the full form.
struct Allowed {
  float upToPixels;
  size_t finest;
};
// FormFor takes the first entry that fits, so the radii must rise. At detail 1, 10 pixels allow
// only step 0 (0.34) and 30 allow up to step 2 (0.6); at detail 0.5, 60 pixels count as 30.
constexpr Allowed kAllowed[] = {{15, 0}, {46, 2}};

/// Normalised, however small the mesh is.
Vector3 Direction(Vector3 v) {
  const float length = Length(v);
  // The zero result is a signal too: RecalculateTangents looks for it to fall back to another
  // axis.
  return length > 1e-18f ? v / length : kZero;
}

/// Makes room for `needed` items. A mesh mostly gets all its parts at once and then lives as long as its level's
/// content, so the first room is exact; only a list that keeps growing doubles, to stay linear.
template <class T>
void MakeRoom(std::vector<T>& list, size_t needed) {
  // A list with items and room for 100 that needs 150 gets 200; an empty one gets exactly 150.
  if (list.capacity() < needed) list.reserve(std::max(needed, list.empty() ? 0 : 2 * list.capacity()));
}

/// Joins two per-vertex lists, either of which may be missing.
template <class T>
void Extend(std::vector<T>& list, size_t count, const std::vector<T>& more, size_t moreCount, T missing) {
  if (list.empty() && more.empty()) return;
  MakeRoom(list, count + moreCount);
  // `count` is the vertex count from before the join. Joining 3 coloured vertices to 4 uncoloured
  // ones first fills 4 entries with `missing`, so that the new colours land at indices 4 to 6.
  list.resize(count, missing);
  list.insert(list.end(), more.begin(), more.end());
  list.resize(count + moreCount, missing);
}

}  // namespace

std::vector<std::vector<int>> GroupByPosition(std::span<const Vector3> points) {
  // Points in one cell count as one position. A mesh 10 units across its diagonal gets cells of
  // 0.0001; the lower limit avoids dividing by zero when all points coincide.
  const float cell = std::max(Length(Bounds::Around(points).size) * 1e-5f, 1e-12f);
  std::map<std::array<int, 3>, size_t> groupOfCell;
  std::vector<std::vector<int>> groups;
  for (size_t i = 0; i < points.size(); ++i) {
    // Measured from the first point, so the cell numbers stay within about 100000 and fit an int
    // however far the mesh lies from the origin.
    const Vector3 at = (points[i] - points[0]) / cell;
    // The map stores the index that the group will have once it is appended, so a new cell must
    // get its group right away.
    const auto [entry, isNew] =
        groupOfCell.try_emplace({RoundToInt(at.x), RoundToInt(at.y), RoundToInt(at.z)}, groups.size());
    if (isNew) groups.emplace_back();
    groups[entry->second].push_back(static_cast<int>(i));
  }
  return groups;
}

Mesh::Mesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  setVertices(std::move(vertices));
  setTriangles(std::move(triangles));
}

void Mesh::Changed() {
  ballRadius_ = 0;
  makeCoarser_ = nullptr;
  rounds_ = {};
  coarser_ = {};
  // A copied mesh shares its forms and buffers with its source; letting go of them here leaves the
  // source's hold on them alone.
  buffers_.reset();
}

// The triangles and the other per-vertex lists stay as they are, so a new vertex count means
// setting those again.
void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::setTangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); }

void Mesh::setColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::setUv(std::vector<Vector2> uv, int set) {
  uv_.at(set) = std::move(uv);
  Changed();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const std::vector<int>& submesh : submeshes_) all.insert(all.end(), submesh.begin(), submesh.end());
  return all;
}

void Mesh::setTriangles(std::vector<int> triangles) {
  setSubmeshCount(1);
  setTriangles(std::move(triangles), 0);
}

void Mesh::setTriangles(std::vector<int> triangles, int submesh) {
  // Only ever grows the list: with 2 submeshes, writing number 4 makes 5 and leaves 2 and 3 empty.
  setSubmeshCount(std::max(submeshCount(), submesh + 1));
  submeshes_.at(submesh) = std::move(triangles);
}

void Mesh::setSubmeshCount(int count) {
  submeshes_.resize(std::max(count, 1));
  Changed();
}

void Mesh::Clear() {
  // Moving a fresh mesh in resets each field without naming it; the name would go too, so it is
  // copied over first.
  Mesh empty;
  empty.setName(name());
  *this = std::move(empty);
}

void Mesh::RecalculateBounds() { bounds_ = Bounds::Around(vertices_); }

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), kZero);
  ForEachTriangle(triangles(), vertices_.size(), [&](int a, int b, int c) {
    // Left at its full length, which is twice the triangle's area, so larger faces weigh more.
    // Legs of 2 and 3 at a right angle count six times as much as legs of 1 and 1.
    const Vector3 face = Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    for (int corner : {a, b, c}) normals[corner] += face;
  });
  for (Vector3& normal : normals) normal = Direction(normal);
  setNormals(std::move(normals));
}

void Mesh::RecalculateNormals(float smoothingAngle) {
  std::vector<std::vector<Vector3>> facesOf(vertices_.size());
  ForEachTriangle(triangles(), vertices_.size(), [&](int a, int b, int c) {
    // Here each face has length 1, so its area does not matter and the dot product below is the
    // cosine of the angle between two faces.
    const Vector3 face = Direction(Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]));
    for (int corner : {a, b, c}) facesOf[corner].push_back(face);
  });
  const float least = std::cos(smoothingAngle * kDegreesToRadians);
  std::vector<Vector3> normals(vertices_.size(), kZero);
  for (const std::vector<int>& group : GroupByPosition(vertices_)) {
    for (int vertex : group) {
      Vector3 sum = kZero;
      for (int other : group) {
        for (Vector3 face : facesOf[other]) {
          const auto blends = [&](Vector3 own) { return Dot(own, face) >= least; };
          // A vertex takes its own faces unconditionally, and those of others at its position when
          // they are close enough to one of its own. At a cube's split corner, 60 degrees asks for
          // a dot of 0.5, and the faces' 0 keeps the edges hard; 100 degrees asks for about -0.17
          // and blends them.
          if (other == vertex || std::ranges::any_of(facesOf[vertex], blends)) sum += face;
        }
      }
      normals[vertex] = Direction(sum);
    }
  }
  setNormals(std::move(normals));
}

void Mesh::RecalculateTangents() {
  const size_t count = vertices_.size();
  if (normals_.size() != count) RecalculateNormals();
  std::vector<Vector3> alongU(count, kZero), alongV(count, kZero);
  ForEachTriangle(triangles(), std::min(count, uv().size()), [&](int a, int b, int c) {
    const Vector3 ab = vertices_[b] - vertices_[a], ac = vertices_[c] - vertices_[a];
    const Vector2 uvAb = uv()[b] - uv()[a], uvAc = uv()[c] - uv()[a];
    // The sign of the triangle's area in the texture. Without it, triangles with mirrored uv would
    // pull the sums the opposite way.
    const float side = Sign(Cross(uvAb, uvAc));
    for (int corner : {a, b, c}) {
      alongU[corner] += (ab * uvAc.y - ac * uvAb.y) * side;
      alongV[corner] += (ac * uvAb.x - ab * uvAc.x) * side;
    }
  });
  tangents_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Vector3 tangent = Direction(ProjectOnPlane(alongU[i], normals_[i]));
    // w tells whether the texture's v axis runs along Cross(normal, tangent) or against it.
    tangents_[i] = {tangent == kZero ? kRight : tangent, Sign(Dot(Cross(normals_[i], tangent), alongV[i]))};
  }
}

void Mesh::Append(const Mesh& other, const Matrix4& placement, int firstSubmesh) {
  // The loops below read `other` while growing this mesh's lists, so appending a mesh to itself
  // needs a copy.
  if (&other == this) return Append(Mesh(other), placement, firstSubmesh);
  const size_t count = vertices_.size(), added = other.vertices_.size();
  // The inverse transpose keeps normals upright under uneven scale. Stretched by 2 along x, the
  // normal (1, 1, 0) turns to (0.5, 1, 0), still square to the surface direction (1, -1, 0), now
  // (2, -1, 0).
  const glm::mat3 forNormals = glm::transpose(glm::mat3(Inverse(placement)));
  const bool mirrors = glm::determinant(glm::mat3(placement)) < 0;
  MakeRoom(vertices_, count + added);
  for (const Vector3& vertex : other.vertices_) vertices_.push_back(TransformPoint(placement, vertex));
  Extend(normals_, count, other.normals_, added, kBack);
  for (size_t i = count; i < normals_.size(); ++i) normals_[i] = Direction(forNormals * normals_[i]);
  Extend(tangents_, count, other.tangents_, added, Vector4(kRight, 1));
  for (size_t i = count; i < tangents_.size(); ++i) {
    // A mirror turns the texture's v axis against the normal and tangent, so the handedness turns too.
    tangents_[i] = {Direction(TransformVector(placement, Vector3(tangents_[i]))), tangents_[i].w * (mirrors ? -1 : 1)};
  }
  Extend(colors_, count, other.colors_, added, kWhite);
  for (int set = 0; set < kUvSets; ++set) Extend(uv_[set], count, other.uv_[set], added, kZero2);

  // Also forgets the cached forms and buffers, even when the count stays the same.
  setSubmeshCount(std::max(submeshCount(), firstSubmesh + other.submeshCount()));
  for (int submesh = 0; submesh < other.submeshCount(); ++submesh) {
    std::vector<int>& into = submeshes_.at(firstSubmesh + submesh);
    MakeRoom(into, into.size() + other.submeshes_[submesh].size());
    ForEachTriangle(other.submeshes_[submesh], added, [&](int a, int b, int c) {
      // A mirror reverses the order of the corners, so two are swapped to keep the triangle facing
      // outwards.
      for (int corner : {a, mirrors ? c : b, mirrors ? b : c})
        submeshes_.at(firstSubmesh + submesh).push_back(count + corner);
    });
  }
  RecalculateBounds();
}

const Mesh& Mesh::FormFor(float pixels, float detail, float pixelsPerUnit) const {
  if (!makeCoarser_) return *this;
  // The finest form allowed: the facets of a coarser one do not show at this size and quality.
  const auto allowed =
      std::ranges::find_if(kAllowed, [&](const Allowed& step) { return pixels * detail <= step.upToPixels; });
  const size_t finest = allowed == std::end(kAllowed) ? std::size(kSteps) : allowed->finest;
  if (pixelsPerUnit <= 0)
    pixelsPerUnit =
        pixels / std::max(std::max({bounds_.extents().x, bounds_.extents().y, bounds_.extents().z}), 1e-12f);
  // A circle of r pixels drawn with n sides strays from the true round by r (1 - cos(pi / n)) at the middle of a side.
  const auto keepsRound = [&](float share) {
    // With no rounds known nothing vouches for a coarse form, so the search runs on to the finest
    // allowed.
    return !rounds_.empty() && std::ranges::all_of(rounds_, [&](const Round& round) {
      const int sides = MeshShapes::StepsAt(round.sides, share);
      // A round of 48 sides at 40 pixels strays 0.77 with 16 sides (share 0.34) but 0.41 with 22
      // (share 0.45), so step 1 is drawn.
      return round.radius * pixelsPerUnit * (1 - std::cos(kPi / static_cast<float>(sides))) <= 0.5f;
    });
  };
  size_t chosen = 0;
  while (chosen < finest && !keepsRound(kSteps[chosen])) ++chosen;
  if (chosen == std::size(kSteps)) return *this;
  if (!coarser_[chosen]) coarser_[chosen] = std::make_shared<Mesh>(makeCoarser_(kSteps[chosen]));
  return *coarser_[chosen];
}

void Mesh::setCoarserForms(std::function<Mesh(float)> make, std::vector<Round> rounds) {
  makeCoarser_ = std::move(make);
  rounds_ = std::move(rounds);
  // Forms made by the previous function must not be handed out for the new one. The ball radius
  // stays, which lets Become set it first.
  coarser_ = {};
}

const gl::MeshBuffers& Mesh::buffers() const {
  if (!buffers_ || !buffers_->alive()) buffers_ = std::make_shared<gl::MeshBuffers>(*this);
  return *buffers_;
}

}  // namespace platform
