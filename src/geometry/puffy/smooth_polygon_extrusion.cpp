#include "geometry/puffy/smooth_polygon_extrusion.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

#include "platform/polygon/polygon_tools.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

/// Points closer than this to the next are repeats.
constexpr float kNearSquared = 0.0001f;
/// Outlines are cleaned on a whole-number grid this fine.
constexpr double kClipScale = 100000.0;

void DropRepeats(std::vector<Vector2>& points) {
  for (size_t i = 0; i + 1 < points.size();) {
    if (SquaredLength(points[i] - points[i + 1]) < kNearSquared) {
      points.erase(points.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  if (points.size() > 1 && SquaredLength(points.front() - points.back()) < kNearSquared) points.pop_back();
}

std::vector<Vector2> Subdivide(const std::vector<Vector2>& points, float length) {
  std::vector<Vector2> divided;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 &from = points[i], &to = points[(i + 1) % points.size()];
    divided.push_back(from);
    // Held to the points that an outline may have, which also keeps the count within an int.
    const double share = std::min<double>(Distance(from, to) / length, GeometryLimits::kMost);
    const int pieces = std::isfinite(share) ? static_cast<int>(std::nearbyint(share)) : 0;
    for (int k = 1; k < pieces; ++k) divided.push_back(from + (to - from) * (static_cast<float>(k) / pieces));
  }
  return divided;
}

/// The area that an outline encloses, whichever way it runs.
double AreaOf(const std::vector<Vector2>& outline) {
  double twice = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2.0;
}

/// The length of a closed ring, its last point joined to its first.
double PerimeterOf(const std::vector<Vector2>& ring) {
  double length = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) length += Distance(ring[i], ring[(i + 1) % ring.size()]);
  return length;
}

/// The length of an outline and of its holes together.
double RingsLength(const std::vector<Vector2>& outline, const std::vector<std::vector<Vector2>>& holes) {
  double length = PerimeterOf(outline);
  for (const std::vector<Vector2>& hole : holes) length += PerimeterOf(hole);
  return length;
}

/// The largest simple loop of the outline, by the non-zero rule.
void KeepLargestLoop(std::vector<Vector2>& outline) {
  Polygons::IntPath grid;
  for (const Vector2& point : outline) {
    grid.push_back({static_cast<int64_t>(point.x * kClipScale), static_cast<int64_t>(point.y * kClipScale)});
  }
  double largest = 0.0;
  for (const Polygons::IntPath& loop : Polygons::SimplifyNonZero(grid)) {
    std::vector<Vector2> points;
    for (const auto& [x, y] : loop) points.emplace_back(x / kClipScale, y / kClipScale);
    // Compared at the grid's own scale: cut to whole units, small loops would all count as empty.
    const double area = std::abs(Polygons::SignedArea(loop));
    if (area > largest) {
      largest = area;
      outline = std::move(points);
    }
  }
}

}  // namespace

REGISTER_TYPE(SmoothPolygonExtrusion);
[[maybe_unused]] static const bool kCheckedSmoothPolygonExtrusion =
    platform::CheckWritten<SmoothPolygonExtrusion>([](const SmoothPolygonExtrusion& extrusion) {
      GeometryLimits::CheckNumbersOf(extrusion);
      if (extrusion.maximumArea > 0.0f) {
        GeometryLimits::CheckCount(AreaOf(extrusion._Contour), extrusion.maximumArea, "maximumArea",
                                   GeometryLimits::kMostTriangles);
      }
      if (extrusion.subdividePath <= 0.0f) return;
      GeometryLimits::CheckCount(RingsLength(extrusion._Contour, extrusion._Holes), extrusion.subdividePath,
                                 "subdividePath");
    });

