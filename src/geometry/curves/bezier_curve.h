#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/curves/bezier.h"
#include "platform/runtime.h"

namespace platform {
class LineRenderer;
}

namespace zeppit {

class BezierNode;
struct CurveSketch;
namespace spline {
class Spline;
}

enum class BEZIER_POINT_TYPE {
  POSITION,
  GLOBAL_POSITION,
  TANGENT,
  GLOBAL_TANGENT,
  NORMAL,
  GLOBAL_NORMAL,
  PERPENDICULAR,
  GLOBAL_PERPENDICULAR,
  ROTATION,
  GLOBAL_ROTATION
};

/// A chain of cubic segments, sampled once at a spacing pattern and then queried often. It lives in its object's local
/// space and reaches the world through cached matrices, which every query but the mesh bender's brings up to date
/// once the object has moved.
///
/// Content may list `bezierNodesInfo` in full, but one of three short forms is usually enough. They bake the handles:
///
///     - BezierCurve: {path: [[0, 0], [0, 12]]}                              # open, straight from point to point
///     - BezierCurve: {outline: [[-2, 0], [2, 0], [0, 3]], segmentsSizes: "0.25"}   # the same, closed
///     - BezierCurve: {circle: 1.5}                                          # or [1.5, 1] for an ellipse
///     - BezierCurve: {outline: {points: [[-2, 0], [2, 0], [0, 3]], round: 0.4}}    # corners rounded from 0.4 away
///     - BezierCurve: {path: {points: [[0, 0], [2, 3], [0, 6]], smooth: true}}      # flows through its points
///     - BezierCurve:
///         path:
///           - [0, 0, 0]
///           - {at: [0, 4], smooth: true, roll: 30, scale: 2}     # `smooth` and `round` for one point
///           - {at: [3, 6], in: [-1, 0], out: [1, 0]}             # handles of your own, as offsets from the point
///           - {at: [6, 6], rotation: [0, 90, 0]}                 # a forced frame
///
/// A sharp corner is a hard edge, so a sample lies exactly on it; `hardEdge` on a point overrules that.
class BezierCurve : public Component {
 public:
  static void Describe(Type<BezierCurve>& type);

  /// Builds the segments if there are none, and samples them if forced or not yet done. The queries call it.
  void Init(bool forceInit = false);
  /// Builds the segments, the spacing pattern and the length from the node records. Gives an empty list: a built
  /// curve has no node objects.
  std::vector<Ref<BezierNode>> GetBezierNodes();
  /// One sampling pass. The queries follow it, but `bezierPosList` stays as it was. Empty with fewer than two nodes.
  std::vector<BezierPosPtr> CurveExtract(std::vector<float> _segmentsSizes, bool _stretch, bool computeGlobalPositions);
  /// Samples anew into `bezierPosList`, and lays the templates if `spawnPrefabsAtStart` is set.
  void CurveExtraction();
  /// Caches the object's matrices and, when it has moved since, moves the cached samples' world fields with it.
  void UpdateTransformMatrix();
  /// Measures every segment, and gives the sum.
  float GetCurveLength();
  /// Replaces the node records with those of a sketch; the next query builds and samples them.
  void SetSketch(const CurveSketch& sketch, bool closed);
  void ForcePositionsIn2D();
  void DestroyBezierNodes();
  /// Refuses, as content is read, node records and spacings that no pass could sample: points beyond the limits of
  /// `GeometryLimits`, numbers that are not finite, and more samples than a curve may have.
  void CheckContent() const;

  // Queries. Distances are local arc lengths, held to the curve's ends; fewer than two nodes give null.

