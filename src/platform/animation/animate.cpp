/*
 * Builds tweens that take properties of transforms, cameras and materials to a goal. The public
 * functions are thin: they pick a property and hand it to a shared builder. Move drives a whole
 * value, MoveAxis one component, and TurnFromStart a quaternion. Jumps, punches and shakes are a
 * Move with a detour, an offset worked out from progress and added to the straight path. Punches
 * and shakes first lay out turning points, which Swing then plays as offsets from the start.
 */
#include "platform/animation/animate.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace platform {
namespace {

using detail::Channels;
using detail::Motion;
using Detour = std::function<Channels(float)>;

// A getter and a setter held as member pointers, so that one builder serves positions, scales,
// angles and rect properties alike. Both must use the same space: reading world and writing local
// values would make the target jump.
template <class Owner, class Value>
struct Property {
  Value (Owner::*get)() const;
  void (Owner::*set)(Value);
};
using Placement = Property<Transform, Vector3>;
using Rotation = Property<Transform, Quaternion>;

constexpr Placement kPosition{&Transform::position, &Transform::setPosition};
constexpr Placement kLocalPosition{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Placement kScale{&Transform::localScale, &Transform::setLocalScale};
constexpr Placement kAngles{&Transform::eulerAngles, &Transform::setEulerAngles};
constexpr Placement kLocalAngles{&Transform::localEulerAngles, &Transform::setLocalEulerAngles};
constexpr Rotation kRotation{&Transform::rotation, &Transform::setRotation};
constexpr Rotation kLocalRotation{&Transform::localRotation, &Transform::setLocalRotation};
constexpr Property<RectTransform, Vector2> kAnchored{&RectTransform::anchoredPosition,
                                                     &RectTransform::setAnchoredPosition};
constexpr Property<RectTransform, Vector2> kSizeDelta{&RectTransform::sizeDelta, &RectTransform::setSizeDelta};

template <class Owner, class Value>
Tween Move(Owner* target, Property<Owner, Value> property, Value to, float seconds, Motion motion = {}) {
  // Tested before the lambdas are built, since they keep the raw pointer and call through it
  // later.
  if (!target) return {};
  motion.get = [=] { return detail::ToChannels((target->*property.get)()); };
  motion.set = [=](const Channels& value) { (target->*property.set)(detail::FromChannels<Value>(value)); };
  motion.to = detail::ToChannels(to);
  return detail::StartMotion(target, std::move(motion), seconds);
}

/// The other axes stay free for other animations.
template <class Owner, class Value>
Tween MoveAxis(Owner* target, Property<Owner, Value> property, int axis, float to, float seconds) {
  const auto get = [=](Owner& owner) { return (owner.*property.get)()[axis]; };
  const auto set = [=](Owner& owner, float along) {
    // Reads the whole value afresh at each step and replaces one component, so a tween on x does
    // not write back an old y.
    Value value = (owner.*property.get)();
    value[axis] = along;
    (owner.*property.set)(value);
  };
  return AnimateProperty(target, get, set, to, seconds);
}

/// `turn` gives the rotation at each share of the way, from the one at the start.
Tween TurnFromStart(Transform* target, Rotation property, float seconds,
                    std::function<Quaternion(Quaternion, float)> turn) {
  if (!target) return {};
  const auto show = [=, start = std::optional<Quaternion>()](float share) mutable {
    // The start is read when the first value is shown, not when the tween is made, so a tween that
    // begins late turns from where the target is by then.
    if (!start) start = (target->*property.get)();
    (target->*property.set)(turn(*start, share));
  };
  return AnimateValue(target, 0.0f, 1.0f, seconds, show);
}

Tween TurnTo(Transform* target, Rotation property, Quaternion to, float seconds) {
  // Unclamped, so an ease that overshoots a share of 1 carries the turn past the goal instead of
  // stopping dead at it.
  return TurnFromStart(target, property, seconds,
                       [to](Quaternion start, float share) { return SlerpUnclamped(start, to, share); });
}

template <class Owner, class Value>
Tween JumpTo(Owner* target, Property<Owner, Value> property, Value to, float height, int jumps, float seconds) {
  const auto arcs = [height, jumps = std::max(jumps, 1)](float progress) {
    // t is the share of the current hop, and 4t(1 - t) is a parabola that is 0 at both ends and 1
    // in the middle. With 2 jumps, progress 0.25 gives t = 0.5 and the full height; progress 1
    // gives t = 0, so the last hop lands on the goal.
    const float t = progress * jumps - std::floor(progress * jumps);
    return Channels(0, 4 * height * t * (1 - t), 0, 0);
  };
  return Move(target, property, to, seconds, {.detour = arcs}).Ease(Ease::Linear);
}

/// Goes from rest through `turningPoints` and back to rest. Swings that die away also slow down.
Tween Swing(Transform* target, Placement property, std::vector<Vector3> turningPoints, bool slowing, float seconds) {
  // The rest points at both ends turn n turning points into n + 1 swings, so there is a swing to
  // play even when the list is empty.
  turningPoints.insert(turningPoints.begin(), kZero);
  turningPoints.push_back(kZero);
  Detour detour = [points = std::move(turningPoints), slowing](float progress) {
    const int swings = static_cast<int>(points.size()) - 1;
    const auto length = [slowing](int swing) { return slowing ? swing + 1.0f : 1.0f; };
    // When slowing, swing k lasts k + 1 units, so 5 swings take 1 + 2 + 3 + 4 + 5 = 15 units, and
    // progress 0.2 is unit 3, the end of the second swing. Otherwise each swing lasts one unit.
    float left = Clamp01(progress) * (slowing ? swings * (swings + 1) / 2 : swings);
    int swing = 0;
    // Stops at the last swing at the latest, so that points[swing + 1] exists even if rounding
    // leaves a little over.
    for (; swing < swings - 1 && left > length(swing); ++swing) left -= length(swing);
    return detail::ToChannels(Lerp(points[swing], points[swing + 1], Eased(Ease::OutQuad, left / length(swing))));
  };
  // Relative makes the points offsets from the starting value, and the goal of zero brings the
  // target back to it. Easing is done per swing above, so the whole runs linearly.
  return Move(target, property, kZero, seconds, {.detour = std::move(detour)}).Relative().Ease(Ease::Linear);
}

// A vibrato of 10 for 0.5 seconds gives 5 swings. For 0.1 seconds it gives 1, raised to 2 so that
// there is a way out and a way back. The upper limit bounds the list of points.
int SwingCount(int vibrato, float seconds) { return Clamp(TruncateToInt(vibrato * seconds), 2, 1000); }

Tween Punch(Transform* target, Placement property, Vector3 punch, float seconds, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, seconds);
  std::vector<Vector3> points;
  for (int i = 0; i < swings - 1; ++i) {
    // Even points lie along the punch, odd ones opposite it and scaled by elasticity. With 5
    // swings and an elasticity of 1 the factors are 1, -0.8, 0.6 and -0.4; with 0 the odd points
    // are at rest.
    const float side = i % 2 == 0 ? 1 : -Clamp01(elasticity);
    points.push_back(punch * side * (1 - static_cast<float>(i) / swings));
  }
  return Swing(target, property, std::move(points), true, seconds);
}

Tween Shake(Transform* target, Placement property, Vector3 strength, float seconds, Shaking shaking) {
  // Not the shared generator: how a thing shakes must not change what the game draws next.
  static Random& random = *new Random(1);
  const int swings = SwingCount(shaking.vibrato, seconds);
  std::vector<Vector3> points;
  Vector3 direction = random.OnUnitSphere();
  for (int i = 0; i < swings - 1; ++i) {
    points.push_back(direction * strength * (shaking.fadeOut ? 1 - static_cast<float>(i) / swings : 1.0f));
    const float miss = random.Range(-shaking.randomness, shaking.randomness);
    // The axis is perpendicular to the direction, so turning the reversed direction about it
    // misses the exact opposite by just that many degrees. With a randomness of 0 the shake runs
    // back and forth along one line.
    direction = Rotate(AngleAxis(miss, Cross(direction, random.OnUnitSphere())), -direction);
  }
  return Swing(target, property, std::move(points), shaking.fadeOut, seconds);
}

template <class Value>
Tween MoveCameraField(Camera* target, Value Camera::* field, Value to, float seconds) {
  // The null test must come first, because target->*field dereferences the pointer.
  return target ? AnimateField(target, target->*field, to, seconds) : Tween();
}

}  // namespace