void SmoothPolygonExtrusion::Describe(Type<SmoothPolygonExtrusion>& type) {
  type.Field("material", &SmoothPolygonExtrusion::material)
      .Field("useClipper", &SmoothPolygonExtrusion::useClipper)
      .Field("simplifyPath", &SmoothPolygonExtrusion::simplifyPath)
      .Field("subdividePath", &SmoothPolygonExtrusion::subdividePath)
      .Field("parentForMesh", &SmoothPolygonExtrusion::parentForMesh)
      .Field("minimumAngle", &SmoothPolygonExtrusion::minimumAngle)
      .Field("maximumArea", &SmoothPolygonExtrusion::maximumArea)
      .Field("inflate", &SmoothPolygonExtrusion::inflate)
      .Field("maxSDF", &SmoothPolygonExtrusion::maxSDF)
      .Field("_UVScale", &SmoothPolygonExtrusion::_UVScale)
      .Field("_animationCurve", &SmoothPolygonExtrusion::_animationCurve)
      .Field("_Contour", &SmoothPolygonExtrusion::_Contour)
      .Field("_Holes", &SmoothPolygonExtrusion::_Holes)
      .Field("generateOnEnable", &SmoothPolygonExtrusion::generateOnEnable);
  type.Operation("Generate", &SmoothPolygonExtrusion::Generate);
}

void SmoothPolygonExtrusion::WhenEnabled() {
  if (generateOnEnable) Generate();
}

SmoothPolygonExtrusion::Settings SmoothPolygonExtrusion::OwnSettings() const {
  return {parentForMesh.get(),
          simplifyPath,
          subdividePath,
          minimumAngle,
          maximumArea,
          inflate,
          maxSDF,
          material,
          useClipper,
          _UVScale,
          _animationCurve ? &*_animationCurve : nullptr};
}

void SmoothPolygonExtrusion::Generate() {
  std::vector<Vector2> contour;
  std::vector<std::vector<Vector2>> holes;
  Settings settings = OwnSettings();
  if (!settings.parentForMesh) settings.parentForMesh = transform();
  GenerateMesh(_Contour, _Holes, contour, holes, settings);
}

Ref<MeshRenderer> SmoothPolygonExtrusion::GenerateMesh(std::vector<Vector2> contourPoints,
                                                       std::vector<std::vector<Vector2>> holesPoints,
                                                       std::vector<Vector2>& outContour,
                                                       std::vector<std::vector<Vector2>>& outHoles) {
  return GenerateMesh(std::move(contourPoints), std::move(holesPoints), outContour, outHoles, OwnSettings());
}

Ref<MeshRenderer> SmoothPolygonExtrusion::GenerateMesh(const std::vector<Vector3>& contourPoints,
                                                       const std::vector<std::vector<Vector3>>& holesPoints,
                                                       std::vector<Vector2>& outContour,
                                                       std::vector<std::vector<Vector2>>& outHoles, Settings settings) {
  std::vector<Vector2> contour;
  for (const Vector3& point : contourPoints) contour.push_back(ToVector2(point));
  std::vector<std::vector<Vector2>> holes;
  for (const auto& hole : holesPoints) {
    holes.emplace_back();
    for (const Vector3& point : hole) holes.back().push_back(ToVector2(point));
  }
  settings.simplifyPath = 0.0f;
  return GenerateMesh(std::move(contour), std::move(holes), outContour, outHoles, settings);
}

