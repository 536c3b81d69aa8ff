/*
 * Builds a flat or extruded mesh from an outline with holes, then gives it colliders, a body and
 * copies. Curves or given points fill outside and holes, a triangulated cap is made from them, and
 * the cap is swept into a solid; the SMOOTH kind leaves its solid to SmoothPolygonExtrusion. The
 * steps pass their data through members such as outside, holes, planeNormal and rotation, and the
 * collider steps overwrite the outline with their own. The cap must come before a straight sweep,
 * since making it settles planeNormal. PolygonExtrusionClone registers with a source and receives
 * copies of its result.
 */
#include "geometry/extrusion/polygon_extrusion.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

#include <map>

#include "geometry/puffy/smooth_polygon_extrusion.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/polygon/polygon_tools.h"
#include "platform/polygon/triangulation.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

/// Points at one 2D place share one vertex.
using VertexCode = std::pair<long long, long long>;
// Rounds to steps of 0.00001, so values such as 0.123456 and 0.123459 both become 12346 and count
// as one place.
VertexCode CodeOf(Vector2 point) { return {std::llround(point.x * 100000.0), std::llround(point.y * 100000.0)}; }

// A tolerance of zero or less switches simplification off.
std::vector<Vector3> Simplified(const std::vector<Vector3>& points, float tolerance) {
  return tolerance > 0.0f ? Polygons::SimplifyLine(points, tolerance) : points;
}

std::vector<Vector2> ConvertPoints(const std::vector<Vector3>& points, Quaternion rotation,
                                   std::map<VertexCode, Vector3>& codeToPosition) {
  std::vector<Vector2> converted;
  for (const Vector3& point : points) {
    const Vector2 flat = ToVector2(Rotate(rotation, point));
    converted.push_back(flat);
    // Remembers where each flattened point came from, so CreateMesh can use the exact 3D point
    // rather than one turned back. If two points share a code, the later one stays.
    codeToPosition[CodeOf(flat)] = point;
  }
  return converted;
}

/// The prism of one triangle: the near cap, three sides of two triangles each and the far cap.
constexpr int kPrism[] = {0, 1, 2, 1, 4, 5, 1, 5, 2, 0, 3, 4, 0, 4, 1, 2, 5, 3, 2, 3, 0, 5, 4, 3};

}  // namespace

REGISTER_TYPE(PolygonExtrusion);
[[maybe_unused]] static const bool kCheckedPolygonExtrusion =
    platform::CheckWritten<PolygonExtrusion>(&GeometryLimits::CheckNumbersOf<PolygonExtrusion>);
REGISTER_TYPE(PolygonExtrusionClone);

void PolygonExtrusion::Describe(Type<PolygonExtrusion>& type) {
  type.Field("outsideBezierCurve", &PolygonExtrusion::outsideBezierCurve)
      .Field("holeBezierCurves", &PolygonExtrusion::holeBezierCurves)
      .Field("meshName", &PolygonExtrusion::meshName)
      .Field("simplifyCurve", &PolygonExtrusion::simplifyCurve)
      .Field("meshSmoothingAngle", &PolygonExtrusion::meshSmoothingAngle)
      .Field("polygonMaterial", &PolygonExtrusion::polygonMaterial)
      .Field("extrudeMesh", &PolygonExtrusion::extrudeMesh)
      .Field("extrusionType", &PolygonExtrusion::extrusionType)
      .Field("subdividePath", &PolygonExtrusion::subdividePath)
      .Field("minTriangleAngle", &PolygonExtrusion::minTriangleAngle)
      .Field("maxTriangleArea", &PolygonExtrusion::maxTriangleArea)
      .Field("maxDistanceSDF", &PolygonExtrusion::maxDistanceSDF)
      .Field("useClippingToSimplify", &PolygonExtrusion::useClippingToSimplify)
      .Field("useSmoothCurveOnTop", &PolygonExtrusion::useSmoothCurveOnTop)
      .Field("smoothCurve", &PolygonExtrusion::smoothCurve)
      .Field("extrusionDepth", &PolygonExtrusion::extrusionDepth)
      .Field("shiftExtrusion", &PolygonExtrusion::shiftExtrusion)
      .Field("extrusionCurve", &PolygonExtrusion::extrusionCurve)
      .Field("addMeshCollider", &PolygonExtrusion::addMeshCollider)
      .Field("colliderType", &PolygonExtrusion::colliderType)
      .Field("convexCollider", &PolygonExtrusion::convexCollider)
      .Field("keepConcaveCollider", &PolygonExtrusion::keepConcaveCollider)
      .Field("simplifyCollider", &PolygonExtrusion::simplifyCollider)
      .Field("simplifyColliderCurve", &PolygonExtrusion::simplifyColliderCurve)
      .Field("layer", &PolygonExtrusion::layer)
      .Field("doubleSided", &PolygonExtrusion::doubleSided)
      .Field("physicMaterial", &PolygonExtrusion::physicMaterial)
      .Field("physicMaterial2D", &PolygonExtrusion::physicMaterial2D)
      .Field("addRigidBody", &PolygonExtrusion::addRigidBody)
      .Field("kinematicRigidbody", &PolygonExtrusion::kinematicRigidbody)
      .Field("hideRenderer", &PolygonExtrusion::hideRenderer)
      .Field("createMeshAtStart", &PolygonExtrusion::createMeshAtStart)
      .Field("meshSaved", &PolygonExtrusion::meshSaved);
  type.Operation("CreateMesh", static_cast<void (PolygonExtrusion::*)()>(&PolygonExtrusion::CreateMesh))
      .Operation("EraseMesh", &PolygonExtrusion::EraseMesh);
}

