#pragma once

#include <string>
#include <vector>

#include "geometry/splines/spline.h"

namespace zeppit::spline {

/// Scatters copies of a template along the spline of its object or a parent, with seeded random spacing, size,
/// sideways offset and turn, under a holder object of its own.
class PrefabAlongSpline : public Component {
 public:
  static void Describe(Type<PrefabAlongSpline>& type);

  /// Replaces the copies along the whole spline.
  void Sow();
  /// Removes the copies.
  void DestroyAll();

  Ref<SceneObject> generated;
  Ref<Spline> spline;
  /// The spline or the settings changed since the copies were last cleared.
  bool toUpdate = true;
  Ref<SceneObject> prefab;
  float scale = 1.0f;
  float scaleRange = 0.0f;
  float spacing = 1.0f;
  float spacingRange = 0.0f;
  float offset = 0.0f;
  float offsetRange = 0.0f;
  bool isRandomYaw = false;
  int randomSeed = 0;
  /// Sows as soon as it is enabled, for content that nothing else sows.
  bool sowOnEnable = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WatchCurves();
  void Unwatch();

  Ref<Spline> watched_;
  std::vector<CubicBezierCurvePtr> watchedCurves_;
};

/// Small helpers for making and removing objects.
namespace ObjectUtility {

/// A new object under `parent` at its origin, with these types of component.
Ref<SceneObject> Create(std::string name, Transform* parent, const std::vector<std::string>& components = {});
/// A copy under `parent` at its origin, unturned and unscaled.
Ref<SceneObject> Instantiate(const SceneObject& prefab, Transform* parent);
/// At the end of the frame.
void Destroy(SceneMember* doomed);
void DestroyChildren(SceneObject& object);

}  // namespace ObjectUtility

}  // namespace zeppit::spline
