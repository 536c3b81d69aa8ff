// Building a curve from its nodes, and laying things along it.
#include "geometry/curves/bezier_curve.h"

#include <numeric>

#include "geometry/curves/bezier_node.h"
#include "geometry/curves/content_limits.h"
#include "geometry/curves/curve_sketch.h"
#include "geometry/curves/gizmos.h"
#include "platform/content/checks.h"
#include "platform/math/text.h"
#include "platform/render/effects/ribbons.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

/// Spacings up to this are dropped from a pattern.
constexpr float kFinestSpacing = 0.01f;

// Three open nodes give the segments 1-2 and 2-3; a closed curve adds 3-1, where the modulo wraps
// to the first node. A single open node gives none.
std::vector<Bezier> SegmentsBetween(const std::vector<BezierNodeInfoPtr>& nodes, bool closed) {
  std::vector<Bezier> segments;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (closed || i + 1 < nodes.size()) segments.emplace_back(nodes[i], nodes[(i + 1) % nodes.size()]);
  }
  return segments;
}

// Each segment also keeps its own length, which turning a distance into a parameter on that
// segment relies on.
float Measure(std::vector<Bezier>& segments) {
  float length = 0.0f;
  for (Bezier& segment : segments) {
    segment.SetCurveLength(BezierCurve::GetLengthSimpsons(segment));
    length += segment.curveLength;
  }
  return length;
}

}  // namespace

REGISTER_TYPE(BezierCurve);
// The initialiser runs for its effect at program start; nothing reads the value, hence the
// attribute.
[[maybe_unused]] static const bool kChecked = platform::CheckWritten<BezierCurve>(&BezierCurve::CheckContent);

// The three short forms all end in SetSketch, which replaces the nodes and `loop` together, so the
// last one applied wins.
void BezierCurve::Describe(Type<BezierCurve>& type) {
  type.Shorthand<CurveSketch>("path", [](BezierCurve& curve, const CurveSketch& path) { curve.SetSketch(path, false); })
      .Shorthand<CurveSketch>("outline",
                              [](BezierCurve& curve, const CurveSketch& ring) { curve.SetSketch(ring, true); })
      .Shorthand<Vector2>("circle",
                          [](BezierCurve& curve, Vector2 radii) { curve.SetSketch(CurveSketch::Ellipse(radii), true); })
      .Field("extractCurveAtStart", &BezierCurve::extractCurveAtStart)
      .Field("bezierNodes", &BezierCurve::bezierNodes)
      .Field("bezierNodesInfo", &BezierCurve::bezierNodesInfo)
      .Field("loop", &BezierCurve::loop)
      .Field("segmentsSizes", &BezierCurve::segmentsSizes)
      .Field("doStretch", &BezierCurve::doStretch)
      .Field("forceNormals", &BezierCurve::forceNormals)
      .Field("forceNormal", &BezierCurve::forceNormal)
      .Field("totalCurveLength", &BezierCurve::totalCurveLength)
      .Field("spawnPrefabList", &BezierCurve::spawnPrefabList)
      .Field("spawnPrefabsAtStart", &BezierCurve::spawnPrefabsAtStart)
      .Field("shiftPosition", &BezierCurve::shiftPosition)
      .Field("prefabScale", &BezierCurve::prefabScale)
      .Field("spawnParent", &BezierCurve::spawnParent)
      .Field("spawnedPrefabs", &BezierCurve::spawnedPrefabs)
      .Field("lineRenderer", &BezierCurve::lineRenderer)
      .Operation("Init", &BezierCurve::Init)
      .Operation("CurveExtraction", &BezierCurve::CurveExtraction)
      .Operation("SpawnPrefabs", &BezierCurve::SpawnPrefabs)
      .Operation("RemoveSpawnPrefabs", &BezierCurve::RemoveSpawnPrefabs);
}

// With neither flag set, nothing is built here, and the first query does it through Init.
Routine BezierCurve::BeforeFirstFrame() {
  if (extractCurveAtStart || spawnPrefabsAtStart) Init(false);
  if (spawnPrefabsAtStart) SpawnPrefabs();
  return {};
}

// An empty `bezierList` is the sign that the curve must be built. Forcing only samples again:
// while segments exist, changed nodes or a changed `segmentsSizes` are not picked up. The build
// has to come first, since it parses the spacings that the sampling takes.
void BezierCurve::Init(bool forceInit) {
  if (bezierList.empty()) bezierNodes = GetBezierNodes();
  if (forceInit || !curveExtracted || bezierPosList.empty()) {
    bezierPosList = CurveExtract(currentSegmentsSizes, doStretch, true);
  }
  // A section is laid out after its curves are sampled, and may move again: the answers follow it.
  if (cachedPlacement != transform()->revision()) UpdateTransformMatrix();
  if (lineRenderer) UpdateLineRenderer();
}