Routine PolygonExtrusion::BeforeFirstFrame() {
  if (createMeshAtStart) {
    CreateMesh();
    // Walks a copy of the list, so changes to the member while clones are being built cannot
    // disturb the loop.
    for (const Ref<PolygonExtrusionClone>& clone : std::vector(polygonExtrusionClones)) {
      if (clone && newMeshFilter) clone->BuildClones(newMeshFilter.get());
    }
  }
  co_return;
}

void PolygonExtrusion::WhenDestroyed() {
  // With meshSaved set, the colliders keep their meshes.
  if (!meshSaved) DestroyBuiltMeshes();
}

void PolygonExtrusion::DestroyBuiltMeshes() {
  // Meshes are shared by pointer: letting go of them is enough, once their holders forget them.
  if (newMeshCollider) newMeshCollider->sharedMesh = nullptr;
  for (const Ref<MeshCollider>& piece : newMeshColliders) {
    if (piece) piece->sharedMesh = nullptr;
  }
}

float PolygonExtrusion::ByWorldScale(float tolerance, const Transform& of) const {
  const float x = of.worldScale().x;
  // Brings a tolerance given in world units into the object's own: 0.1 under a scale of 2 becomes
  // 0.05. Only the x scale is used, so an uneven scale is judged by x alone, and a scale of 0
  // counts as 1.
  return tolerance / (x == 0.0f ? 1.0f : x);
}

void PolygonExtrusion::AddClone(PolygonExtrusionClone* clone) {
  // Null and clones already listed are ignored, so registering twice does no harm.
  if (clone &&
      std::ranges::find(polygonExtrusionClones, Ref<PolygonExtrusionClone>(clone)) == polygonExtrusionClones.end()) {
    polygonExtrusionClones.emplace_back(clone);
  }
}

void PolygonExtrusion::RemoveClone(PolygonExtrusionClone* clone) {
  std::erase(polygonExtrusionClones, Ref<PolygonExtrusionClone>(clone));
}

void PolygonExtrusion::DestroyGO() {
  if (extrusionGO) Destroy(extrusionGO.get());
  extrusionGO = nullptr;
}

void PolygonExtrusion::EraseMesh() {
  if (newMeshFilter) {
    // The colliders must let go of their meshes before the references to them are cleared below.
    if (!meshSaved) DestroyBuiltMeshes();
    Destroy(newMeshFilter->object());
  }
  newMeshFilter = nullptr;
  newMeshCollider = nullptr;
  newMeshColliders.clear();
  if (newPolygonCollider) Destroy(newPolygonCollider.get());
  newPolygonCollider = nullptr;
  for (const Ref<PolygonExtrusionClone>& clone : polygonExtrusionClones) {
    if (!clone) continue;
    clone->EraseClones();
    // RefreshClones drops clones whose source is not this object, so a clone with an empty source
    // is tied back here to stay in the list.
    if (!clone->polygonExtrusionHoleSource) clone->polygonExtrusionHoleSource = this;
  }
  // Whatever is built next counts as unsaved until someone marks it.
  meshSaved = false;
  DestroyGO();
}

// Fills outside and holes from the curves and returns false when there is no outline curve or it
// has no points; in both cases the earlier outline stays. Holes without a curve are skipped. Each
// call replaces what the last one read, so a caller that needs another tolerance reads again.
bool PolygonExtrusion::ReadCurves(float tolerance) {
  if (!outsideBezierCurve) return false;
  outsideBezierCurve->Init(false);
  for (const Ref<BezierCurve>& hole : holeBezierCurves) {
    if (hole) hole->Init(false);
  }
  const std::vector<Vector3> points = outsideBezierCurve->GetBezierPointList(BEZIER_POINT_TYPE::POSITION);
  if (points.empty()) return false;
  outside = Simplified(points, tolerance);
  // One entry per point, because ClosestUV pairs the two lists by index.
  outsideUVs.assign(outside.size(), kZero2);
  holes.clear();
  holesUVs.clear();
  // Both ends of the hole's trip through the world look at where the curves are now, or a moved shape would lay its
  // holes where they used to be.
  outsideBezierCurve->UpdateTransformMatrix();
  for (const Ref<BezierCurve>& curve : holeBezierCurves) {
    if (!curve) continue;
    curve->UpdateTransformMatrix();
    holes.push_back(Simplified(curve->GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION), tolerance));
    holesUVs.emplace_back(holes.back().size(), kZero2);
  }
  for (auto& hole : holes) {
    // Outline points are read in the outline curve's own space and hole points in the world, so
    // the holes are brought over to match.
    for (Vector3& point : hole) point = TransformPoint(outsideBezierCurve->worldToLocalMatrix, point);
  }
  return true;
}

void MapPlanarUv(Mesh& mesh) {
  if (mesh.vertices().empty()) return;
  Vector2 low(kInfinity), high(-kInfinity);
  for (const Vector3& vertex : mesh.vertices()) {
    low = glm::min(low, ToVector2(vertex));
    high = glm::max(high, ToVector2(vertex));
  }
  // One divisor for both axes keeps the proportions. On a cap 4 wide and 2 high the far corner
  // gets (1, 0.5).
  const float size = std::max(high.x - low.x, high.y - low.y);
  std::vector<Vector2> uv;
  for (const Vector3& vertex : mesh.vertices()) {
    // A mesh with no extent in x and y gets zeros in place of a division by zero.
    uv.push_back(size > 0.0f ? glm::abs(ToVector2(vertex) - low) / size : kZero2);
  }
  mesh.setUv(std::move(uv));
}

