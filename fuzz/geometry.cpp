// The curve and mesh builders, fed a template as content writes one: curves, splines and the meshes along them, puffy
// and extruded outlines with holes, bent meshes and spawn points. A content error is a fair answer; a fault, a hang,
// an uncaught exception or a sanitizer's report is not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/extrusion/polygon_extrusion.h"
#include "geometry/puffy/smooth_polygon_extrusion.h"
#include "geometry/spawn/bezier_point_spawner.h"
#include "geometry/spawn/poisson_disc_spawner.h"
#include "geometry/splines/mesh_along_spline.h"
#include "geometry/splines/prefab_along_spline.h"
#include "geometry/splines/spline.h"
#include "platform/scene/loop.h"

namespace {

using namespace zeppit;

/// Asks every builder in the tree for what a level asks of it, at the ends and in the middle.
void Build(SceneObject& root) {
  for (const Ref<BezierCurve>& curve : root.GetAllInChildren<BezierCurve>(Inactive::Include)) {
    curve->Init(true);
    // The shares go past both ends and include a value that is not a number. On a curve of length
    // 10 they ask for distances from -5 to 20.
    for (const float share : {-0.5f, 0.0f, 0.5f, 1.0f, 2.0f, NAN}) {
      curve->GetBezierPointFastLerpAt(share * curve->totalCurveLength, true);
    }
    curve->SpawnPrefabs();
  }
  for (const Ref<spline::Spline>& path : root.GetAllInChildren<spline::Spline>(Inactive::Include)) {
    // A spline without curves has nothing to sample, so it is passed over.
    if (path->GetCurves().empty()) continue;
    // The parameter counts nodes, from 0 to one less than their number: four nodes are sampled at
    // 0, 1.5 and 3. The next loop covers the same path by distance.
    const float last = static_cast<float>(path->nodes.size() - 1);
    for (const float t : {0.0f, last / 2.0f, last}) path->GetSample(t);
    for (const float d : {0.0f, path->Length / 2.0f, path->Length}) path->GetSampleAtDistance(d);
  }
  for (const Ref<spline::MeshAlongSplineV2>& filler :
       root.GetAllInChildren<spline::MeshAlongSplineV2>(Inactive::Include))
    filler->FastInit(true);
  for (const Ref<spline::PrefabAlongSpline>& sower :
       root.GetAllInChildren<spline::PrefabAlongSpline>(Inactive::Include))
    sower->Sow();
  for (const Ref<SmoothPolygonExtrusion>& cushion : root.GetAllInChildren<SmoothPolygonExtrusion>(Inactive::Include))
    cushion->Generate();
  for (const Ref<PolygonExtrusion>& solid : root.GetAllInChildren<PolygonExtrusion>(Inactive::Include))
    solid->CreateMesh();
  for (const Ref<BezierMeshBender>& bender : root.GetAllInChildren<BezierMeshBender>(Inactive::Include))
    bender->CreateMesh();
  for (const Ref<BezierPointSpawner>& spawner : root.GetAllInChildren<BezierPointSpawner>(Inactive::Include)) {
    // A spawner with no path of its own set uses the curve on its own object.
    BezierCurve* outline = spawner->bezierPath ? spawner->bezierPath.get() : spawner->GetComponent<BezierCurve>().get();
    spawner->pointList = spawner->GetPositionsInsidePolygon(outline, spawner->radiusBetweenPoints, nullptr);
    spawner->SpawnPrefabsWithoutSaving();
  }
  for (const Ref<PoissonDiscSpawner>& spawner : root.GetAllInChildren<PoissonDiscSpawner>(Inactive::Include))
    spawner->GetPositionsInsidePolygon();
}

}  // namespace

// Runs once, before the first input. The content folders opened here serve every later input, and
// the listener ignores its messages because the verdict rests on the count of faults.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Content::Open(
      {std::string(ZEPPIT_SOURCE_DIR) + "/content", std::string(ZEPPIT_SOURCE_DIR) + "/tests/content/geometry"});
  platform::Log::Listen([](platform::Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int count = 0;
  // One process handles many inputs, so each gets a path of its own and never shares a template
  // with an earlier one. The first is added as `templates/fuzzed/1.yaml` and loaded as `fuzzed/1`.
  const std::string path = fmt::format("fuzzed/{}", ++count);
  platform::Content::AddFile("templates/" + path + ".yaml", std::string(reinterpret_cast<const char*>(data), size));
  // The count carries over from input to input, so only a change from this value tells of the
  // present one.
  const int faults = platform::Log::faults();
  platform::Ref<platform::SceneObject> made;
  try {
    made = platform::Instantiate(platform::LoadResource<platform::SceneObject>(path));
  } catch (const platform::ContentError&) {
    // A refused template ends here, before any frame is run.
    return 0;
  }
  // One frame runs before the builders are called, one after, and one once the tree is destroyed,
  // so each stage is also met by the loop.
  platform::Loop::RunFrame(1.0 / 60.0);
  if (made) Build(*made);
  platform::Loop::RunFrame(1.0 / 60.0);
  // Destroyed at once, so that trees do not pile up over the run and slow or disturb later inputs.
  if (made) platform::DestroyNow(made.get());
  platform::Loop::RunFrame(1.0 / 60.0);
  // A logged fault does not stop the process by itself; aborting makes the fuzzer record the input
  // as a failure.
  if (platform::Log::faults() != faults) std::abort();
  return 0;
}
