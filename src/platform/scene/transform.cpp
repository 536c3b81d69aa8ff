/*
 * Keeps local position, rotation and scale as the source, and derives the world matrix and
 * rotation from them on demand. Setters store a local value and mark the subtree stale; the next
 * read of a world value calls Refresh, which works up through the parents. World setters convert
 * into the parent's space and go through the local ones. Changes of parent and sibling order go
 * through Lifecycle.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/internal/lifecycle.h"

namespace platform {
namespace {

// A scale of zero gives 0 instead of infinity, so a flattened axis maps to 0.
float SafeInverse(float value) { return std::abs(value) > 1e-12f ? 1.0f / value : 0.0f; }

/// Undoes a transform's own rotation and scale.
Vector3 Undo(const Transform& transform, Vector3 v) {
  // The rotation is undone first, because the scale lies along the transform's own axes.
  const Vector3 scale = transform.localScale();
  return Rotate(Inverse(transform.localRotation()), v) *
         Vector3(SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z));
}

}  // namespace

REGISTER_TYPE(Transform);

void Transform::Describe(Type<Transform>& type) {
  type.Property("position", &Transform::localPosition, &Transform::setLocalPosition)
      .Property("rotation", &Transform::localRotation,
                [](Transform& transform, Quaternion rotation) {
                  // As it is, so that a copy is exact.
                  transform.localRotation_ = rotation;
                  // Needed because this setter bypasses setLocalRotation, which would mark it.
                  transform.MarkStale();
                })
      .Property("scale", &Transform::localScale, &Transform::setLocalScale);
  type.Operation("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}

// A fresh transform has fresh ancestors, so a stale one has only stale descendants.
void Transform::MarkStale() {
  if (std::exchange(stale_, true)) return;
  for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
  localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  if (parent_) {
    localToWorld_ = parent_->localToWorld() * localToWorld_;
    // Reads the parent's field directly, relying on the localToWorld() call above to have
    // refreshed the parent.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  }
  stale_ = false;
  // Counts recomputations, not changes: three moves before one read raise it by one.
  ++revision_;
}

// Unlike setLocalPosition, this does not reject infinite or NaN values and does not call
// WhenMoved.
void Transform::Place(Vector3 localPosition) {
  if (localPosition == localPosition_) return;
  localPosition_ = localPosition;
  MarkStale();
}

void Transform::setLocalPosition(Vector3 position) {
  if (position == localPosition_ || !IsFinite(position)) return;
  Place(position);
  WhenMoved();
}

void Transform::setLocalRotation(Quaternion rotation) {
  // The sum of squares is finite only if each component is, so one test catches every NaN and
  // infinity.
  if (rotation == localRotation_ || !std::isfinite(glm::dot(rotation, rotation))) return;
  localRotation_ = Normalized(rotation);
  MarkStale();
}

void Transform::setLocalScale(Vector3 scale) {
  if (scale == localScale_ || !IsFinite(scale)) return;
  localScale_ = scale;
  MarkStale();
}

Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(Vector3 angles) { setLocalRotation(Euler(angles)); }

void Transform::setPosition(Vector3 position) {
  // Under an unrotated root at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0, 0),
  // as (14 − 10) / 2 = 2.
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  if (stale_) Refresh();
  return worldRotation_;
}

void Transform::setRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  setPosition(position);
  setRotation(rotation);
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::setEulerAngles(Vector3 angles) { setRotation(Euler(angles)); }

Vector3 Transform::worldScale() const {
  if (!parent_) return localScale_;
  // Under an even scale the product is exact, and stays the same however the object turns.
  const Vector3 above = parent_->worldScale();
  // For example, (2, 2, 2) above and a local scale of (1, 3, 1) give (2, 6, 2).
  if (above.x == above.y && above.y == above.z) return above * localScale_;
  return ScaleOf(localToWorld(), rotation());
}

Vector3 Transform::right() const { return TransformDirection(kRight); }
Vector3 Transform::up() const { return TransformDirection(kUp); }
Vector3 Transform::forward() const { return TransformDirection(kForward); }
// Multiplying on the right turns about the object's own axes; RotateWorld multiplies on the left
// to turn about the world's.
void Transform::RotateLocal(Vector3 angles) { setLocalRotation(localRotation_ * Euler(angles)); }
void Transform::RotateWorld(Vector3 angles) { setRotation(Euler(angles) * rotation()); }

void Transform::LookAt(Vector3 point, Vector3 up) {
  // A point at the object's own position gives no direction, so the rotation stays.
  if (!Near(point, position())) setRotation(LookRotation(point - position(), up));
}

Matrix4 Transform::worldToLocal() const {
  // The columns are the images of the three axes and of the origin. Building them from the inverse
  // functions keeps a zero scale from producing infinities.
  return {Vector4(InverseTransformVector(kRight), 0.0f), Vector4(InverseTransformVector(kUp), 0.0f),
          Vector4(InverseTransformVector(kForward), 0.0f), Vector4(InverseTransformPoint(kZero), 1.0f)};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return platform::TransformPoint(localToWorld(), local); }
Vector3 Transform::TransformVector(Vector3 local) const { return platform::TransformVector(localToWorld(), local); }
Vector3 Transform::TransformDirection(Vector3 local) const { return Rotate(rotation(), local); }
Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Rotate(Inverse(rotation()), world); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The parents are undone first, from the root down, then this transform's own offset, rotation
  // and scale.
  return Undo(*this, (parent_ ? parent_->InverseTransformPoint(world) : world) - localPosition_);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  return Undo(*this, parent_ ? parent_->InverseTransformVector(world) : world);
}

void Transform::SetParent(Transform* parent, Keep keep) { Lifecycle::Reparent(*this, parent, keep); }

Transform* Transform::root() const { return parent_ ? parent_->root() : transform(); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Ref<Transform> Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : children_) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch does not end the search: with two children named Panel, "Panel/Title" is
    // found in the second if the first has no Title.
    if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  const std::vector<Transform*>& siblings = Lifecycle::Siblings(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (destroyed()) return;
  std::vector<Transform*>& siblings = Lifecycle::Siblings(*this);
  // An index past the end means the last place: among 4 siblings the largest int becomes 3, which
  // is the end of the list once this one is erased.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  Lifecycle::NoteTreeChange(*this);
}

void Transform::SetAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace platform
