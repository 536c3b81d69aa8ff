/*
 * Moves the content by its anchored position, under a finger or by itself. A drag fixes the grab
 * point and places the content from it at each move; `LateInFrame` meanwhile tracks the speed,
 * which `Coast` spends once the finger is gone, or uses to spring back from past an end. `putAt_`
 * ties these together: the view records there where it put the content, and another position found
 * in a frame without a drag means that the game moved it.
 */
#include "platform/canvas/scroll_view.h"

#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/layout.h"

namespace platform {
namespace {

/// Units a second, under which coasting ends.
constexpr float kSlowestSpeed = 1;
/// How quickly, per second, the remembered speed follows the finger's.
constexpr float kSpeedTracking = 20;
/// Units past its end at which the content counts as in place.
constexpr float kSettled = 0.01f;
constexpr float kUnitsPerNotch = 120;

Vector2 ClampInto(const Rect& range, Vector2 point) { return glm::clamp(point, range.min(), range.max()); }

// Also the share of the finger's movement that the content follows just past its end.
constexpr float kRubberGrip = 0.55f;

/// The farther it is pulled past its end the less it follows, and never by a whole view.
float Rubber(float excess, float viewLength) {
  // In a view of 1000, a pull of 100 past the end shows as about 52, and one of 1000 as about 355.
  return viewLength <= 0 ? 0 : Sign(excess) * viewLength * (1 - 1 / (std::abs(excess) * kRubberGrip / viewLength + 1));
}

/// How far the finger pulls past the end to stretch the content by `stretch`.
float Unrubber(float stretch, float viewLength) {
  if (viewLength <= 0) return 0;
  // Kept short of the whole view, where the divisor below would reach zero; the game may have put
  // the content that far out.
  const float shown = std::min(std::abs(stretch), viewLength * 0.99f);
  return Sign(stretch) * viewLength / kRubberGrip * shown / (viewLength - shown);
}

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content_).Field("viewport", &ScrollView::viewport_);
  type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
  type.Field("movement", &ScrollView::movement).Field("elasticity", &ScrollView::elasticity);
  type.Field("inertia", &ScrollView::inertia).Field("decelerationRate", &ScrollView::decelerationRate);
  type.Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::setContent(RectTransform* content) {
  if (content_ == content) return;
  content_ = content;
  dragging_ = false;
  touched_ = false;
  StopMovement();
}

Ref<RectTransform> ScrollView::viewport() const { return viewport_ ? viewport_ : rectTransform(); }

Rect ScrollView::Range() const {
  // Measured from the anchors up, so that it holds while a panel round the view is scaled to nothing.
  const Ref<RectTransform> window = viewport();
  Vector2 origin = kZero2;
  for (const Transform* step = content_; step && step != window.get(); step = step->parent()) {
    origin += ToVector2(step->localPosition());
  }
  const Vector2 scale = ToVector2(content_->localScale());
  const Rect view = window->rect();
  // Content smaller than the view is treated as grown about its pivot to the view's size.
  const Vector2 size = glm::max(content_->size() * scale, view.size());
  const Vector2 corner = origin - size * content_->pivot();
  // Where the content's lower left corner meets the view's. For a view 300 wide starting at 0, and
  // content 1000 wide with both its corner and its position at -200, this is 0, and the lowest is
  // 0 - 700 = -700.
  const Vector2 highest = content_->anchoredPosition() + view.min() - corner;
  return Rect::FromMinMax(highest - (size - view.size()), highest);
}

Vector2 ScrollView::normalizedPosition() const {
  if (!content_) return kZero2;
  const Rect range = Range();
  // The position falls as the view travels right or up: in a range from -700 to 0, -175 gives
  // 0.25. Past an end the result leaves 0 to 1.
  const Vector2 travelled = range.max() - content_->anchoredPosition();
  return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 0};
}

void ScrollView::setNormalizedPosition(Vector2 position) {
  ScrollTo(0, position.x);
  ScrollTo(1, position.y);
}

void ScrollView::setHorizontalPosition(float position) { ScrollTo(0, position); }
void ScrollView::setVerticalPosition(float position) { ScrollTo(1, position); }

void ScrollView::ScrollTo(int axis, float normalized) {
  if (!content_) return;
  Canvas::UpdateAll();
  const Rect range = Range();
  Vector2 position = content_->anchoredPosition();
  // Not clamped: 1.2 puts the content past its end, where it stays, since `putAt_` is left alone
  // and the move counts as the game's.
  position[axis] = range.max()[axis] - normalized * range.size()[axis];
  content_->setAnchoredPosition(position);
  velocity_[axis] = 0;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vector2 distance = glm::abs(event.delta);
  return (horizontal && distance.x >= distance.y) || (vertical && distance.y >= distance.x);
}

