#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/scalar.h"

// Space is left-handed: x to the right, y up, z into the screen. Angles are in degrees.
// `==` on these types is exact; Near is the comparison that game code usually wants.
// A Vector3 narrows to a Vector2 by itself; ToVector3 goes the other way.
namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
/// Constructed as (w, x, y, z); the default is no rotation. `a * b` turns by `b` first.
using Quaternion = glm::quat;
/// Column-major; the default is the identity.
using Matrix4 = glm::mat4;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vector2 kZero2{0.0f, 0.0f};
inline constexpr Vector2 kOne2{1.0f, 1.0f};
inline constexpr Vector2 kRight2{1.0f, 0.0f};
inline constexpr Vector2 kLeft2{-1.0f, 0.0f};
inline constexpr Vector2 kUp2{0.0f, 1.0f};
inline constexpr Vector2 kDown2{0.0f, -1.0f};
inline constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

constexpr Vector3 ToVector3(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Positive when `b` lies counter-clockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float SquaredLength(Vector2 v) { return Dot(v, v); }
constexpr float SquaredLength(Vector3 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }

/// The same point but for rounding: a squared distance under 1e-10.
bool Near(Vector2 a, Vector2 b);
bool Near(Vector3 a, Vector3 b);
/// Neither NaN nor infinite in any component.
bool IsFinite(Vector2 v);
bool IsFinite(Vector3 v);

/// A vector no longer than 1e-5 gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
/// Turned a quarter counter-clockwise.
constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
/// Turned counter-clockwise.
Vector2 RotatedBy(Vector2 v, float degrees);
Vector2 Reflect(Vector2 direction, Vector2 unitNormal);
Vector3 Reflect(Vector3 direction, Vector3 unitNormal);
/// The part of `v` along `onto`; zero when `onto` is zero.
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t);
/// Blends the direction by angle and the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);

/// In [0, 180]; 0 when either vector is nearly zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// In [-180, 180], positive counter-clockwise; 0 for a nearly zero vector and for rounding noise.
float SignedAngle(Vector2 from, Vector2 to);
/// The whole angle between the two, negative when their cross product points against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// The reverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
/// `axis` may have any length; a zero one gives no rotation.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Takes kForward to `forward`, and kUp as near to `up` as it can; a zero `forward` gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn from one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The all-zero quaternion leaves the vector unchanged.
Vector3 Rotate(Quaternion rotation, Vector3 v);
/// The opposite turn of a unit quaternion.
Quaternion Inverse(Quaternion rotation);
/// The all-zero quaternion gives kIdentity.
Quaternion Normalized(Quaternion rotation);
/// The same rotation but for rounding.
bool Near(Quaternion a, Quaternion b);
float Angle(Quaternion from, Quaternion to);
/// Blends take the shorter arc. Lerp is the cheap one; Slerp turns at an even speed.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
/// All zeros when there is no inverse, as with a zero scale.
Matrix4 Inverse(const Matrix4& matrix);
/// For matrices without perspective.
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
/// Scales and rotates, but does not move.
Vector3 TransformVector(const Matrix4& matrix, Vector3 v);
/// TransformPoint with the perspective divide.
Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);
Vector3 PositionOf(const Matrix4& matrix);
/// The scale along the axes of `rotation`, signs kept; skew is lost. This is an object's world scale.
Vector3 ScaleOf(const Matrix4& matrix, Quaternion rotation);

}  // namespace platform