// Unlike Init, this samples even when samples exist. The new list must be in place before
// SpawnPrefabs, whose own Init call then finds it and keeps it.
void BezierCurve::CurveExtraction() {
  if (bezierList.empty()) bezierNodes = GetBezierNodes();
  bezierPosList = CurveExtract(currentSegmentsSizes, doStretch, true);
  if (spawnPrefabsAtStart) SpawnPrefabs();
}

// The order matters: the length is measured on the segments that the first call links, and the
// matrices are cached last, when no old entries are left in `bezierPosList` to be moved.
std::vector<Ref<BezierNode>> BezierCurve::GetBezierNodes() {
  LinkNodesIntoSegments();
  // The segments have copied their handles by now, so these rules show only at the next build.
  for (const BezierNodeInfoPtr& node : bezierNodesInfo) node->UpdateControlPoints();
  ParseSpacingPattern();
  totalCurveLength = GetCurveLength();
  // Normalised once for each build, so that a forced normal of any length other than zero serves
  // as a unit axis.
  if (forceNormals) forceNormal = Normalized(forceNormal);
  UpdateTransformMatrix();
  return {};
}

// Old links are cleared first, because only nodes that bound a segment get new ones. When a closed
// curve is opened, its last node would otherwise still lead to the first.
void BezierCurve::LinkNodesIntoSegments() {
  for (const BezierNodeInfoPtr& node : bezierNodesInfo) {
    node->prevBezierNodeInfo.reset();
    node->nextBezierNodeInfo.reset();
  }
  bezierList = SegmentsBetween(bezierNodesInfo, loop);
  for (const Bezier& segment : bezierList) {
    segment.startNode->nextBezierNodeInfo = segment.endNode;
    segment.endNode->prevBezierNodeInfo = segment.startNode;
  }
  // The new segments have no samples, which the queries must not mistake for a sampled curve.
  bezierPosList.clear();
}

// Blank entries are skipped without a report, so a trailing comma does no harm. "0.2, x, 0.5"
// reports the middle entry and gives 0.2 and 0.5.
std::vector<float> BezierCurve::SpacingEntries(const std::function<void(const std::string&)>& unreadable) const {
  std::vector<float> sizes;
  for (const std::string& entry : Split(segmentsSizes, ',')) {
    if (IsBlank(entry)) continue;
    const std::optional<float> size = ParseFloat(entry);
    if (!size) unreadable(entry);
    if (size) sizes.push_back(*size);
  }
  return sizes;
}

// The sum is the length of one round of the pattern: "0.2, 0.5" gives 0.7.
void BezierCurve::ParseSpacingPattern() {
  currentSegmentsSizes = UsablePattern(SpacingEntries([&](const std::string& entry) {
    Log::Error("{}: the spacing \"{}\" is not a number, and is left out.", object()->path(), entry);
  }));
  totalSegmentsLengths = std::accumulate(currentSegmentsSizes.begin(), currentSegmentsSizes.end(), 0.0f);
}

void BezierCurve::CheckContent() const {
  using namespace GeometryLimits;
  // The points first, since a handle that a sketch works out from them would only echo them.
  for (size_t i = 0; i < bezierNodesInfo.size(); ++i) {
    // Every node is checked for null in this first loop, which lets the second one dereference
    // them freely. Messages count nodes from 1.
    if (!bezierNodesInfo[i]) throw std::invalid_argument(fmt::format("node {} of the curve is empty", i + 1));
    CheckPoint(bezierNodesInfo[i]->localPosition, fmt::format("node {} of the curve", i + 1));
  }
  for (size_t i = 0; i < bezierNodesInfo.size(); ++i) {
    const BezierNodeInfo& node = *bezierNodesInfo[i];
    CheckPoint(node.startControlPointLocalPos, fmt::format("the handle out of node {}", i + 1));
    CheckPoint(node.endControlPointLocalPos, fmt::format("the handle into node {}", i + 1));
    CheckPoint(node.newRotation, fmt::format("the rotation of node {}", i + 1));
    CheckPoint(node.scaleNode, fmt::format("the scale of node {}", i + 1));
    CheckNumber(node.roll, fmt::format("the roll of node {}", i + 1));
    CheckNumber(node.autoSmoothCurvature, fmt::format("the handle share of node {}", i + 1), 100.0f);
  }
  // After the nodes, whose length a built curve shows in `totalCurveLength`.
  CheckNumbersOf(*this);
  // Unreadable entries pass in silence here, since ParseSpacingPattern logs them when the curve is
  // built. The numbers are checked before the filter, which would drop a NaN unseen.
  const std::vector<float> sizes = SpacingEntries([](const std::string&) {});
  for (float size : sizes) CheckNumber(size, "a spacing of segmentsSizes");
  const std::vector<float> pattern = UsablePattern(sizes);
  // The control polygon is never shorter than the curve; stretching shortens a step by a third at most.
  double polygon = 0.0;
  // The segments are built in a local list, so the check leaves the curve itself unbuilt and
  // unchanged.
  for (const Bezier& segment : SegmentsBetween(bezierNodesInfo, loop)) {
    polygon += Length(segment.p1 - segment.p0) + Length(segment.p2 - segment.p1) + Length(segment.p3 - segment.p2);
  }
  // This is the worst case, as if every step were the smallest. A polygon of 12 with "0.2, 0.5"
  // and stretching has a finest step of about 0.133, hence some 90 steps. The pattern is never
  // empty, so there is a minimum to read.
  const float finest = *std::ranges::min_element(pattern) * (doStretch ? 2.0f / 3.0f : 1.0f);
  CheckCount(polygon, finest, "sampling the curve");
}