void ScrollView::OnDragPossible(const PointerEvent& event) {
  touched_ = true;
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vector2> local = ScreenToLocal(*viewport(), event.pressPosition);
  if (!content_ || !local) return;
  // Taken from where the finger landed, so the first `OnDrag` makes up the way it went before the
  // drag began.
  grabbedAt_ = *local;
  positionAtGrab_ = content_->anchoredPosition();
  // Grabbed past an end, the content stays under the finger: it is held as if pulled there.
  if (movement == Movement::Elastic) {
    const Vector2 nearest = ClampInto(Range(), positionAtGrab_);
    for (const int axis : {0, 1}) {
      const float stretch = positionAtGrab_[axis] - nearest[axis];
      if (Scrolls(axis) && stretch != 0) {
        // Content 355 past the end of a view of 1000 is held as if pulled by 1000, which `Rubber`
        // turns back into 355; without this it would jump to about 163.
        positionAtGrab_[axis] = nearest[axis] + Unrubber(stretch, viewport()->size()[axis]);
      }
    }
  }
  KillAnimations(content_.get());
  dragging_ = true;
  placed_ = false;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vector2> local = ScreenToLocal(*viewport(), event.position);
  if (!dragging_ || !content_ || !local) return;
  // Worked out from the grab each time, not by adding up deltas, so the content meets the finger
  // again when it returns from past an end.
  const Vector2 wanted = positionAtGrab_ + *local - grabbedAt_;
  const Vector2 allowed = movement == Movement::Unrestricted ? wanted : ClampInto(Range(), wanted);
  Vector2 position = content_->anchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float stretch = Rubber(wanted[axis] - allowed[axis], viewport()->size()[axis]);
    position[axis] = allowed[axis] + (movement == Movement::Elastic ? stretch : 0);
  }
  content_->setAnchoredPosition(position);
  // A drag can move and end before the next `LateInFrame`, which would otherwise take this for the
  // game's doing and drop the speed.
  putAt_ = position;
}

void ScrollView::OnEndDrag(const PointerEvent& event) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  if (!content_ || !vertical || dragging_) return;
  touched_ = true;
  const Vector2 position = content_->anchoredPosition();
  const Vector2 wanted = position - Vector2{0, notches * kUnitsPerNotch};
  // Held to the range in every movement mode, so the wheel does not stretch the content.
  content_->setAnchoredPosition({position.x, ClampInto(Range(), wanted).y});
  putAt_ = content_->anchoredPosition();
  StopMovement();
}

void ScrollView::WhenDisabled() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateInFrame() {
  const float seconds = Time::unscaledDelta();
  // With no time passed, the speed below would be a division by zero.
  if (!content_ || seconds <= 0) return;
  if (dragging_) {
    // At 60 frames a second the factor is a third: from rest, 10 units in a frame are 600 a
    // second, and the remembered speed becomes 200. A finger that stops before it lifts sheds its
    // speed the same way.
    velocity_ = Lerp(velocity_, (content_->anchoredPosition() - lastPosition_) / seconds, seconds * kSpeedTracking);
  } else {
    if (content_->anchoredPosition() != putAt_) {
      placed_ = true;
      touched_ = false;
      StopMovement();
    }
    Coast(seconds);
  }
  putAt_ = content_->anchoredPosition();
  if (content_->anchoredPosition() == lastPosition_) return;
  lastPosition_ = content_->anchoredPosition();
  onValueChanged.Raise(normalizedPosition());
}

void ScrollView::Coast(float seconds) {
  // Content that the game placed is left alone, even past an end, until `setVelocity` gives it a
  // speed.
  if (placed_ && velocity_ == kZero2) return;
  placed_ = false;
  // A content that layout is about to grow must not be pulled in by its old size.
  const Vector2 excess = glm::abs(content_->anchoredPosition() - ClampInto(Range(), content_->anchoredPosition()));
  if ((horizontal && excess.x > kSettled) || (vertical && excess.y > kSettled)) Layout::Flush();

  Vector2 position = content_->anchoredPosition();
  const Rect range = Range();
  for (const int axis : {0, 1}) {
    float& place = position[axis];
    float& speed = velocity_[axis];
    if (!Scrolls(axis)) continue;
    const float nearest = ClampInto(range, position)[axis];
    if (movement == Movement::Elastic && std::abs(place - nearest) > kSettled) {
      place = SmoothDamp(place, nearest, speed, elasticity, seconds);
      continue;
    }
    // The power of the elapsed time makes the decay independent of the frame rate: at 0.135, 1000
    // units a second become 135 after one second.
    speed = inertia && std::abs(speed) >= kSlowestSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    place += speed * seconds;
    if (movement == Movement::Clamped && std::abs(place - ClampInto(range, position)[axis]) > kSettled) {
      place = ClampInto(range, position)[axis];
      speed = 0;
    }
  }
  if (position != content_->anchoredPosition()) content_->setAnchoredPosition(position);
}

}  // namespace platform
