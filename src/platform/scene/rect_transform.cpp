/*
 * Derives a rectangle's position and size from its anchors, pivot, anchored position and size
 * difference. Setters store a value and call `Arrange`, which places the rectangle and goes down
 * to the children if its own rectangle changed. A position set directly takes the way back through
 * `WhenMoved`. Two counters tell of changes, one for each rectangle and one for all.
 */
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

uint32_t layoutChanges = 0;

}  // namespace

REGISTER_TYPE(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Base<Transform>()
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
      .Property("size", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
      .Property("pos", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

uint32_t RectTransform::layoutRevision() { return layoutChanges; }
void RectTransform::NoteLayoutChange() { ++layoutChanges; }

// Infinite and NaN input is dropped, and an unchanged value causes no work.
void RectTransform::setAnchorMin(Vector2 anchor) {
  if (IsFinite(anchor) && std::exchange(anchorMin_, anchor) != anchor) Arrange();
}

void RectTransform::setAnchorMax(Vector2 anchor) {
  if (IsFinite(anchor) && std::exchange(anchorMax_, anchor) != anchor) Arrange();
}

void RectTransform::setPivot(Vector2 pivot) {
  // A pivot moves `rect` without changing the size, so `Arrange` must be told to go on to the
  // children.
  if (IsFinite(pivot) && std::exchange(pivot_, pivot) != pivot) Arrange(true);
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  if (IsFinite(position) && std::exchange(anchoredPosition_, position) != position) Arrange();
}

void RectTransform::setSizeDelta(Vector2 size) {
  if (IsFinite(size) && std::exchange(sizeDelta_, size) != size) Arrange();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (kOne2 - pivot_); }

// Moves the lower left corner and leaves the upper right one. At width 100, pivot 0.5 and position
// 0, changing the offset from -50 to -30 gives width 80 and position 10, so the right side stays
// at 50.
void RectTransform::setOffsetMin(Vector2 offset) {
  const Vector2 move = offset - offsetMin();
  sizeDelta_ -= move;
  anchoredPosition_ += move * (kOne2 - pivot_);
  Arrange();
}

void RectTransform::setOffsetMax(Vector2 offset) {
  const Vector2 move = offset - offsetMax();
  sizeDelta_ += move;
  anchoredPosition_ += move * pivot_;
  Arrange();
}

// With anchors 0 and 1 in a parent 200 wide, a size of 150 is stored as -50.
void RectTransform::setSize(Vector2 size) { setSizeDelta(size - ParentRect().size() * (anchorMax_ - anchorMin_)); }

Rect RectTransform::rect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }

std::array<Vector3, 4> RectTransform::worldCorners() const {
  const Rect own = rect();
  return {TransformPoint({own.xMin(), own.yMin(), 0.0f}), TransformPoint({own.xMin(), own.yMax(), 0.0f}),
          TransformPoint({own.xMax(), own.yMax(), 0.0f}), TransformPoint({own.xMax(), own.yMin(), 0.0f})};
}

Rect RectTransform::ParentRect() const {
  const RectTransform* above = parent() ? parent()->asRect() : nullptr;
  return above ? above->rect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect above = ParentRect();
  return above.min() + above.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::WhenMoved() { anchoredPosition_ = ToVector2(localPosition()) - AnchorPoint(); }
void RectTransform::WhenAttached() { Arrange(); }

void RectTransform::Arrange(bool pivotMoved) {
  Place(ToVector3(AnchorPoint() + anchoredPosition_, localPosition().z));
  const Vector2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Children depend only on this rectangle's size and pivot, so the descent can stop here. `size_`
  // is stored first because they read it through `ParentRect`.
  if (std::exchange(size_, size) == size && !pivotMoved) return;
  ++rectRevision_;
  NoteLayoutChange();
  for (Transform* child : childList()) {
    if (RectTransform* below = child->asRect()) below->Arrange();
  }
}

}  // namespace platform