/// Every how many-th placement a sweep of that cap keeps, so that its solid stays within the vertices a level can draw;
/// the first and the last are always kept.
static std::vector<Matrix4> Thinned(std::vector<Matrix4> placements, const Mesh& cap) {
  const size_t rings = placements.size();
  // The allowance is in vertices and each placement costs one cap of them, so a finer cap leaves
  // room for fewer placements.
  const auto most = static_cast<size_t>(GeometryLimits::kMost) * 100 / std::max<size_t>(cap.vertices().size(), 1);
  // Two placements are the least that make a solid, so a straight extrusion passes through whole.
  if (rings <= std::max<size_t>(most, 2)) return placements;
  // Rounded up. With 25 placements and room for 10 the stride is 3, which keeps 0, 3, 6 and so on
  // to 21, and then the last. With room for none it becomes 24, leaving the first and the last.
  const size_t stride = (rings + most - 1) / std::max<size_t>(most, 1);
  std::vector<Matrix4> kept;
  for (size_t i = 0; i < rings - 1; i += stride) kept.push_back(placements[i]);
  kept.push_back(placements.back());
  return kept;
}

// Where the cap is repeated to form the solid, in this object's space. Without a curve there are
// two placements, at the object and extrusionDepth against planeNormal: for a depth of 2 and a
// normal of (0,0,1), the second lies 2 towards negative z. This needs planeNormal, so the cap has
// to be made first.
std::vector<Matrix4> PolygonExtrusion::SweepPlacements() {
  const Matrix4 toLocal = transform()->worldToLocal();
  const Vector3 at = transform()->position();
  if (!extrusionCurve) {
    return {toLocal * glm::translate(Matrix4(1.0f), at),
            toLocal * glm::translate(Matrix4(1.0f), at - extrusionDepth * planeNormal)};
  }
  // Runs before bezierPosList is read. Each sample then gives a position and a turn with a scale
  // of one, so the section keeps its size along the curve.
  extrusionCurve->CurveExtraction();
  std::vector<Matrix4> placements;
  for (const BezierPosPtr& sample : extrusionCurve->bezierPosList) {
    placements.push_back(toLocal * Compose(sample->position, Euler(EulerAngles(sample->rotation)), kOne));
  }
  return placements;
}

// The build from curves. It first erases the previous result, so it can be called again at will.
// Without an outline curve it stops after erasing.
void PolygonExtrusion::CreateMesh() {
  EraseMesh();
  if (!outsideBezierCurve) return;
  // A solid gets its second cap from the sweep. The field itself is changed, so it stays off if
  // extrudeMesh is cleared later.
  if (extrudeMesh) doubleSided = false;
  newSimplifyCurve = ByWorldScale(simplifyCurve, *transform());
  if (!ReadCurves(newSimplifyCurve)) return;
  if (extrusionGO) DestroyGO();

  std::shared_ptr<Mesh> cap;
  if (extrusionType == ExtrusionType::NORMAL) {
    const Ref<SceneObject> made = SceneObject::Create(meshName, transform());
    made->transform()->setLocalPosition(kZero);
    // The sweep puts the inverse of this object's turn and scale into its vertices. Setting the
    // world turn and scale as local ones cancels that, so the solid ends up in this object's space
    // where the outline was read, as long as no parent skews it. Changing one side without the
    // other would turn or stretch the result.
    made->transform()->setLocalRotation(transform()->rotation());
    made->transform()->setLocalScale(transform()->worldScale());
    extrusionGO = made;
    newMeshFilter = made->AddComponent<MeshRenderer>();
    newMeshFilter->setSharedMaterial(polygonMaterial);
    newMeshFilter->setEnabled(!hideRenderer);
    cap = CreateMesh(*this, doubleSided);
    // An outline that cannot be triangulated ends the build here, before physics, clones and the
    // callback.
    if (!cap) return;
    MapPlanarUv(*cap);
    newMeshFilter->setSharedMesh(cap);
  }

  // The SMOOTH kind makes its mesh in this block alone, so with extrudeMesh off it yields no
  // renderer.
  if (extrudeMesh) {
    if (extrusionType == ExtrusionType::SMOOTH) {
      std::vector<Vector2> contour;
      std::vector<std::vector<Vector2>> smoothHoles;
      newMeshFilter =
          SmoothPolygonExtrusion::GenerateMesh(outside, holes, contour, smoothHoles,
                                               {.parentForMesh = transform(),
                                                .simplifyPath = newSimplifyCurve,
                                                .subdividePath = subdividePath,
                                                .minimumAngle = minTriangleAngle,
                                                .maximumArea = maxTriangleArea,
                                                .inflate = -extrusionDepth,
                                                .maxSDF = maxDistanceSDF,
                                                .material = polygonMaterial,
                                                .useClipper = useClippingToSimplify,
                                                .uvScale = 1.0f,
                                                .animationCurve = useSmoothCurveOnTop ? &smoothCurve : nullptr});
      if (newMeshFilter) {
        Transform& placed = *newMeshFilter->transform();
        placed.setLocalPosition(placed.localPosition() + kForward * shiftExtrusion);
      }
    } else {
      // Thinned keeps a finely sampled curve from multiplying the cap's vertices beyond the limit.
      const std::vector<Matrix4> placements = Thinned(SweepPlacements(), *cap);
      auto solid = std::make_shared<Mesh>(Polygons::Sweep(*cap, placements));
      solid->RecalculateNormals(meshSmoothingAngle);
      // Replaces the flat cap that was shown until now.
      newMeshFilter->setSharedMesh(solid);
      Transform& placed = *newMeshFilter->transform();
      placed.setLocalPosition(placed.localPosition() - planeNormal * shiftExtrusion);
    }
    SetUpPhysics({.addMeshCollider = addMeshCollider,
                  .convexCollider = convexCollider,
                  .keepConcaveCollider = keepConcaveCollider,
                  .simplifyCollider = simplifyCollider,
                  .simplifyColliderCurve = simplifyColliderCurve,
                  .extrusionDepth = extrusionDepth,
                  .layer = layer.value(),
                  .addRigidBody = addRigidBody,
                  .allow2D = true});
  }
  RefreshClones();
  // Comes last, so the listener finds the mesh, colliders and clones in place.
  if (callBack) callBack(*this);
}