// The negated test also removes NaN, which a plain `<=` would let through. "0.005, 0.2" leaves
// only 0.2, and "0" leaves nothing, so the pattern becomes a single 1.
std::vector<float> BezierCurve::UsablePattern(std::vector<float> sizes) {
  std::erase_if(sizes, [](float size) { return !(size > kFinestSpacing); });
  if (sizes.empty()) sizes = {1.0f};
  return sizes;
}

// The matrices are read afresh on each call, but the samples are moved only when the revision
// differs from the cached one. Before the first call nothing is cached, which counts as different.
void BezierCurve::UpdateTransformMatrix() {
  const uint32_t placement = transform()->revision();
  worldToLocalMatrix = transform()->worldToLocal();
  localToWorldMatrix = transform()->localToWorld();
  if (std::exchange(cachedPlacement, placement) != placement) PlaceSamples();
}

void BezierCurve::PlaceSamples() {
  if (samples) {
    for (BezierPos& sample : *samples) {
      sample.localToWorldMatrix = localToWorldMatrix;
      sample.worldToLocalMatrix = worldToLocalMatrix;
    }
  }
  // The whole-curve list may belong to an earlier pass than the segments do.
  for (const BezierPosPtr& sample : bezierPosList) {
    sample->localToWorldMatrix = localToWorldMatrix;
    sample->worldToLocalMatrix = worldToLocalMatrix;
    sample->ComputeGlobalPosition();
  }
}

float BezierCurve::GetCurveLength() { return Measure(bezierList); }

// Emptying `bezierList` is what makes the next Init build from the new nodes. The length is
// therefore measured on a local list; storing that one would make Init skip the rest of the build.
void BezierCurve::SetSketch(const CurveSketch& sketch, bool closed) {
  loop = closed;
  bezierNodesInfo = sketch.Bake(closed);
  bezierList.clear();
  bezierPosList.clear();
  // Known from the start, for those who read it before the first query.
  std::vector<Bezier> segments = SegmentsBetween(bezierNodesInfo, closed);
  totalCurveLength = Measure(segments);
}

// This changes the nodes only. Segments already built hold copies of the points and keep their
// shape until they are built again.
void BezierCurve::ForcePositionsIn2D() {
  for (const BezierNodeInfoPtr& node : bezierNodesInfo) node->ForcePositionsIn2D();
  for (BezierNode* node : bezierNodes) {
    if (node) node->UpdateControlPoints(nullptr);
  }
}

// The member is emptied before anything is destroyed, so it never lists an object that is on its
// way out.
void BezierCurve::DestroyBezierNodes() {
  for (BezierNode* node : std::exchange(bezierNodes, {})) {
    if (node) Destroy(node->object());
  }
}

// Earlier copies go first, even when the template list is now empty. The first copy is centred
// half its size from the start, and each later one is a whole size plus `shiftPosition.z` further
// on. One template of size 2 without a shift on a curve of length 10 is laid at 1, 3, 5, 7 and 9;
// the next would be at 11, past the end.
void BezierCurve::SpawnPrefabs() {
  RemoveSpawnPrefabs();
  if (!IsPrefabListOK()) return;
  Init(false);
  if (bezierPosList.empty()) return;
  Transform* parent = spawnParent ? spawnParent.get() : transform();
  MeasurePrefabs(*parent);
  float lengthOfRound = 0.0f;
  for (const float size : prefabSizeList) lengthOfRound += size + shiftPosition.z;

  float distance = 0.0f;
  for (size_t laid = 0; distance < totalCurveLength && laid < GeometryLimits::kMostObjects; ++laid) {
    const size_t index = laid % spawnPrefabList.size();
    // A negative shift can cancel the sizes, or a round can be too small to change the float. With
    // size 1 and a shift of -1 the round is 0, so one copy is laid at 0.5 and the loop ends
    // instead of piling up copies there until the object limit.
    const bool roundLeadsNowhere = laid > 0 && index == 0 && !(distance + lengthOfRound > distance);
    distance += laid == 0 ? prefabSizeList[index] / 2.0f : prefabSizeList[index] + shiftPosition.z;
    if (distance > totalCurveLength || roundLeadsNowhere) return;
    LayPrefab(*spawnPrefabList[index], distance, parent);
  }
}

