#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/runtime.h"

namespace zeppit {

/// Points, segments and the conversions between 2D and 3D.
namespace VectorUtil {

/// The foot of `point` on the line through the segment, not held to the segment.
Vector3 ProjectPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd);
/// `point` when it lies between the ends; otherwise the nearer end.
Vector3 ClampProjection(Vector3 point, Vector3 start, Vector3 end);
/// The segment's nearest point.
Vector3 ClampPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd);
inline Vector2 GetV2fromV3(Vector3 point) { return ToVector2(point); }
inline Vector3 GetV3fromV2(Vector2 point) { return ToVector3(point); }
std::vector<Vector3> ConvertV2ToV3List(std::span<const Vector2> points);
std::vector<Vector2> ConvertV3ToV2List(std::span<const Vector3> points);

}  // namespace VectorUtil

namespace MathUtils {

/// Even-odd; false for fewer than 3 points.
bool IsPointInsideCountour(std::span<const Vector2> contour, Vector2 point);
/// Where segment p1-p2 crosses segment p3-p4, ends included.
std::optional<Vector2> LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);

}  // namespace MathUtils

/// Changes a transform while its children keep their place in the world.
namespace TransformUtils {

struct TransformData {
  Ref<Transform> transform;
  Vector3 Position;
  Quaternion Rotation;
  Matrix4 LocalToWorldMatrix;
};

std::vector<TransformData> SaveTransformData(const Transform& t);
void LoadChildsTransformData(const Transform& parent, const std::vector<TransformData>& childsData);
void SetPositionUpdateChilds(Transform& t, Vector3 position);
void SetRotationUpdateChilds(Transform& t, Quaternion rotation);
void SetScaleUpdateChilds(Transform& t, Vector3 scale);
void SetTRSUpdateChilds(Transform& t, Vector3 position, Quaternion rotation, Vector3 scale);
/// Scales `t` so that its world scale becomes `scale`.
void SetWorldScale(Transform& t, Vector3 scale);

}  // namespace TransformUtils

namespace GameUtils {

/// Shared by whoever needs a block of overrides for a moment.
PropertyBlock& pixelPropBlock();
/// `x` carried from the range x1..x2 onto y1..y2, on the same line beyond them.
float Map(float x, float x1, float x2, float y1, float y2);

}  // namespace GameUtils

/// Evens out the joints of a hierarchy of bodies, so that a light link does not give way to a heavy one.
class NormalizeMass : public Component {
 public:
  static void Describe(Type<NormalizeMass>&) {}
  static void Apply(Transform& root);

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