  /// A blend of the two cached samples round `d`; at the ends, the cached sample itself.
  BezierPosPtr GetBezierPointFastLerpAt(float d, bool computeWorldPos);
  /// The same with only position, rotation and scale. It does not sample the curve: null until that is done.
  BezierPosPtr GetBezierPointFastLerpAt_ForMeshBender(float d) const;
  /// The same with the position on the cubic itself.
  BezierPosPtr GetBezierPointFastAt(float d, bool computeWorldPos);
  /// The exact sample, which is slow. A new one has no global fields.
  BezierPosPtr GetBezierPointAt(float d);
  /// The curve's nearest point to a world position, as a new sample. Squared distances from samples whose normal
  /// points away from `pos` are multiplied by `prioritySideFactor`.
  BezierPosPtr GetClosestBezierPoint(Vector3 pos, bool computeGlobalPosition, float prioritySideFactor);
  /// The nearest cached sample itself, the ends of segments left out.
  BezierPosPtr GetClosestBezierPos(Vector3 pos, float prioritySideFactor);
  /// One value for each entry of `bezierPosList`; rotations as Euler degrees.
  std::vector<Vector3> GetBezierPointList(BEZIER_POINT_TYPE bezierPointType);
  /// The parameter at a distance along the sampled curve, and in `bezier` its segment (null when there is none).
  float Find_t_From_Distance_Fast(float totalDistance, const Bezier*& bezier) const;

  // Things along the curve.

  /// Lays copies of `spawnPrefabList` end to end, in place of earlier ones.
  void SpawnPrefabs();
  void RemoveSpawnPrefabs();
  bool IsPrefabListOK() const { return !spawnPrefabList.empty(); }
  void UpdateLineRenderer();
  /// The sampled curve, each sample's normal, and each node's handles dashed, for this frame. Drawn every frame while
  /// the guides are on.
  void DrawGizmos() const;

  // The mathematics of one segment.

  static Vector3 DeCasteljausAlgorithm(float t, const Bezier& b);
  static Vector3 GetPosAtT(float t, const Bezier& b) { return DeCasteljausAlgorithm(t, b); }
  /// At an end whose handle lies on the node, the direction from one handle to the other.
  static Vector3 DeCasteljausAlgorithmDerivative(float t, const Bezier& b);
  /// At an end whose handle lies on the node, the derivative just inside.
  static Vector3 DeCasteljausAlgorithmDerivative(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d);
  /// The unit tangent.
  static Vector3 GetVelocity(float t, const Bezier& b);
  static Vector3 GetVelocity(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d);
  static Vector3 GetSecondDerivativeVec(float t, const Bezier& b);
  static float GetArcLengthIntegrand(float t, const Bezier& b);
  static float GetLengthSimpsons(float tStart, float tEnd, const Bezier& b, int resolution);
  static float GetLengthSimpsons(const Bezier& b, int resolution = kSimpsonIntervals);
  /// Solves for the parameter at a distance from the start of a measured segment.
  static float FindTValue(float d, const Bezier& b);
  /// The same, read off its samples.
  static float Find_t_From_Distance_Fast(float distance, const Bezier& bezier);

  // Frames.

  /// The earlier sample's rotation, carried along the turn of the tangent.
  static Quaternion GetOrientation_RotationFrame(const BezierPos& bezierPos, const BezierPos& previousBezierPos);
  /// The same by double reflection.
  static Quaternion GetOrientation_RotationFrame_2(const BezierPos& bezierPos, const BezierPos& previousBezierPos);
  static Quaternion GetOrientation_UpRef(Vector3 tangent, Vector3 upRef);
  static Quaternion GetRotationMinimisingFrame(const BezierPos& bezierPos, const BezierPos& prevBezierPos);
  static Quaternion GetRotationMinimisingFrame(const BezierPos& bezierPos);
  static Quaternion RotateQuaternion(Quaternion oldQuaternion, float angleInDegrees, Vector3 rotationAxis);
  /// Blends the forced rotations and the roll of a segment's nodes over its samples.
  static void UpdateForceRotation(Bezier& bezier, bool lastBezierLoop);

  // Lines and planes.

  /// The point nearest `p` on the line through `a` and `b`.
  static Vector3 GetPoint(Vector3 p, Vector3 a, Vector3 b);
  static Vector3 GetNormal(Vector3 a, Vector3 b, Vector3 c);
  /// How far `a` lies from `b`, as a share of the way from `b` to `c`; negative on the far side of `b`.
  static float GetPercentageAlong(Vector3 a, Vector3 b, Vector3 c);
  /// Whether `b` lies on or behind the plane through `a` with the normal `n`.
  static bool IsLeft(Vector3 n, Vector3 a, Vector3 b);