Ref<MeshRenderer> SmoothPolygonExtrusion::GenerateMesh(std::vector<Vector2> contourPoints,
                                                       std::vector<std::vector<Vector2>> holesPoints,
                                                       std::vector<Vector2>& outContour,
                                                       std::vector<std::vector<Vector2>>& outHoles,
                                                       const Settings& settings) {
  // Outlines that cleaning would leave with too few points are used as they came.
  const std::vector<Vector2> givenContour = contourPoints;
  const std::vector<std::vector<Vector2>> givenHoles = holesPoints;
  outContour = givenContour;

  std::vector<Vector2> outline = settings.useClipper ? Polygons::OuterContour(contourPoints) : contourPoints;
  std::vector<std::vector<Vector2>>& holes = holesPoints;
  if (settings.simplifyPath > 0.0f) {
    outline = Polygons::SimplifyLine(outline, settings.simplifyPath);
    for (auto& hole : holes) hole = Polygons::SimplifyLine(hole, settings.simplifyPath);
  }
  DropRepeats(outline);
  if (outline.size() < 3) outline = givenContour;
  for (size_t i = 0; i < holes.size(); ++i) {
    DropRepeats(holes[i]);
    if (holes[i].size() < 3) holes[i] = givenHoles[i];
  }
  // An empty hole would flatten the whole cushion, its distance being 0 everywhere, and one of a single point is no
  // more of a hole. Two points make a slit: it cuts nothing from the mesh, but the cushion sinks along it.
  std::erase_if(holes, [](const std::vector<Vector2>& hole) { return hole.size() < 2; });
  if (settings.useClipper) KeepLargestLoop(outline);
  if (settings.subdividePath > 0.0f) {
    // Each edge is held to the points an outline may have, and so is the whole: one that the outline's curve laid
    // out coarsely may still be long.
    const double perimeter = RingsLength(outline, holes);
    if (!(perimeter / settings.subdividePath <= GeometryLimits::kMost)) {
      Log::Error(
          "{}: subdividePath {} would cut the outline and its holes, {:.0f} long, into more than the {} points "
          "an outline may have; make it larger.",
          settings.parentForMesh ? settings.parentForMesh->object()->path() : std::string("a cushion"),
          settings.subdividePath, perimeter, GeometryLimits::kMost);
      return nullptr;
    }
    outline = Subdivide(outline, settings.subdividePath);
    for (auto& hole : holes) hole = Subdivide(hole, settings.subdividePath);
  }
  outContour = outline;
  outHoles = holes;

  PolygonInput polygon;
  OutlineMeshExtensions::Add(polygon, outline, false);
  for (const auto& hole : holes) OutlineMeshExtensions::Add(polygon, hole, true);
  // However fine a cushion is asked for, its area limit asks for no more triangles than a level can mesh and draw.
  // A limit of 0 or less is none at all, and stays so.
  const auto finest = static_cast<float>(AreaOf(outline) / GeometryLimits::kMostTriangles);
  const bool limited = settings.maximumArea > 0.0f && std::isfinite(finest);
  TriangleQuality quality{.minimumAngle = settings.minimumAngle,
                          .maximumArea = limited ? std::max(settings.maximumArea, finest) : settings.maximumArea};
  platform::Triangulation triangulation = platform::Triangulation::Triangulate(polygon, &quality);
  triangulation.Smooth(10);
  quality.test = &SmoothPolygonExtrusion::myTriTest;
  triangulation.Refine(quality);
  triangulation.Smooth(10);

  auto mesh = std::make_shared<Mesh>(
      OutlineMeshExtensions::GenerateInflatedMesh(std::move(triangulation), nullptr, settings.inflate, settings.maxSDF,
                                                  outline, holes, settings.animationCurve, 160.0f));
  mesh->setUv(GenerateUv(mesh->vertices(), settings.uvScale));

  const Ref<SceneObject> made = SceneObject::Create("SmoothPolygonExtrusion", settings.parentForMesh);
  made->transform()->setLocalPosition(kZero);
  made->transform()->setLocalRotation(kIdentity);
  made->transform()->setLocalScale(kOne);
  const Ref<MeshRenderer> renderer = made->AddComponent<MeshRenderer>();
  renderer->setSharedMesh(mesh);
  if (settings.material) renderer->setSharedMaterial(settings.material);
  return renderer;
}

std::vector<Vector2> SmoothPolygonExtrusion::GenerateUv(const std::vector<Vector3>& vertices, float uvScale) {
  std::vector<Vector2> uv;
  for (const Vector3& vertex : vertices) uv.emplace_back(vertex.x * uvScale, vertex.y * uvScale);
  return uv;
}

bool SmoothPolygonExtrusion::myTriTest(const CandidateTriangle& triangle) {
  if (triangle.area < 0.01f) return false;
  const auto sum = [](const std::array<int, 3>& labels) { return labels[0] + labels[1] + labels[2]; };
  if (sum(triangle.labels) <= 2) return false;
  int missing = 0;
  for (const auto& neighbour : triangle.neighbourLabels) {
    if (!neighbour) {
      ++missing;
    } else if (sum(*neighbour) > 2) {
      return true;
    }
  }
  return missing >= 2;
}

}  // namespace zeppit