void PolygonExtrusion::RefreshClones() {
  for (size_t i = 0; i < polygonExtrusionClones.size();) {
    PolygonExtrusionClone* clone = polygonExtrusionClones[i].get();
    // Drops clones that are gone or now follow another source. The index moves on only when a
    // clone stays, since erasing shifts the next one into its place.
    if (!clone || clone->polygonExtrusionHoleSource.get() != this) {
      polygonExtrusionClones.erase(polygonExtrusionClones.begin() + static_cast<long>(i));
      continue;
    }
    if (newMeshFilter) clone->BuildClones(newMeshFilter.get());
    ++i;
  }
}

// Picks one of four outcomes: no collider, a 2D outline, a set of convex pieces, or a single mesh
// collider. The body is added afterwards, apart from that choice. Without a holder none of them
// applies, and the call does nothing.
void PolygonExtrusion::SetUpPhysics(const PhysicsSetUp& setUp) {
  SceneObject* holder = newMeshFilter ? newMeshFilter->object() : nullptr;
  if (!setUp.addMeshCollider || !holder) {
    // The layer still applies when no collider is wanted.
    if (holder) holder->setLayer(setUp.layer);
  } else if (setUp.allow2D && colliderType == COLLIDER_TYPE::COLLIDER_2d) {
    newPolygonCollider = holder->AddComponent<PolygonCollider2D>();
    if (physicMaterial2D) newPolygonCollider->setMaterial(physicMaterial2D);
    std::vector<Vector3> points = setUp.simplifyCollider ? Simplified(outside, setUp.simplifyColliderCurve) : outside;
    const Transform& placed = *holder->transform();
    // Collider points are held in the holder's space, so the holder's own placement is taken out
    // of them before they are flattened.
    const Matrix4 fromLocal = Inverse(Compose(placed.localPosition(), placed.localRotation(), placed.localScale()));
    std::vector<Vector2> flat;
    for (Vector3& point : points) {
      point = TransformPoint(fromLocal, point);
      flat.push_back(ToVector2(point));
    }
    newPolygonCollider->setPoints(std::move(flat));
    holder->setLayer(setUp.layer);
  } else if (!setUp.convexCollider && setUp.keepConcaveCollider) {
    // A copy, because CreateConcaveMeshColliders moves the outline's points in place for kinds
    // other than NORMAL.
    std::vector<Vector3> pieceOutline = outside;
    std::vector<std::vector<Vector3>> pieceHoles = holes;
    if (extrusionType == ExtrusionType::SMOOTH) {
      // A caller that built from points passes them along; a build from curves reads its curves
      // again.
      if (setUp.pieceOutline) {
        pieceOutline = *setUp.pieceOutline;
        pieceHoles = setUp.pieceHoles ? *setUp.pieceHoles : std::vector<std::vector<Vector3>>{};
      } else {
        // The outline as first read, before any simplification.
        const float kept = newSimplifyCurve;
        ReadCurves(0.0f);
        pieceOutline = outside;
        pieceHoles = holes;
        newSimplifyCurve = kept;
      }
    }
    const float keptTolerance = simplifyColliderCurve;
    // CreateConcaveMeshColliders takes its tolerance from this member, so the requested value is
    // lent to it for the call and the old one put back after.
    simplifyColliderCurve = setUp.simplifyColliderCurve;
    const std::vector<std::shared_ptr<Mesh>> pieces =
        CreateConcaveMeshColliders(pieceOutline, pieceHoles, setUp.extrusionDepth, transform());
    simplifyColliderCurve = keptTolerance;
    newMeshColliders.clear();
    for (const std::shared_ptr<Mesh>& piece : pieces) {
      const Ref<MeshCollider> collider = holder->AddComponent<MeshCollider>();
      collider->sharedMesh = piece;
      // Each piece is a convex prism, and together they cover the concave outline.
      collider->convex = true;
      if (physicMaterial) collider->material = physicMaterial;
      holder->setLayer(setUp.layer);
      newMeshColliders.push_back(collider);
    }
  } else {
    std::shared_ptr<Mesh> shape = newMeshFilter->sharedMesh();
    // A collider outline that cannot be had (no outline curve, or one that does not triangulate) leaves the solid's
    // own mesh to collide with.
    if (setUp.simplifyCollider && !setUp.convexCollider) {
      if (std::shared_ptr<Mesh> simplified = CreateMeshCollider()) shape = std::move(simplified);
    }
    newMeshCollider = holder->AddComponent<MeshCollider>();
    newMeshCollider->sharedMesh = shape;
    newMeshCollider->convex = setUp.convexCollider;
    holder->setLayer(setUp.layer);
    if (physicMaterial) newMeshCollider->material = physicMaterial;
  }
  if (setUp.addRigidBody && holder) {
    // colliderType chooses between a 3D and a 2D body.
    if (colliderType == COLLIDER_TYPE::COLLIDER_3d) {
      holder->AddComponent<Body3D>()->setKinematic(kinematicRigidbody);
    } else {
      holder->AddComponent<Body2D>()->setKinematic(kinematicRigidbody);
    }
  }
}

