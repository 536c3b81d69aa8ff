#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Camera;
class CanvasGroup;
class Renderer;
}  // namespace platform

namespace zeppit {

/// The studio's small operations on canvas groups, transforms, numbers and lists. Durations are seconds.
class SUtil {
 public:
  static void EnableCG(CanvasGroup* group, float alpha = 1.0f, bool interactable = true, bool blocksRaycasts = true);
  /// Fades from 0 to `alpha`; only then does it call back and activate the group, at full alpha.
  static void EnableCGWithAnim(CanvasGroup* group, float duration, Callback<> callback = {}, float alpha = 1.0f,
                               bool interactable = true);
  /// Transparent, deaf and inactive. Null is ignored.
  static void DisableCG(CanvasGroup* group);
  /// Fades to `alpha`, calls back and disables the group.
  static void DisableCGWithAnim(CanvasGroup* group, float duration, Callback<> callback = {}, float alpha = 1.0f,
                                bool interactable = true);

  static void SetScale(Transform* transform, float x, float y, float z) { transform->setLocalScale({x, y, z}); }
  static void SetScale(Transform* transform, float scale) { SetScale(transform, scale, scale, scale); }
  static void SetScaleX(Transform* transform, float x);
  static void SetScaleY(Transform* transform, float y);
  static void SetScaleZ(Transform* transform, float z);
  static void SetGlobalScale(Transform* transform, Vector3 scale);

  /// Each stops the transform's animations, jumps to `scale` and animates to `scaleEnd`.
  static Tween SetAndDoScale(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                             Callback<> callback = {});
  static Tween SetAndDoScaleX(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                              Callback<> callback = {});
  static Tween SetAndDoScaleY(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                              Callback<> callback = {});
  static Tween SetAndDoScaleZ(Transform* transform, float scale, float scaleEnd, float duration, float delay,
                              Callback<> callback = {});
  static Tween SetAndDoScale(Transform* transform, float scale, float scaleEnd, float duration,
                             Callback<> callback = {});
  static Tween SetAndDoScaleX(Transform* transform, float scale, float scaleEnd, float duration,
                              Callback<> callback = {});
  static Tween SetAndDoScaleY(Transform* transform, float scale, float scaleEnd, float duration,
                              Callback<> callback = {});
  static Tween SetAndDoScaleZ(Transform* transform, float scale, float scaleEnd, float duration,
                              Callback<> callback = {});

  /// Each sets one axis of the world or the local position.
  static void X(Transform* transform, float x) { transform->setPosition(WithX(transform->position(), x)); }
  static void Y(Transform* transform, float y) { transform->setPosition(WithY(transform->position(), y)); }
  static void Z(Transform* transform, float z) { transform->setPosition(WithZ(transform->position(), z)); }
  static void localX(Transform* transform, float x);
  static void localY(Transform* transform, float y);
  static void localZ(Transform* transform, float z);

  static void disableAll(const std::vector<Ref<SceneObject>>& objects);
  static void enableAll(const std::vector<Ref<SceneObject>>& objects);
  static void DestroyIfInPlayMode(SceneMember* doomed) { Destroy(doomed); }
  static Ref<RectTransform> rectTransform(const SceneMember* member) { return member->rectTransform(); }

  /// From the range (from1, to1) to the range (from2, to2), unclamped.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  /// Holds within ±max.
  static float born(float value, float max) { return Clamp(value, -max, max); }
  static Vector3 born(Vector3 value, float max);
  static bool isEqual(float a, float b, float epsilon) { return a == b || std::abs(a - b) < epsilon; }
  /// A multiple of 0.1, `max` excluded.
  static float GetRandom(float min, float max);
  static int GetScoreToDisplay(float realSize);
  static float GetCamFactor(int level);
  /// The layers of those levels, both included.
  static int GetLayerMask(int fromLevel, int toLevel);
  /// A random symbol, or a random letter or digit.
  static char GetLetter(bool withSpecial);
  static std::string NoSpace(std::string text);
  static float Disance(const Transform* a, const Transform* b) { return Distance(a->position(), b->position()); }

  /// Outside the world's rectangle on the ground.
  static bool IsOut(Vector3 point);
  static bool IsOut(const Transform* transform) { return IsOut(transform->position()); }
  /// Well inside that rectangle, at the transform's height.
  static Vector3 GetRandomPositionInWorld(const Transform* transform);
  static bool IsVisibleFrom(const Renderer* renderer, const Camera* camera);
  static bool HasBottomSafeArea();
  static constexpr bool IsIphoneX() { return false; }
  static constexpr bool isPlaying() { return true; }

  /// Both are saved at once.
  static int cumulatedScore();
  static void setCumulatedScore(int score);
  static int cumulatedScore_previous();
  static void setCumulatedScore_previous(int score);
  static int tipsCount();
  static void setTipsCount(int count);
  /// The next tip; the rotation goes on across launches.
  static std::string tips();

  /// The item at `num`, wrapping round. Throws std::out_of_range for an empty list or a negative `num`.
  template <class List>
  static decltype(auto) Get(List& list, int num) {
    if (std::empty(list) || num < 0) throw std::out_of_range("The list has no item at that place.");
    return list[num % std::size(list)];
  }

  static inline bool enableAspectRatioUtility = false;
};

}  // namespace zeppit
