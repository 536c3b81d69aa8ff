/*
 * Gathers static helpers for canvas groups, scales and positions, number mapping, layer masks, the
 * world's bounds and a few stored counters. The fades share `FadeThen`, and the scale animations
 * share `Axis`, which pairs the setter and the animation of one axis. The world limits serve both
 * the test for leaving the world and the choice of random positions. The scores and the tip
 * counter live in the preferences, not in memory.
 */
#include "framework/utilities/s_util.h"

#include "framework/utilities/lh_random.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

// The world's rectangle on the ground. The origin lies inside it, which `GetRandomPositionInWorld`
// relies on.
constexpr float xMin = -62.91f;
constexpr float xMax = 116.95f;
constexpr float zMin = -118.9f;
constexpr float zMax = 61.07f;
// The layer of level 1; the layers of higher levels follow it.
constexpr int layerLevel1 = 16;

constexpr std::array tipsList = {
    "Tips\nTouch and move your finger on the screen to move the ball.",
    "Tips\nYou can eat everything... if it is smaller than you.",
    "Tips\nMore you eat... bigger you are.",
    "Tips\nYou can eat the other players... if you are bigger.",
    "Tips\nEat the other player give a lot of points.",
    "Tips\nIf you are ranked #1 at the end, you win.",
    "Tips\nIf you eat a big player, you earn more points.",
};

void FadeThen(CanvasGroup* group, float alpha, float duration, Callback<> callback, void (*settle)(CanvasGroup*)) {
  // The callback runs before the group is settled and may destroy it, so `alive` is checked before
  // the group is touched again.
  AnimateAlpha(group, alpha, duration).OnComplete(group, [=, alive = Ref(group)] {
    callback();
    if (!alive) return;
    settle(group);
    KillAnimations(group);
  });
}

/// `Axis` is one axis of the scale, or all three.
struct Axis {
  void (*set)(Transform*, float);
  Tween (*animate)(Transform*, float, float);

  Tween Restart(Transform* transform, float from, float to, float duration, float delay, Callback<> callback) const {
    // Earlier animations have to stop first, or they would go on writing the scale that is set
    // here. The jump to `from` happens at once; `delay` holds back only the animation.
    KillAnimations(transform);
    set(transform, from);
    return animate(transform, to, duration).Delay(delay).OnComplete(std::move(callback));
  }
};
// The type of `set` picks the overload of `SetScale` that takes a single factor.
constexpr Axis kUniform{SUtil::SetScale, AnimateScale};
constexpr Axis kAxisX{SUtil::SetScaleX, AnimateScaleX};
constexpr Axis kAxisY{SUtil::SetScaleY, AnimateScaleY};
constexpr Axis kAxisZ{SUtil::SetScaleZ, AnimateScaleZ};

// Writes the preferences out at once. The tip counter is set without this step.
void SaveInt(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

}  // namespace

void SUtil::EnableCG(CanvasGroup* group, float alpha, bool interactable, bool blocksRaycasts) {
  if (!group) return;
  group->setAlpha(alpha);
  group->setInteractable(interactable);
  group->setBlocksTouches(blocksRaycasts);
  group->object()->SetActive(true);
}

void SUtil::EnableCGWithAnim(CanvasGroup* group, float duration, Callback<> callback, float alpha, bool interactable) {
  // With a null group nothing is faded and the callback is not called either; `DisableCGWithAnim`
  // does the same.
  if (!group) return;
  group->setAlpha(0.0f);
  FadeThen(group, alpha, duration, std::move(callback), [](CanvasGroup* faded) { EnableCG(faded); });
}

void SUtil::DisableCG(CanvasGroup* group) {
  if (!group) return;
  group->setAlpha(0.0f);
  group->setInteractable(false);
  group->setBlocksTouches(false);
  group->object()->SetActive(false);
}

void SUtil::DisableCGWithAnim(CanvasGroup* group, float duration, Callback<> callback, float alpha, bool interactable) {
  if (group) FadeThen(group, alpha, duration, std::move(callback), DisableCG);
}

void SUtil::SetScaleX(Transform* transform, float x) { transform->setLocalScale(WithX(transform->localScale(), x)); }
void SUtil::SetScaleY(Transform* transform, float y) { transform->setLocalScale(WithY(transform->localScale(), y)); }
void SUtil::SetScaleZ(Transform* transform, float z) { transform->setLocalScale(WithZ(transform->localScale(), z)); }

void SUtil::SetGlobalScale(Transform* transform, Vector3 scale) {
  // At a local scale of one, the world scale is what the parents contribute. Dividing by it gives
  // the local scale needed: under a parent scaled by 2, a wanted 6 becomes 3. The parents' scale
  // must not be zero on any axis.
  transform->setLocalScale(kOne);
  transform->setLocalScale(scale / transform->worldScale());
}

Tween SUtil::SetAndDoScale(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                           Callback<> callback) {
  return kUniform.Restart(transform, scale, scaleEnd, duration, delay, callback);
}

Tween SUtil::SetAndDoScaleX(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                            Callback<> callback) {
  return kAxisX.Restart(transform, scale, scaleEnd, duration, delay, callback);
}

Tween SUtil::SetAndDoScaleY(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                            Callback<> callback) {
  return kAxisY.Restart(transform, scale, scaleEnd, duration, delay, callback);
}

Tween SUtil::SetAndDoScaleZ(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                            Callback<> callback) {
  return kAxisZ.Restart(transform, scale, scaleEnd, duration, delay, callback);
}