  static constexpr int kSimpsonIntervals = 20;

  bool extractCurveAtStart = false;
  bool curveExtracted = false;
  std::vector<Ref<BezierNode>> bezierNodes;
  std::vector<Bezier> bezierList;
  std::vector<BezierNodeInfoPtr> bezierNodesInfo;
  bool loop = false;
  /// The distances between samples, repeated along the curve: "0.1" or "0.2, 0.5".
  std::string segmentsSizes = "0.1";
  std::vector<float> currentSegmentsSizes{0.1f};
  float totalSegmentsLengths = 0.0f;
  /// Stretches the pattern so that whole ones fit.
  bool doStretch = false;
  /// Every frame keeps `forceNormal` as its up axis.
  bool forceNormals = false;
  Vector3 forceNormal = kUp;
  /// The samples of the whole curve. A closed one does not repeat its first.
  std::vector<BezierPosPtr> bezierPosList;
  float totalCurveLength = 0.0f;
  Matrix4 worldToLocalMatrix;
  Matrix4 localToWorldMatrix;
  Ref<spline::Spline> spline;

  std::vector<Ref<SceneObject>> spawnPrefabList;
  bool spawnPrefabsAtStart = false;
  /// Along each copy's right, normal and forward; z also widens the gaps.
  Vector3 shiftPosition;
  float prefabScale = 1.0f;
  Ref<Transform> spawnParent;
  Ref<SceneObject> spawnedPrefab;
  std::vector<float> prefabSizeList;
  std::vector<Ref<SceneObject>> spawnedPrefabs;
  Ref<LineRenderer> lineRenderer;
  std::vector<Vector3> lineRendererPoints;

 private:
  class Sampler;
  /// Two neighbouring samples of a segment, and where a distance lies between them.
  struct Bracket {
    const BezierPosPtr& before;
    const BezierPosPtr& after;
    float ratio;
  };

  Routine BeforeFirstFrame() override;
  void LateInFrame() override;
  void LinkNodesIntoSegments();
  /// The cached samples take the current matrices, and those of `bezierPosList` their world fields anew.
  void PlaceSamples();
  void ParseSpacingPattern();
  /// The numbers of `segmentsSizes`, each reported to `unreadable` when it is not one.
  std::vector<float> SpacingEntries(const std::function<void(const std::string&)>& unreadable) const;
  /// Without the spacings that are too fine to sample; never empty.
  static std::vector<float> UsablePattern(std::vector<float> sizes);
  void MeasurePrefabs(const Transform& parent);
  void LayPrefab(const SceneObject& prefab, float distance, Transform* parent);

  /// A sample on the cubic, with its frame still to be set.
  BezierPos SampleOnSegment(int index, float t, float distance, float totalDistance) const;
  /// `fallback` lends its rotation where the tangent runs along a forced normal.
  void SetFrame(BezierPos& sample, const BezierPos& previous, const BezierPos& fallback) const;
  /// A handle to a sample of the latest pass.
  BezierPosPtr Share(BezierPos* sample) const { return {samples, sample}; }

  static Bracket BracketIn(const Bezier& bezier, float BezierPos::* measure, float value);
  const Bezier& SegmentAt(float d) const;
  /// The cached end sample for a distance that is not strictly inside the curve; otherwise null.
  BezierPosPtr EndSampleFor(float d, bool computeWorldPos) const;
  BezierPos* NearestSample(Vector3 local, float prioritySideFactor, bool includeEnd) const;
  BezierPosPtr ProjectAcrossNode(Vector3 local, const BezierPos& node) const;
  BezierPosPtr ProjectBetweenSamples(Vector3 local, BezierPos& nearest) const;
  BezierPosPtr BlendOnCubic(const BezierPosPtr& before, const BezierPosPtr& after, float ratio,
                            float totalDistance) const;

  /// All samples of the latest pass. They link in cycles, so they are counted as one block.
  std::shared_ptr<std::deque<BezierPos>> samples;
  /// The object's placement that the matrices were cached at, once they are.
  std::optional<uint32_t> cachedPlacement;
};

}  // namespace zeppit
