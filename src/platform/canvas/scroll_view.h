#pragma once

#include "platform/canvas/pointer.h"

namespace platform {

/// Lets a finger move its content within its viewport. Its whole rectangle takes touches; a `Mask` hides the rest.
/// A finger that takes hold of the content stops the animations of its transform. Where the game puts the content
/// itself, past an end too, it stays, still, until a finger or a new speed moves it.
/// A subclass that has its own WhenDisabled or LateInFrame calls these too.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  static void Describe(Type<ScrollView>& type);

  Ref<RectTransform> content() const { return content_; }
  void setContent(RectTransform* content);
  /// Its own rectangle, unless another was given.
  Ref<RectTransform> viewport() const;
  /// 0 shows the content's left or bottom, 1 its right or top.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 position);
  void setHorizontalPosition(float position);
  void setVerticalPosition(float position);
  /// Of the content, in units a second.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = kZero2; }
  bool isDragging() const { return dragging_; }
  /// Whether a finger has landed on it, or the wheel turned over it, since the game last placed the content: the
  /// content is the player's then, and a game that would move it by itself leaves it be.
  bool touched() const { return touched_; }

  /// It wants drags that run mainly along an axis that it scrolls, so others go to a view round it.
  bool WantsDrag(const PointerEvent& event) const override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// About how many seconds it takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Raised with the normalised position in each frame in which the content has moved.
  Response<Vector2> onValueChanged;

 protected:
  void LateInFrame() override;
  void WhenDisabled() override;
  /// Moves the content for one frame in which no finger holds it.
  virtual void Coast(float seconds);
  /// The content's anchored position when the last drag began.
  Vector2 positionAtGrab() const { return positionAtGrab_; }

 private:
  /// The content's anchored positions at which it covers the viewport.
  Rect Range() const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void ScrollTo(int axis, float normalized);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Vector2 velocity_ = kZero2;
  Vector2 lastPosition_ = kZero2;
  Vector2 grabbedAt_ = kZero2;
  Vector2 positionAtGrab_ = kZero2;
  /// Where this view last put the content; anywhere else, the game has placed it.
  Vector2 putAt_ = kZero2;
  bool dragging_ = false;
  bool placed_ = false;
  bool touched_ = false;
};

}  // namespace platform