// One entry is added for each template, so that both lists share their indices; no template may be
// null. A renderer 2 deep, at `prefabScale` 0.5 under a parent scaled by 3, counts as 3, and a
// template without a renderer counts as 1.
void BezierCurve::MeasurePrefabs(const Transform& parent) {
  prefabSizeList.clear();
  for (const Ref<SceneObject>& prefab : spawnPrefabList) {
    const Ref<Renderer> renderer = prefab->GetInChildren<Renderer>(Inactive::Include);
    prefabSizeList.push_back(renderer ? renderer->bounds().size.z * prefabScale * parent.worldScale().z : 1.0f);
  }
}

// SpawnPrefabs has made sure that samples exist, since the query gives null without them. The
// shift is turned into the sample's frame, so it follows the curve. The pose is set in world space
// after parenting, but the scale is local, so the parent's scale applies to it, as MeasurePrefabs
// reckons.
void BezierCurve::LayPrefab(const SceneObject& prefab, float distance, Transform* parent) {
  const BezierPosPtr sample = GetBezierPointFastLerpAt(distance, false);
  sample->ComputeGlobalPosition();
  spawnedPrefab = Instantiate(&prefab, parent);
  const Vector3 position = sample->globalPosition + Rotate(sample->globalRotation, shiftPosition);
  spawnedPrefab->transform()->SetPositionAndRotation(position, sample->globalRotation);
  spawnedPrefab->transform()->setLocalScale(kOne * prefabScale);
  spawnedPrefabs.push_back(spawnedPrefab);
}

// As with the nodes, the list is emptied before its objects are destroyed.
void BezierCurve::RemoveSpawnPrefabs() {
  for (SceneObject* copy : std::exchange(spawnedPrefabs, {})) Destroy(copy);
}

void BezierCurve::LateInFrame() {
  if (Gizmos::shown()) DrawGizmos();
}

// Points go through the object's present transform, not the cached matrices, so the drawing
// follows an object that has moved since the last query.
void BezierCurve::DrawGizmos() const {
  constexpr Color kCurve = ColorFromBytes(0x3F, 0xB4, 0xFF), kNormal = ColorFromBytes(0xFF, 0xC5, 0x3D);
  constexpr Color kHandle = ColorFromBytes(0xA0, 0x6B, 0xFF);
  constexpr float kNormalLength = 0.25f, kDash = 0.05f, kNodeRadius = 0.08f;
  const Transform& at = *transform();
  std::vector<Vector3> line;
  for (const BezierPosPtr& sample : bezierPosList) {
    const Vector3 point = at.TransformPoint(sample->position);
    line.push_back(point);
    Gizmos::DrawLine(point, point + at.TransformDirection(sample->normal) * kNormalLength, kNormal);
  }
  Gizmos::DrawPolyline(line, kCurve, loop);
  for (const BezierNodeInfoPtr& node : bezierNodesInfo) {
    if (!node) continue;
    const Vector3 position = at.TransformPoint(node->localPosition);
    Gizmos::DrawWireSphere(position, kNodeRadius, kHandle);
    for (const Vector3& handle : {node->startControlPointLocalPos, node->endControlPointLocalPos}) {
      Gizmos::DrawDashed(position, at.TransformPoint(handle), kDash, kHandle);
    }
  }
}

// The positions are local to the curve, which is why `worldSpace` is switched off. With fewer than
// two of them the renderer is disabled and keeps its former points.
void BezierCurve::UpdateLineRenderer() {
  lineRendererPoints.clear();
  for (const BezierPosPtr& sample : bezierPosList) lineRendererPoints.push_back(sample->position);
  if (!lineRenderer) return;
  lineRenderer->loop = loop;
  lineRenderer->worldSpace = false;
  lineRenderer->setEnabled(lineRendererPoints.size() >= 2);
  if (!lineRenderer->enabled()) return;
  lineRenderer->object()->SetActive(true);
  lineRenderer->points = lineRendererPoints;
}

}  // namespace zeppit
