#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/scene/transform.h"

namespace platform {

/// The transform of a rectangle that hangs from anchors in its parent's rectangle; y points up. Its local position
/// follows from the anchors at once, and setting a position moves `anchoredPosition`.
class RectTransform : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Fractions of the parent's rectangle, from its bottom left.
  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 anchor);
  /// The fraction of its own rectangle that it is placed by, turns about and scales from.
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 pivot);
  /// From the anchors to the pivot.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 position);
  /// Its size less the distance between its anchors.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 size);
  /// From the lower left anchor to the lower left corner.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 offset);
  /// From the upper right anchor to the upper right corner.
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 offset);

  Vector2 size() const { return size_; }
  /// Gives it that size with the anchors that it has.
  void setSize(Vector2 size);
  /// In its own space, whose origin is the pivot.
  Rect rect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  /// Differs from its last value whenever `rect` has changed.
  uint32_t rectRevision() const { return rectRevision_; }

  /// Differs from its last value whenever any rectangle has changed its size, pivot, parent, order or activity.
  static uint32_t layoutRevision();

  RectTransform* asRect() override { return this; }

 private:
  friend class Lifecycle;
  static void NoteLayoutChange();
  void WhenMoved() override;
  void WhenAttached() override;
  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void Arrange(bool pivotMoved = false);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  Vector2 size_{100, 100};
  uint32_t rectRevision_ = 0;
};

}  // namespace platform
