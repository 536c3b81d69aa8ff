/*
 * Small helpers for points, outlines, transforms and joints, mostly free functions without state.
 * The exception is pixelPropBlock, which hands every caller one shared block. The functions that
 * move a transform but hold its children share one path: record the children's world placement,
 * change the transform, then write that placement back. NormalizeMass runs its joint pass once
 * before the first frame, and its static Apply can also be called for another root.
 */
#include "geometry/curves/geometry_utilities.h"

#include "platform/physics/physics_3d.h"

namespace zeppit {

namespace VectorUtil {

Vector3 ProjectPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd) {
  return segmentStart + Project(point - segmentStart, segmentEnd - segmentStart);
}

// Expects a point already on the line through both ends, as ProjectPoint yields. Such a point lies
// outside when it is farther from one end than the segment is long: with ends at 0 and 10 and a
// point at 12, the squares are 144 and 4 against 100, so the end at 10 is returned.
Vector3 ClampProjection(Vector3 point, Vector3 start, Vector3 end) {
  const float a = SquaredLength(point - start), b = SquaredLength(point - end), length = SquaredLength(start - end);
  if (a > length || b > length) return a > b ? end : start;
  return point;
}

Vector3 ClampPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd) {
  return ClampProjection(ProjectPoint(point, segmentStart, segmentEnd), segmentStart, segmentEnd);
}

std::vector<Vector3> ConvertV2ToV3List(std::span<const Vector2> points) {
  std::vector<Vector3> converted;
  for (const Vector2& point : points) converted.push_back(ToVector3(point));
  return converted;
}

std::vector<Vector2> ConvertV3ToV2List(std::span<const Vector3> points) {
  std::vector<Vector2> converted;
  for (const Vector3& point : points) converted.push_back(ToVector2(point));
  return converted;
}

}  // namespace VectorUtil

namespace MathUtils {

bool IsPointInsideCountour(std::span<const Vector2> contour, Vector2 point) {
  if (contour.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const Vector2 &a = contour[i], &b = contour[j];
    // One end of the range counts and the other does not, so a corner shared by two edges is
    // crossed once, and vertical edges drop out.
    if ((a.x < point.x) != (point.x <= b.x)) continue;
    const Vector2 l = a.x < b.x ? a : b, r = a.x < b.x ? b : a;
    // Tells whether the edge passes above the point, multiplied out to avoid a division. For an
    // edge from (0,0) to (4,4) and point (2,1), 4 < 8 flips the result.
    if ((r.x - l.x) * (point.y - l.y) < (point.x - l.x) * (r.y - l.y)) inside = !inside;
  }
  return inside;
}

std::optional<Vector2> LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const Vector2 d = p2 - p1;
  const float a = d.y * (p3.x - p4.x) - d.x * (p3.y - p4.y);
  // Parallel segments end here, overlapping ones on the same line included.
  if (a == 0.0f) return std::nullopt;
  const float b = (p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x);
  const float c = d.x * (p1.y - p3.y) - d.y * (p1.x - p3.x);
  const bool crosses =
      a > 0.0f ? (b >= 0.0f && b <= a && c >= 0.0f && c <= a) : (b <= 0.0f && b >= a && c <= 0.0f && c >= a);
  if (!crosses) return std::nullopt;
  // b / a is the share of the way from p1 to p2. For (0,0)-(4,0) against (1,-1)-(1,1), a is 8 and
  // b is 2, which gives (1,0).
  return p1 + d * (b / a);
}

}  // namespace MathUtils

namespace TransformUtils {

std::vector<TransformData> SaveTransformData(const Transform& t) {
  std::vector<TransformData> saved;
  for (Transform* child : t.childList()) {
    saved.push_back({child, child->position(), child->rotation(), child->localToWorld()});
  }
  return saved;
}

void LoadChildsTransformData(const Transform& parent, const std::vector<TransformData>& childsData) {
  for (const TransformData& data : childsData) {
    if (!data.transform) continue;
    Transform& child = *data.transform;
    // Position and rotation go first because the scale below is worked out from the resulting
    // local rotation.
    child.SetPositionAndRotation(data.Position, data.Rotation);
    const Matrix4 turn = glm::mat4_cast(child.localRotation());
    const Matrix4 m = parent.worldToLocal() * data.LocalToWorldMatrix;
    // Taking the turn out of the child's old world matrix, seen from the changed parent, leaves
    // the scale on the diagonal. A child of world scale 1 under a parent grown to 2 gets 0.5; any
    // skew is dropped.
    const Matrix4 scale = glm::transpose(turn) * m;
    child.setLocalScale({scale[0][0], scale[1][1], scale[2][2]});
  }
}

void SetPositionUpdateChilds(Transform& t, Vector3 position) {
  const auto saved = SaveTransformData(t);
  t.setLocalPosition(position);
  LoadChildsTransformData(t, saved);
}

void SetRotationUpdateChilds(Transform& t, Quaternion rotation) {
  const auto saved = SaveTransformData(t);
  t.setLocalRotation(rotation);
  LoadChildsTransformData(t, saved);
}

void SetScaleUpdateChilds(Transform& t, Vector3 scale) {
  const auto saved = SaveTransformData(t);
  t.setLocalScale(scale);
  LoadChildsTransformData(t, saved);
}

void SetTRSUpdateChilds(Transform& t, Vector3 position, Quaternion rotation, Vector3 scale) {
  const auto saved = SaveTransformData(t);
  t.setLocalPosition(position);
  t.setLocalRotation(rotation);
  t.setLocalScale(scale);
  LoadChildsTransformData(t, saved);
}

void SetWorldScale(Transform& t, Vector3 scale) {
  if (!t.parent()) {
    t.setLocalScale(scale);
    return;
  }
  // With local scale 2 and world scale 6, a wanted 12 gives 2 * 12 / 6 = 4.
  t.setLocalScale(t.localScale() * scale / t.worldScale());
}

}  // namespace TransformUtils

namespace GameUtils {

PropertyBlock& pixelPropBlock() {
  static PropertyBlock block;
  return block;
}

float Map(float x, float x1, float x2, float y1, float y2) {
  const float s = (y2 - y1) / (x2 - x1);
  return y1 - s * x1 + s * x;
}

}  // namespace GameUtils

REGISTER_TYPE(NormalizeMass);

Routine NormalizeMass::BeforeFirstFrame() {
  Apply(*transform());
  co_return;
}

void NormalizeMass::Apply(Transform& root) {
  const Ref<Joint3D> joint = root.GetComponent<Joint3D>();
  const Ref<Body3D> body = root.GetComponent<Body3D>();
  if (joint && joint->connectedBody && body && body->mass() > 0.0f) {
    // A body of mass 2 joined to one of mass 10 gets a massScale of 5. Joints without a connected
    // body keep their settings.
    joint->massScale = joint->connectedBody->mass() / body->mass();
    joint->connectedMassScale = 1.0f;
  }
  for (Transform* child : root.childList()) Apply(*child);
}

}  // namespace zeppit
