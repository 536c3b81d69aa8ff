// The short forms of value animation. Each animation's target is its first argument; an empty one gives a finished
// handle. Durations are seconds and angles degrees.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/tween.h"
#include "platform/scene/rect_transform.h"

namespace platform {

class Camera;
class Material;

Tween AnimatePosition(Transform* target, Vector3 to, float seconds);
Tween AnimatePositionX(Transform* target, float to, float seconds);
Tween AnimatePositionY(Transform* target, float to, float seconds);
Tween AnimatePositionZ(Transform* target, float to, float seconds);
Tween AnimateLocalPosition(Transform* target, Vector3 to, float seconds);
Tween AnimateLocalPositionX(Transform* target, float to, float seconds);
Tween AnimateLocalPositionY(Transform* target, float to, float seconds);
Tween AnimateLocalPositionZ(Transform* target, float to, float seconds);

Tween AnimateScale(Transform* target, Vector3 to, float seconds);
Tween AnimateScale(Transform* target, float to, float seconds);
Tween AnimateScaleX(Transform* target, float to, float seconds);
Tween AnimateScaleY(Transform* target, float to, float seconds);
Tween AnimateScaleZ(Transform* target, float to, float seconds);

enum class Turn {
  Shortest,  ///< Each angle goes the shorter way round.
  Full,      ///< From the present angles, each in [0, 360), to exactly those given, which may lie past 360.
};
/// A `Relative` rotation always turns by the whole of `angles`.
Tween AnimateRotation(Transform* target, Vector3 angles, float seconds, Turn turn = Turn::Shortest);
Tween AnimateLocalRotation(Transform* target, Vector3 angles, float seconds, Turn turn = Turn::Shortest);
Tween AnimateRotation(Transform* target, Quaternion to, float seconds);
Tween AnimateLocalRotation(Transform* target, Quaternion to, float seconds);
/// Turns by the whole of `angles` about its own axes.
Tween AnimateSpin(Transform* target, Vector3 angles, float seconds);

Tween AnimateAnchoredPosition(RectTransform* target, Vector2 to, float seconds);
Tween AnimateAnchoredPositionX(RectTransform* target, float to, float seconds);
Tween AnimateAnchoredPositionY(RectTransform* target, float to, float seconds);
Tween AnimateSizeDelta(RectTransform* target, Vector2 to, float seconds);

/// Travels to `to` in `jumps` arcs, each rising `height` above the straight line.
Tween Jump(Transform* target, Vector3 to, float height, int jumps, float seconds);
Tween JumpLocal(Transform* target, Vector3 to, float height, int jumps, float seconds);
Tween JumpAnchored(RectTransform* target, Vector2 to, float height, int jumps, float seconds);

/// Springs out by `punch` and swings back to where it began, `vibrato` swings a second. `elasticity`, 0 to 1, is how
/// far it swings to the other side. Positions and rotations are local, here and in the shakes.
Tween PunchScale(Transform* target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform* target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);

struct Shaking {
  int vibrato = 10;       ///< Swings a second.
  float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the last.
  bool fadeOut = true;
};
/// Shakes by up to `strength` on each axis, and ends where it began.
Tween ShakePosition(Transform* target, Vector3 strength, float seconds, Shaking shaking = {});
Tween ShakeRotation(Transform* target, Vector3 strength, float seconds, Shaking shaking = {});
Tween ShakeScale(Transform* target, Vector3 strength, float seconds, Shaking shaking = {});

/// Animates a property of what a pointer or `Ref` names: `AnimateProperty(bar, &Slider::value, &Slider::setValue, 1,
/// 2)`.
template <class Pointer, class Getter, class Setter, class Value>
Tween AnimateProperty(const Pointer& target, Getter get, Setter set, Value to, float seconds) {
  if (!target) return {};
  auto* object = &*target;
  return Animate(
      object, [object, get] { return std::invoke(get, *object); },
      [object, set](auto value) { std::invoke(set, *object, value); }, to, seconds);
}

/// For anything with `color` and `setColor`: sprites, labels, images, materials.
template <class Pointer>
Tween AnimateColor(const Pointer& target, Color to, float seconds) {
  return AnimateProperty(
      target, [](auto& object) { return object.color(); }, [](auto& object, Color color) { object.setColor(color); },
      to, seconds);
}

/// For the same, and for anything with `alpha` and `setAlpha`, such as a canvas group.
template <class Pointer>
Tween AnimateAlpha(const Pointer& target, float to, float seconds) {
  if constexpr (requires { target->setAlpha(to); }) {
    return AnimateProperty(
        target, [](auto& object) { return object.alpha(); }, [](auto& object, float alpha) { object.setAlpha(alpha); },
        to, seconds);
  } else {
    return AnimateProperty(
        target, [](auto& object) { return object.color().a; },
        [](auto& object, float alpha) { object.setColor(WithAlpha(object.color(), alpha)); }, to, seconds);
  }
}

Tween AnimateMaterialColor(const std::shared_ptr<Material>& target, std::string property, Color to, float seconds);
Tween AnimateMaterialFloat(const std::shared_ptr<Material>& target, std::string property, float to, float seconds);
/// The offset of the main texture.
Tween AnimateTextureOffset(const std::shared_ptr<Material>& target, Vector2 to, float seconds);

Tween AnimateFieldOfView(Camera* target, float to, float seconds);
Tween AnimateOrthographicSize(Camera* target, float to, float seconds);
Tween AnimateBackgroundColor(Camera* target, Color to, float seconds);

}  // namespace platform