// The build for callers that hold points in place of curves. It follows the same path as the curve
// build but takes its settings as arguments and leaves the old renderer and colliders alone, since
// it does not call EraseMesh. For the NORMAL kind newOutContour and newOutHoles repeat the input;
// for SMOOTH they return the generated contours. An empty outline or a failed cap returns null.
Ref<SceneObject> PolygonExtrusion::CreateMesh(
    const std::vector<Vector3>& outsidePoints, const std::vector<std::vector<Vector3>>& holesPoints,
    std::vector<Vector3>& newOutContour, std::vector<std::vector<Vector3>>& newOutHoles, Transform* parent,
    const std::string& name, float simplify, float smoothingAngle, std::shared_ptr<Material> material, bool extrude,
    float depth, bool withCollider, bool convex, bool keepConcave, bool simplifyForCollider, float colliderTolerance,
    int layerIndex, bool withRigidBody, bool forcePlaneNormal) {
  newOutContour = outsidePoints;
  newOutHoles = holesPoints;
  if (outsidePoints.empty()) return nullptr;
  if (extrusionGO) DestroyGO();
  if (!parent) parent = transform();
  const float tolerance = ByWorldScale(simplify, *parent);
  // CalcRotation works out a normal only when planeNormal is zero, so a normal forced here is the
  // one it uses.
  if (forcePlaneNormal) planeNormal = -parent->forward();
  outside = Simplified(outsidePoints, tolerance);
  outsideUVs.assign(outside.size(), kZero2);
  holes.clear();
  holesUVs.clear();
  for (const auto& hole : holesPoints) {
    holes.push_back(Simplified(hole, tolerance));
    holesUVs.emplace_back(holes.back().size(), kZero2);
  }

  if (extrusionType == ExtrusionType::NORMAL) {
    // Measured on the simplified outline, with z left out.
    CalculateAreaAndCentroid(outside);
    const Ref<SceneObject> made = SceneObject::Create(name, parent);
    made->transform()->setLocalPosition(kZero);
    made->transform()->setLocalRotation(parent->rotation());
    made->transform()->setLocalScale(parent->worldScale());
    extrusionGO = made;
    std::shared_ptr<Mesh> cap = CreateMesh(*this, doubleSided);
    if (!cap) return nullptr;
    MapPlanarUv(*cap);
    newMeshFilter = made->AddComponent<MeshRenderer>();
    newMeshFilter->setSharedMaterial(material);
    newMeshFilter->setEnabled(!hideRenderer);
    newMeshFilter->setSharedMesh(cap);
    if (extrude) {
      const Matrix4 toLocal = transform()->worldToLocal();
      const Vector3 at = transform()->position();
      const std::vector<Matrix4> placements{toLocal * glm::translate(Matrix4(1.0f), at),
                                            toLocal * glm::translate(Matrix4(1.0f), at - depth * planeNormal)};
      auto solid = std::make_shared<Mesh>(Polygons::Sweep(*cap, placements));
      solid->RecalculateNormals(smoothingAngle);
      newMeshFilter->setSharedMesh(solid);
      Transform& placed = *newMeshFilter->transform();
      placed.setLocalPosition(placed.localPosition() - planeNormal * shiftExtrusion);
    }
  } else if (extrude) {
    planeNormal = -parent->forward();
    std::vector<Vector2> contour;
    std::vector<std::vector<Vector2>> smoothHoles;
    newMeshFilter =
        SmoothPolygonExtrusion::GenerateMesh(outside, holes, contour, smoothHoles,
                                             {.parentForMesh = parent,
                                              .simplifyPath = simplify,
                                              .subdividePath = subdividePath,
                                              .minimumAngle = minTriangleAngle,
                                              .maximumArea = maxTriangleArea,
                                              .inflate = -depth,
                                              .maxSDF = maxDistanceSDF,
                                              .material = material,
                                              .useClipper = useClippingToSimplify,
                                              .uvScale = 1.0f,
                                              .animationCurve = useSmoothCurveOnTop ? &smoothCurve : nullptr});
    // Measured on the contour that GenerateMesh filled in, not on the input outline. An empty
    // contour gives an area and centroid of zero.
    CalculateAreaAndCentroid(contour);
    if (!newMeshFilter) return nullptr;
    Transform& placed = *newMeshFilter->transform();
    placed.setLocalPosition(placed.localPosition() - planeNormal * shiftExtrusion);
    newOutContour.clear();
    for (const Vector2& point : contour) newOutContour.push_back(ToVector3(point));
    newOutHoles.clear();
    for (const auto& hole : smoothHoles) {
      newOutHoles.emplace_back();
      for (const Vector2& point : hole) newOutHoles.back().push_back(ToVector3(point));
    }
  }
  if (extrude) {
    // The outline pointers refer to this call's arguments and are used before it returns, so
    // nothing may store them. They give the pieces the points as passed in, before simplification.
    SetUpPhysics({.addMeshCollider = withCollider,
                  .convexCollider = convex,
                  .keepConcaveCollider = keepConcave,
                  .simplifyCollider = simplifyForCollider,
                  .simplifyColliderCurve = colliderTolerance,
                  .extrusionDepth = depth,
                  .layer = layerIndex,
                  .addRigidBody = withRigidBody,
                  .allow2D = false,
                  .pieceOutline = &outsidePoints,
                  .pieceHoles = &holesPoints});
  }
  return newMeshFilter ? newMeshFilter->object() : nullptr;
}