Tween AnimatePosition(Transform* target, Vector3 to, float seconds) { return Move(target, kPosition, to, seconds); }

Tween AnimatePositionX(Transform* target, float to, float seconds) {
  return MoveAxis(target, kPosition, 0, to, seconds);
}

Tween AnimatePositionY(Transform* target, float to, float seconds) {
  return MoveAxis(target, kPosition, 1, to, seconds);
}

Tween AnimatePositionZ(Transform* target, float to, float seconds) {
  return MoveAxis(target, kPosition, 2, to, seconds);
}

Tween AnimateLocalPosition(Transform* target, Vector3 to, float seconds) {
  return Move(target, kLocalPosition, to, seconds);
}

Tween AnimateLocalPositionX(Transform* target, float to, float seconds) {
  return MoveAxis(target, kLocalPosition, 0, to, seconds);
}

Tween AnimateLocalPositionY(Transform* target, float to, float seconds) {
  return MoveAxis(target, kLocalPosition, 1, to, seconds);
}

Tween AnimateLocalPositionZ(Transform* target, float to, float seconds) {
  return MoveAxis(target, kLocalPosition, 2, to, seconds);
}

Tween AnimateScale(Transform* target, Vector3 to, float seconds) { return Move(target, kScale, to, seconds); }

Tween AnimateScale(Transform* target, float to, float seconds) { return Move(target, kScale, Vector3(to), seconds); }

