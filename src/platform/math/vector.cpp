/*
 * Implements the vector, quaternion and matrix arithmetic on top of glm. Many 2D versions lift
 * their input to 3D with z = 0 and share the 3D code. Steps that are sensitive to rounding, such
 * as angles and building rotations, run in double and narrow to float at the end. The rotation
 * functions build on one another: FromToRotation needs Angle to return exactly 0 or 180 for
 * parallel vectors, and EulerAngles relies on the turn order that Euler uses.
 */
#include "platform/math/vector.h"

#include <algorithm>

namespace platform {
namespace {

// Compared with squared lengths, which saves a square root; it stands for a distance of about
// 1e-5.
constexpr float kSamePointSquared = 9.999999e-11f;
constexpr float kShortestDirection = 1e-5f;
/// The sine of an angle that is no more than the rounding of two parallel float vectors.
constexpr double kNoiseSine = 3e-7;

using Precise = glm::dvec3;

/// Unlike Normalized, keeps the direction of however short a vector.
Precise DirectionOf(Precise v) {
  const double length = glm::length(v);
  return length > 0.0 ? v / length : Precise(0.0);
}

// Crossing with an axis nearly parallel to `unit` would give a tiny, noisy vector. Below 0.9 in x
// the cross product with kRight is at least about 0.43 long; otherwise `unit` lies far from kUp.
Vector3 AnyPerpendicular(Vector3 unit) {
  return Normalized(std::abs(unit.x) < 0.9f ? Cross(unit, kRight) : Cross(unit, kUp));
}

// Maps the range of atan2 onto [0, 360): -90 becomes 270.
float ToWholeTurn(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Noise just below zero would otherwise read as 360.
  if (degrees < -1e-4f) return degrees + 360.0f;
  return degrees > 0.0f ? degrees : 0.0f;
}

// A quaternion and its negative are the same rotation; choosing the sign with a non-negative dot
// product makes a blend take the shorter arc.
Quaternion OnSameSide(Quaternion rotation, Quaternion as) {
  return glm::dot(rotation, as) < 0.0f ? -rotation : rotation;
}

}  // namespace

bool Near(Vector2 a, Vector2 b) { return SquaredLength(a - b) < kSamePointSquared; }
bool Near(Vector3 a, Vector3 b) { return SquaredLength(a - b) < kSamePointSquared; }
bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vector3 v) { return IsFinite(ToVector2(v)) && std::isfinite(v.z); }

Vector2 Normalized(Vector2 v) { return ToVector2(Normalized(ToVector3(v))); }

Vector3 Normalized(Vector3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : kZero;
}

Vector2 ClampLength(Vector2 v, float maxLength) { return ToVector2(ClampLength(ToVector3(v), maxLength)); }