// Builds a second solid like the visible one, but from curves read with the collider's tolerance.
// It leaves outside and holes holding that coarser outline. Null means there were no points or no
// cap, and SetUpPhysics then falls back to the visible mesh.
std::shared_ptr<Mesh> PolygonExtrusion::CreateMeshCollider() {
  newSimplifyColliderCurve = ByWorldScale(simplifyColliderCurve, *transform());
  if (!ReadCurves(newSimplifyColliderCurve)) return nullptr;
  const std::shared_ptr<Mesh> flat = CreateMesh(*this, doubleSided);
  if (!flat) return nullptr;
  MapPlanarUv(*flat);
  auto solid = std::make_shared<Mesh>(Polygons::Sweep(*flat, Thinned(SweepPlacements(), *flat)));
  solid->RecalculateNormals(meshSmoothingAngle);
  return solid;
}

// Covers a concave outline with convex pieces: the outline is triangulated and each triangle is
// pushed into a prism. An outline that does not triangulate yields an empty list. The outline
// argument may be changed, as may the members outside and holes.
std::vector<std::shared_ptr<Mesh>> PolygonExtrusion::CreateConcaveMeshColliders(
    std::vector<Vector3>& outsidePoints, const std::vector<std::vector<Vector3>>& holesPoints, float depth,
    Transform* parent) {
  if (!parent) parent = transform();
  newSimplifyColliderCurve = ByWorldScale(simplifyColliderCurve, *parent);
  float prismDepth = depth;
  if (extrusionType == ExtrusionType::NORMAL) {
    newSimplifyColliderCurve = simplifyColliderCurve;
  } else {
    const Transform& placed = newMeshFilter ? *newMeshFilter->transform() : *transform();
    const float s = placed.worldScale().z * depth;
    // Moves the outline to one face of the smooth solid, so that a prism twice as deep reaches the
    // other. With a depth of 1, a z scale of 3 and no rotation, the points start at z -3 and the
    // prism is 6 deep, ending at 3.
    for (Vector3& point : outsidePoints) point = placed.TransformVector(WithZ(point, point.z - depth));
    prismDepth = 2.0f * s;
  }
  outside = Simplified(outsidePoints, newSimplifyColliderCurve);
  outsideUVs.assign(outside.size(), kZero2);
  holes.clear();
  holesUVs.clear();
  for (const auto& hole : holesPoints) {
    holes.push_back(Simplified(hole, newSimplifyColliderCurve));
    holesUVs.emplace_back(holes.back().size(), kZero2);
  }
  std::vector<std::shared_ptr<Mesh>> pieces;
  const std::shared_ptr<Mesh> flat = CreateMesh(*this, doubleSided);
  if (!flat) return pieces;
  // Takes out the turn and scale that the made object carries as local values. The position is
  // zero, so this matrix moves nothing.
  const Matrix4 unplace = Inverse(Compose(kZero, parent->rotation(), parent->worldScale()));
  const std::vector<int> triangles = flat->triangles();
  const auto& vertices = flat->vertices();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 va = vertices[triangles[i]], vb = vertices[triangles[i + 1]], vc = vertices[triangles[i + 2]];
    const Vector3 a = TransformPoint(unplace, va), b = TransformPoint(unplace, vb), c = TransformPoint(unplace, vc);
    // Leaves out slivers. The value is the square of twice the triangle's area: legs of 0.5 and
    // 0.3 at a right angle give 0.0225 and are skipped, while 0.5 and 0.4 give 0.04 and stay.
    if (SquaredLength(Cross(b - a, c - a)) <= 0.025f) continue;
    // Added before unplace is applied, so the depth is turned and scaled together with the
    // corners.
    const Vector3 push = prismDepth * kForward;
    std::vector<Vector3> corners{a,
                                 b,
                                 c,
                                 TransformPoint(unplace, va + push),
                                 TransformPoint(unplace, vb + push),
                                 TransformPoint(unplace, vc + push)};
    // kPrism relies on this order of corners: 0 to 2 on the near cap, and 3 to 5 opposite them on
    // the far one.
    auto piece = std::make_shared<Mesh>(std::move(corners), std::vector<int>(std::begin(kPrism), std::end(kPrism)));
    piece->RecalculateNormals();
    piece->RecalculateBounds();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Adds up the cross products of a fan of triangles from the first point. Larger triangles weigh
// more, and those folded back at a concave corner subtract, so the sum follows the outline's
// winding. For the square (0,0), (1,0), (1,1), (0,1) both triangles give (0,0,1), and so does the
// normalized sum.
void PolygonExtrusion::CalcPlaneNormal() {
  if (outside.empty()) return;
  const Vector3 p0 = outside[0];
  Vector3 sum = kZero;
  for (size_t i = 1; i + 1 < outside.size(); ++i) {
    // A closing point that repeats the first one spans no triangle.
    if (Near(outside[i], p0) || Near(outside[i + 1], p0)) continue;
    sum += Cross(outside[i] - p0, outside[i + 1] - p0);
  }
  planeNormal = Normalized(sum);
}

void PolygonExtrusion::CalcPlaneNormal(Vector3 hint) {
  if (outside.size() < 3) return;
  planeNormal = Normalized(Cross(outside[1] - outside[0], outside[2] - outside[0]));
  // Of the two directions across the plane, takes the one closer to the hint, so the winding of
  // the points does not matter.
  if (Angle(planeNormal, hint) > Angle(-planeNormal, hint)) planeNormal = -planeNormal;
}

// Finds the turn that lays the outline flat, with its normal along forward, so x and y are enough
// to triangulate it. A normal already set is kept. An outline that faces forward, or has no plane,
// needs no turn.
void PolygonExtrusion::CalcRotation() {
  if (planeNormal == kZero) CalcPlaneNormal();
  rotation = planeNormal == kForward || planeNormal == kZero ? kIdentity : FromToRotation(planeNormal, kForward);
}

// Takes the UV of the nearest outline or hole point by squared distance. At equal distance the
// earlier point stays, and the outline is searched before the holes. Each call scans all the
// points, so the cost grows with outline size times vertex count.
Vector2 PolygonExtrusion::ClosestUV(Vector3 pos) const {
  if (outside.empty() || outsideUVs.empty()) return kZero2;
  float best = SquaredLength(pos - outside[0]);
  Vector2 uv = outsideUVs[0];
  for (size_t i = 1; i < outsideUVs.size() && i < outside.size(); ++i) {
    const float distance = SquaredLength(pos - outside[i]);
    if (distance < best) best = distance, uv = outsideUVs[i];
  }
  for (size_t k = 0; k < holes.size() && k < holesUVs.size(); ++k) {
    for (size_t i = 0; i < holesUVs[k].size() && i < holes[k].size(); ++i) {
      const float distance = SquaredLength(pos - holes[k][i]);
      if (distance < best) best = distance, uv = holesUVs[k][i];
    }
  }
  return uv;
}

// Reads the first three points unchecked, so the caller must make sure they are there. A fourth,
// closing point is ignored.
std::shared_ptr<Mesh> PolygonExtrusion::CreateTriangle(PolygonExtrusion& polygon) {
  std::vector<Vector3> corners(polygon.outside.begin(), polygon.outside.begin() + 3);
  auto mesh = std::make_shared<Mesh>(corners, std::vector{0, 1, 2});
  if (!polygon.outsideUVs.empty()) {
    std::vector<Vector2> uv;
    for (const Vector3& corner : corners) uv.push_back(polygon.ClosestUV(corner));
    mesh->setUv(std::move(uv));
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Mesh> PolygonExtrusion::CreateMesh(PolygonExtrusion& polygon, bool doubleSided) {
  const auto& outside = polygon.outside;
  // The plane comes first, even for a lone triangle: a sweep needs its normal.
  if (polygon.rotation == kIdentity) polygon.CalcRotation();
  // A lone triangle, closed or not, needs no triangulation.
  if (polygon.holes.empty() && (outside.size() == 3 || (outside.size() == 4 && Near(outside[3], outside[0])))) {
    return polygon.planeNormal == kZero ? nullptr : CreateTriangle(polygon);
  }
  if (polygon.planeNormal == kZero) return nullptr;
  // After the turn the points of a flat outline share one z, so the first point's value serves for
  // them all.
  const float depth = Rotate(polygon.rotation, outside[0]).z;

  std::map<VertexCode, Vector3> codeToPosition;
  PolygonInput input;
  input.AddContour(ConvertPoints(outside, polygon.rotation, codeToPosition));
  for (const auto& hole : polygon.holes) input.AddContour(ConvertPoints(hole, polygon.rotation, codeToPosition), true);
  const platform::Triangulation triangulation = platform::Triangulation::Triangulate(input);
  if (triangulation.triangles().empty()) return nullptr;

  std::map<VertexCode, int> codeToIndex;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  const Quaternion back = Inverse(polygon.rotation);
  for (const auto& triangle : triangulation.triangles()) {
    for (int corner : triangle.corners) {
      const Vector2 flat = triangulation.vertices()[corner];
      const VertexCode code = CodeOf(flat);
      // The index offered is the next free one, and it is stored only if the place is new.
      // Triangles that meet at a place thus share its vertex.
      const auto [found, added] = codeToIndex.try_emplace(code, static_cast<int>(vertices.size()));
      if (added) {
        const auto given = codeToPosition.find(code);
        // A vertex the triangulation added has no original point, so it gets the plane's depth and
        // is turned back.
        vertices.push_back(given != codeToPosition.end() ? given->second : Rotate(back, ToVector3(flat, depth)));
      }
      triangles.push_back(found->second);
    }
  }
  std::vector<Vector2> uv;
  if (!polygon.outsideUVs.empty()) {
    for (const Vector3& vertex : vertices) uv.push_back(polygon.ClosestUV(vertex));
  }
  if (doubleSided) {
    const int count = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), vertices.begin(), vertices.end());
    if (!uv.empty()) uv.insert(uv.end(), uv.begin(), uv.end());
    // Fixed before the loop, since triangles grows while it is being read.
    const size_t front = triangles.size();
    for (size_t i = 0; i + 2 < front; i += 3) {
      // The back uses its own copies of the vertices, so its normals can point the other way, and
      // lists the corners in reverse. With four vertices, triangle 0, 1, 2 gets the partner 6, 5,
      // 4.
      triangles.insert(triangles.end(), {triangles[i + 2] + count, triangles[i + 1] + count, triangles[i] + count});
    }
  }
  auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
  if (!uv.empty()) mesh->setUv(std::move(uv));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

void PolygonExtrusion::CalculateAreaAndCentroid(const std::vector<Vector3>& vertices) {
  std::vector<Vector2> flat;
  for (const Vector3& vertex : vertices) flat.push_back(ToVector2(vertex));
  CalculateAreaAndCentroid(flat);
}

// Adds up the signed area edge by edge. The square (0,0), (2,0), (2,2), (0,2) sums to 8, so its
// area is 4, and 24 / (3 * 8) puts the centroid at 1 on each axis. The sign cancels in that
// division, so either winding works, and a repeated closing point adds nothing.
void PolygonExtrusion::CalculateAreaAndCentroid(const std::vector<Vector2>& vertices) {
  float area = 0.0f, cx = 0.0f, cy = 0.0f;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector2 &p = vertices[i], &q = vertices[(i + 1) % vertices.size()];
    const float c = p.x * q.y - q.x * p.y;
    area += c;
    cx += (p.x + q.x) * c;
    cy += (p.y + q.y) * c;
  }
  polygonArea = std::abs(area) / 2.0f;
  // An outline that encloses nothing has its centroid at its first point.
  polygonCentroid =
      area != 0.0f ? Vector2(cx / (3.0f * area), cy / (3.0f * area)) : (vertices.empty() ? kZero2 : vertices.front());
}

void PolygonExtrusionClone::Describe(Type<PolygonExtrusionClone>& type) {
  type.Field("polygonExtrusionHoleSource", &PolygonExtrusionClone::polygonExtrusionHoleSource);
}

void PolygonExtrusionClone::WhenCreated() {
  if (!polygonExtrusionHoleSource) return;
  polygonExtrusionHoleSource->AddClone(this);
  _bezierCurve.clear();
  // The outline's curve comes first and the holes follow in the source's order.
  _bezierCurve.push_back(polygonExtrusionHoleSource->outsideBezierCurve);
  for (const Ref<BezierCurve>& hole : polygonExtrusionHoleSource->holeBezierCurves) _bezierCurve.push_back(hole);
}

void PolygonExtrusionClone::WhenDestroyed() {
  // Taken off the source's list first, so the source no longer builds into a clone that is going
  // away.
  if (polygonExtrusionHoleSource) polygonExtrusionHoleSource->RemoveClone(this);
  EraseClones();
  _bezierCurve.clear();
}

void PolygonExtrusionClone::BuildClones(MeshRenderer* source) { BuildClones(std::vector{source}); }

// Makes one child object per source renderer, placed locally like the original. The old copies go
// first, so repeated calls do not pile up, and a clone without a source ends with none.
void PolygonExtrusionClone::BuildClones(const std::vector<MeshRenderer*>& sources) {
  EraseClones();
  if (!polygonExtrusionHoleSource) return;
  for (size_t i = 0; i < sources.size(); ++i) {
    if (!sources[i]) continue;
    const MeshRenderer& original = *sources[i];
    const Transform& from = *original.transform();
    const Ref<SceneObject> copy = SceneObject::Create(fmt::format("clone_{}", i), transform());
    copy->transform()->setLocalScale(from.localScale());
    copy->transform()->setLocalPosition(from.localPosition());
    copy->transform()->setLocalRotation(from.localRotation());
    MeshRenderer& shown = *copy->AddComponent<MeshRenderer>();
    // The mesh is shared by pointer with the original, so a change to its vertices shows in both.
    shown.setSharedMesh(original.sharedMesh());
    // A hidden original gives a hidden copy that has the mesh but takes over no materials or
    // shadow settings.
    if (original.enabled()) {
      shown.setSharedMaterials(original.sharedMaterials());
      shown.castShadows = original.castShadows;
      shown.receiveShadows = original.receiveShadows;
      // Offset once more, as the copies have always been placed.
      copy->transform()->setLocalPosition(copy->transform()->localPosition() + from.localPosition());
    } else {
      shown.setEnabled(false);
    }
    // The collider is copied even when the renderer is hidden, so an invisible solid still gets a
    // shape to collide with.
    if (const Ref<MeshCollider> collider = original.GetComponent<MeshCollider>()) {
      MeshCollider& copied = *copy->AddComponent<MeshCollider>();
      copied.sharedMesh = collider->sharedMesh;
      copied.material = collider->material;
      copied.convex = collider->convex;
    }
    goClones.push_back(copy);
  }
}

void PolygonExtrusionClone::EraseClones() {
  if (goClones.empty()) return;
  for (const Ref<SceneObject>& copy : goClones) {
    if (copy) Destroy(copy.get());
  }
  goClones.clear();
}

}  // namespace zeppit