Tween SUtil::SetAndDoScale(Transform* transform, float scale, float scaleEnd, float duration, Callback<> callback) {
  // The explicit zero delay selects the longer overload; without it this method would call itself.
  return SetAndDoScale(transform, scale, scaleEnd, duration, 0.0f, callback);
}

Tween SUtil::SetAndDoScaleX(Transform* transform, float scale, float scaleEnd, float duration, Callback<> callback) {
  return SetAndDoScaleX(transform, scale, scaleEnd, duration, 0.0f, callback);
}

Tween SUtil::SetAndDoScaleY(Transform* transform, float scale, float scaleEnd, float duration, Callback<> callback) {
  return SetAndDoScaleY(transform, scale, scaleEnd, duration, 0.0f, callback);
}

Tween SUtil::SetAndDoScaleZ(Transform* transform, float scale, float scaleEnd, float duration, Callback<> callback) {
  return SetAndDoScaleZ(transform, scale, scaleEnd, duration, 0.0f, callback);
}

void SUtil::localX(Transform* transform, float x) { transform->setLocalPosition(WithX(transform->localPosition(), x)); }
void SUtil::localY(Transform* transform, float y) { transform->setLocalPosition(WithY(transform->localPosition(), y)); }
void SUtil::localZ(Transform* transform, float z) { transform->setLocalPosition(WithZ(transform->localPosition(), z)); }

void SUtil::disableAll(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(false);
}

void SUtil::enableAll(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(true);
}

float SUtil::Remap(float value, float from1, float to1, float from2, float to2) {
  // `from1` and `to1` must differ, as their distance is the divisor. From (0, 10) to (100, 200), 5
  // gives 150, and 15 gives 250, beyond the range.
  return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

// Limits each axis by itself, so the direction may change: (5, 1, 0) with a maximum of 2 becomes
// (2, 1, 0).
Vector3 SUtil::born(Vector3 value, float max) { return {born(value.x, max), born(value.y, max), born(value.z, max)}; }

float SUtil::GetRandom(float min, float max) {
  // Draws whole tenths: 0.5 to 1.0 becomes a draw from 5 up to but not including 10, so 0.5 to
  // 0.9. Finer digits of the bounds are cut off, so a minimum of 0.25 starts at 0.2.
  return static_cast<float>(RandomRange(TruncateToInt(min * 10.0f), TruncateToInt(max * 10.0f))) * 0.1f;
}

// Size 1 scores 0, and size 1.5 scores 50.
int SUtil::GetScoreToDisplay(float realSize) { return RoundToInt(realSize * 100.0f - 100.0f); }

// Runs from 1.0 at level 2 and below, in steps of 0.5, to 2.5 at level 5 and above.
float SUtil::GetCamFactor(int level) { return 0.5f * static_cast<float>(Clamp(level, 2, 5)); }

int SUtil::GetLayerMask(int fromLevel, int toLevel) {
  unsigned mask = 0;
  // The counter is wider than `int`, so it can pass the largest `toLevel` without overflow, and a
  // full mask ends a long range early. A range with `fromLevel` above `toLevel` gives 0.
  for (std::int64_t level = fromLevel; level <= toLevel && mask != ~0u; ++level) {
    // Levels 1 to 3 set bits 16 to 18. The `& 31` keeps the shift in range for any level by
    // wrapping round: level 17 lands on bit 0.
    mask |= 1u << ((level + layerLevel1 - 1) & 31);
  }
  return static_cast<int>(mask);
}

char SUtil::GetLetter(bool withSpecial) {
  const std::string_view letters =
      withSpecial ? "$%#@!*^&" : "abcdefghijklmnopqrstuvwxyz1234567890?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return letters[LHRandom::RandomRange(0, static_cast<int>(letters.size()) - 1)];
}

std::string SUtil::NoSpace(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Points on the border count as inside, and the height is ignored.
bool SUtil::IsOut(Vector3 point) { return point.x < xMin || point.x > xMax || point.z < zMin || point.z > zMax; }

Vector3 SUtil::GetRandomPositionInWorld(const Transform* transform) {
  // Scaling the limits by 0.9 pulls them towards the origin: x runs from about -56.6 to 105.3, z
  // from about -107.0 to 55.0.
  return {RandomRange(0.9f * xMin, 0.9f * xMax), transform->position().y, RandomRange(0.9f * zMin, 0.9f * zMax)};
}

bool SUtil::IsVisibleFrom(const Renderer* renderer, const Camera* camera) { return camera->Sees(renderer->bounds()); }

bool SUtil::HasBottomSafeArea() { return Screen::safeArea().yMax() < Screen::size().y; }

int SUtil::cumulatedScore() { return Preferences::GetInt("cumulatedScore"); }
void SUtil::setCumulatedScore(int score) { SaveInt("cumulatedScore", score); }
int SUtil::cumulatedScore_previous() { return Preferences::GetInt("cumulatedScore_previous"); }
void SUtil::setCumulatedScore_previous(int score) { SaveInt("cumulatedScore_previous", score); }
int SUtil::tipsCount() { return Preferences::GetInt("TIPS COUNT"); }
void SUtil::setTipsCount(int count) { Preferences::SetInt("TIPS COUNT", count); }

std::string SUtil::tips() {
  const std::string tip = Get(tipsList, tipsCount());
  // The stored count just keeps growing, and `Get` wraps it when reading: with seven tips, a count
  // of 9 shows the third.
  setTipsCount(tipsCount() + 1);
  return tip;
}

}  // namespace zeppit
