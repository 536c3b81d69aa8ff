#pragma once

#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace platform {

/// Which placement stays as it is when an object gets a new parent.
enum class Keep : bool { Local, World };

/// An object's place in the tree and in the world. Every object has exactly one. Angles are degrees.
class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion rotation);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(Vector3 angles);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 scale);

  Vector3 position() const { return Vector3(localToWorld()[3]); }
  void setPosition(Vector3 position);
  Quaternion rotation() const;
  void setRotation(Quaternion rotation);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  Vector3 eulerAngles() const;
  void setEulerAngles(Vector3 angles);
  /// The scale along its own axes in the world; only near the truth under a skewing parent.
  Vector3 worldScale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  /// Turns about its own axes.
  void RotateLocal(Vector3 angles);
  /// Turns about the world's axes.
  void RotateWorld(Vector3 angles);
  void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

  const Matrix4& localToWorld() const {
    if (stale_) Refresh();
    return localToWorld_;
  }
  /// An axis whose scale is zero maps to zero.
  Matrix4 worldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Rotated and scaled.
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  /// Only rotated.
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;
  /// Differs from its last value whenever the world placement may have changed since.
  uint32_t revision() const {
    if (stale_) Refresh();
    return revision_;
  }

  /// Empty for a root.
  Ref<Transform> parent() const { return parent_; }
  /// Becomes the last child; `nullptr` makes it a root, which is kept alive if its former root was.
  void SetParent(Transform* parent, Keep keep = Keep::World);
  Transform* root() const;
  /// True for itself too.
  bool IsChildOf(const Transform* ancestor) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Empty when out of range.
  Ref<Transform> child(int index) const;
  /// A snapshot, safe to walk while children come and go.
  std::vector<Ref<Transform>> children() const { return {children_.begin(), children_.end()}; }
  /// The live list, for walks that change nothing.
  const std::vector<Transform*>& childList() const { return children_; }
  /// The descendant at a path of names such as "Panel/Title"; empty when there is none.
  Ref<Transform> Find(std::string_view path) const;
  int siblingIndex() const;
  /// Clamped to the siblings there are.
  void setSiblingIndex(int index);
  void SetAsFirstSibling() { setSiblingIndex(0); }
  void SetAsLastSibling();
  /// Differs from its last value whenever a child has come, gone, changed order or changed its own active flag.
  uint32_t childrenRevision() const { return childrenRevision_; }
  /// Itself, if it is a `RectTransform`.
  virtual RectTransform* asRect() { return nullptr; }

 protected:
  /// Moves it without telling a subclass.
  void Place(Vector3 localPosition);
  virtual void WhenMoved() {}
  virtual void WhenAttached() {}

 private:
  friend class Lifecycle;
  void Refresh() const;
  void MarkStale();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t childrenRevision_ = 0;
  mutable Matrix4 localToWorld_{1.0f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable uint32_t revision_ = 0;
  mutable bool stale_ = true;
};

}  // namespace platform