Tween AnimateScaleX(Transform* target, float to, float seconds) { return MoveAxis(target, kScale, 0, to, seconds); }

Tween AnimateScaleY(Transform* target, float to, float seconds) { return MoveAxis(target, kScale, 1, to, seconds); }

Tween AnimateScaleZ(Transform* target, float to, float seconds) { return MoveAxis(target, kScale, 2, to, seconds); }

Tween AnimateRotation(Transform* target, Vector3 angles, float seconds, Turn turn) {
  // From 350 to 10 degrees, Shortest turns 20 degrees forward, while Full runs back through 340.
  return Move(target, kAngles, angles, seconds, {.shortestTurn = turn == Turn::Shortest});
}

Tween AnimateRotation(Transform* target, Quaternion to, float seconds) {
  return TurnTo(target, kRotation, to, seconds);
}

Tween AnimateLocalRotation(Transform* target, Vector3 angles, float seconds, Turn turn) {
  return Move(target, kLocalAngles, angles, seconds, {.shortestTurn = turn == Turn::Shortest});
}

Tween AnimateLocalRotation(Transform* target, Quaternion to, float seconds) {
  return TurnTo(target, kLocalRotation, to, seconds);
}

Tween AnimateSpin(Transform* target, Vector3 angles, float seconds) {
  // Multiplying on the right turns about the target's own axes. Scaling the angles keeps whole
  // turns: halfway through 720 degrees the target has gone round once, whereas a slerp would find
  // the start and the end to be the same rotation.
  return TurnFromStart(target, kLocalRotation, seconds,
                       [angles](Quaternion start, float share) { return start * Euler(angles * share); });
}

Tween AnimateAnchoredPosition(RectTransform* target, Vector2 to, float seconds) {
  return Move(target, kAnchored, to, seconds);
}

Tween AnimateAnchoredPositionX(RectTransform* target, float to, float seconds) {
  return MoveAxis(target, kAnchored, 0, to, seconds);
}

Tween AnimateAnchoredPositionY(RectTransform* target, float to, float seconds) {
  return MoveAxis(target, kAnchored, 1, to, seconds);
}

Tween AnimateSizeDelta(RectTransform* target, Vector2 to, float seconds) {
  return Move(target, kSizeDelta, to, seconds);
}

Tween Jump(Transform* target, Vector3 to, float height, int jumps, float seconds) {
  return JumpTo(target, kPosition, to, height, jumps, seconds);
}

Tween JumpLocal(Transform* target, Vector3 to, float height, int jumps, float seconds) {
  return JumpTo(target, kLocalPosition, to, height, jumps, seconds);
}

Tween JumpAnchored(RectTransform* target, Vector2 to, float height, int jumps, float seconds) {
  return JumpTo(target, kAnchored, to, height, jumps, seconds);
}

Tween PunchScale(Transform* target, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Transform* target, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Transform* target, Vector3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, kLocalAngles, punch, seconds, vibrato, elasticity);
}

Tween ShakeScale(Transform* target, Vector3 strength, float seconds, Shaking shaking) {
  return Shake(target, kScale, strength, seconds, shaking);
}

Tween ShakePosition(Transform* target, Vector3 strength, float seconds, Shaking shaking) {
  return Shake(target, kLocalPosition, strength, seconds, shaking);
}

Tween ShakeRotation(Transform* target, Vector3 strength, float seconds, Shaking shaking) {
  return Shake(target, kLocalAngles, strength, seconds, shaking);
}

Tween AnimateMaterialColor(const std::shared_ptr<Material>& target, std::string property, Color to, float seconds) {
  // The name is captured by value, because the lambdas run after this call has returned.
  return AnimateProperty(
      target, [property](Material& material) { return material.GetColor(property); },
      [property](Material& material, Color value) { material.SetColor(property, value); }, to, seconds);
}

Tween AnimateMaterialFloat(const std::shared_ptr<Material>& target, std::string property, float to, float seconds) {
  return AnimateProperty(
      target, [property](Material& material) { return material.GetFloat(property); },
      [property](Material& material, float value) { material.SetFloat(property, value); }, to, seconds);
}

Tween AnimateTextureOffset(const std::shared_ptr<Material>& target, Vector2 to, float seconds) {
  return AnimateProperty(target, &Material::mainTextureOffset, &Material::setMainTextureOffset, to, seconds);
}

Tween AnimateFieldOfView(Camera* target, float to, float seconds) {
  return MoveCameraField(target, &Camera::fieldOfView, to, seconds);
}

Tween AnimateOrthographicSize(Camera* target, float to, float seconds) {
  return MoveCameraField(target, &Camera::orthographicSize, to, seconds);
}

Tween AnimateBackgroundColor(Camera* target, Color to, float seconds) {
  return MoveCameraField(target, &Camera::backgroundColor, to, seconds);
}

}  // namespace platform