Vector3 ClampLength(Vector3 v, float maxLength) {
  // Comparing squares avoids the root for vectors within the limit, and a zero vector never
  // reaches the division. An infinite limit returns `v` unchanged.
  return SquaredLength(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

Vector2 RotatedBy(Vector2 v, float degrees) {
  const float radians = degrees * kDegreesToRadians;
  // `v` and its perpendicular serve as axes: (1, 0) turned by 90 gives (0, 1).
  return v * std::cos(radians) + Perpendicular(v) * std::sin(radians);
}

Vector2 Reflect(Vector2 direction, Vector2 unitNormal) { return glm::reflect(direction, unitNormal); }
Vector3 Reflect(Vector3 direction, Vector3 unitNormal) { return glm::reflect(direction, unitNormal); }

// `onto` need not be a unit vector, as its squared length is divided out: (3, 4, 0) onto (2, 0, 0)
// gives (3, 0, 0).
Vector3 Project(Vector3 v, Vector3 onto) {
  const float squaredLength = SquaredLength(onto);
  return squaredLength > 0.0f ? onto * Dot(v, onto) / squaredLength : kZero;
}

// A zero normal removes nothing, so `v` comes back whole.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// A `t` outside [0, 1] runs past the ends. At 1, rounding may leave the result slightly off `to`.
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  // A vector near zero has no direction to turn, so the blend is a straight line instead.
  if (Near(from, kZero) || Near(to, kZero)) return Lerp(from, to, t);
  // Turning and length are blended apart: halfway from (2, 0, 0) to (0, 4, 0) points at 45 degrees
  // with length 3.
  const Quaternion turn = Slerp(kIdentity, FromToRotation(from, to), t);
  return Rotate(turn, Normalized(from)) * Lerp(Length(from), Length(to), t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return ToVector2(MoveTowards(ToVector3(current), ToVector3(target), maxDistance));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // Returns the target itself, so an exact comparison sees the arrival. The zero test is needed
  // for a negative `maxDistance`, which moves away from the target and would otherwise divide by
  // zero here.
  if (distance == 0.0f || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  Vector3 speed = ToVector3(velocity);
  const Vector3 result = SmoothDamp(ToVector3(current), ToVector3(target), speed, smoothTime, deltaTime, maxSpeed);
  velocity = ToVector2(speed);
  return ToVector2(result);
}

// Follows a critically damped spring, solved exactly for the step rather than approximated.
// `velocity` carries the state between calls, so the caller must keep it and pass it back each
// time. With no time elapsed, both position and velocity stay as they are.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2.0f / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  // Limiting the offset limits the speed: a far target is replaced by a nearer point, `current -
  // offset`, on the same line.
  const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vector3 drift = (velocity + offset * frequency) * deltaTime;
  const Vector3 result = current - offset + (offset + drift) * decay;

  // Positive when the result lies beyond the target as seen from the start: going from 0 to 10 and
  // landing on 10.5 gives 10 * 0.5. The motion then stops at the target.
  const bool overshot = Dot(target - current, result - target) > 0.0f;
  velocity = overshot ? kZero : (velocity - drift * frequency) * decay;
  return overshot ? target : result;
}

float Angle(Vector2 from, Vector2 to) { return Angle(ToVector3(from), ToVector3(to)); }

// Uses atan2 of sine and cosine because acos loses precision near 0 and 180. A sine within the
// noise becomes zero, so parallel vectors give exactly 0 and opposite ones exactly 180;
// SignedAngle and FromToRotation compare against those values.
float Angle(Vector3 from, Vector3 to) {
  const Precise a = from;
  const Precise b = to;
  const double lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15) return 0.0f;
  const double sine = glm::length(glm::cross(a, b)) / lengths;
  return static_cast<float>(glm::degrees(std::atan2(sine < kNoiseSine ? 0.0 : sine, glm::dot(a, b) / lengths)));
}

float SignedAngle(Vector2 from, Vector2 to) { return SignedAngle(ToVector3(from), ToVector3(to), kForward); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float angle = Angle(from, to);
  // At 0 and 180 the cross product is only noise, and its sign would flip at random.
  if (angle == 0.0f || angle == 180.0f) return angle;
  return angle * Sign(Dot(axis, Cross(from, to)));
}

Quaternion Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

// Reads the angles from the rotated axes: forward is (cos x sin y, -sin x, cos x cos y), and the
// heights of right and up give z. Since `level` is not negative, x stays within 90 degrees of
// level, so Euler(120, 0, 0) comes back as about (60, 180, 180), the same rotation.
Vector3 EulerAngles(Quaternion rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const Precise& right = axes[0];
  const Precise& up = axes[1];
  const Precise& forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = ToWholeTurn(std::atan2(-forward.y, level));
  // Looking straight up or down, y and z turn about the same line: y takes all of it.
  if (level < 1e-5) return {pitch, ToWholeTurn(std::atan2(-right.z, right.x)), 0.0f};
  return {pitch, ToWholeTurn(std::atan2(forward.x, forward.z)), ToWholeTurn(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  // Only an exact zero counts as no axis; DirectionOf keeps short ones usable, such as the cross
  // product of two nearly parallel directions.
  if (axis == kZero) return kIdentity;
  return Quaternion(glm::angleAxis(glm::radians(static_cast<double>(degrees)), DirectionOf(axis)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (forward == kZero) return kIdentity;
  const Precise z = DirectionOf(forward);
  const Precise side = glm::cross(DirectionOf(up), z);
  // `up` is zero or parallel to `forward`, so it cannot fix the roll; the shortest turn is used
  // instead.
  if (glm::length(side) < 1e-6) return FromToRotation(kForward, forward);
  const Precise x = DirectionOf(side);
  return Quaternion(glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  const Precise a = DirectionOf(from);
  const Precise b = DirectionOf(to);
  const float angle = Angle(Vector3(a), Vector3(b));
  // Opposite directions have no usable cross product, so any perpendicular axis serves for the
  // half turn. For a zero input Angle is 0, which gives no rotation.
  return AngleAxis(angle, angle == 180.0f ? AnyPerpendicular(a) : Vector3(glm::cross(a, b)));
}

// Expands the quaternion product into two cross products, which holds for unit quaternions. For 90
// degrees about z and (1, 0, 0), the added term is (-1, 1, 0), giving (0, 1, 0).
Vector3 Rotate(Quaternion rotation, Vector3 v) {
  const Vector3 axis(rotation.x, rotation.y, rotation.z);
  const Vector3 swing = Cross(axis, v);
  return v + (swing * rotation.w + Cross(axis, swing)) * 2.0f;
}

Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }
// The absolute value treats a quaternion and its negative as equal. The limit allows a difference
// of roughly 0.16 degrees.
bool Near(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 0.999999f; }

float Angle(Quaternion from, Quaternion to) {
  const Quaternion turn = Inverse(from) * to;
  // The absolute value of w selects the shorter way round, so a turn of 270 degrees measures 90.
  return 2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
  // The straight blend shortens the quaternion, so it is brought back to unit length.
  return Normalized(from * (1.0f - t) + OnSameSide(to, from) * t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
// glm::slerp flips the sign for the shorter arc itself, so OnSameSide is not needed.
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
  const float angle = Angle(current, target);
  // The step becomes a share of the whole angle: 30 of 90 degrees is a third. The zero test keeps
  // a negative step from dividing by zero.
  return angle == 0.0f || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Each column is a rotated axis times its own scale, and the last one is the position.
  return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
          Vector4(position, 1.0f)};
}

Matrix4 Inverse(const Matrix4& matrix) {
  // Also rejects determinants too small for a normal float: a uniform scale of 1e-13 has about
  // 1e-39 and gives zeros.
  return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0.0f);
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1.0f)); }
Vector3 TransformVector(const Matrix4& matrix, Vector3 v) { return Vector3(matrix * Vector4(v, 0.0f)); }

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
  const Vector4 projected = matrix * Vector4(point, 1.0f);
  return projected.w == 0.0f ? kZero : Vector3(projected) / projected.w;
}

Vector3 PositionOf(const Matrix4& matrix) { return Vector3(matrix[3]); }

Vector3 ScaleOf(const Matrix4& matrix, Quaternion rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Measuring along the rotated axes keeps the sign that a column's length would lose: a scale of
  // (2, -3, 1) put in by Compose comes back as such.
  return {Dot(axes[0], Vector3(matrix[0])), Dot(axes[1], Vector3(matrix[1])), Dot(axes[2], Vector3(matrix[2]))};
}

}  // namespace platform
