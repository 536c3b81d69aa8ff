#pragma once

#include <string>

#include "framework/base/lh_behaviour.h"
#include "platform/render/camera.h"

namespace zeppit {

class LHGameEvent;

/// A camera rig, with the moments of a level that a scene can bind to it.
class IMainCameraParent : public LHBehaviour {
 public:
  static void Describe(Type<IMainCameraParent>& type);

  virtual void DOEnableDepthBufferOnCamera();
  virtual void OnLevelCompleted(int level, bool isSucces, int score);
  virtual void OnSuccess() {}
  virtual void OnGameOver() {}
  /// Zooms in and out again over 2 s, while nothing can be touched.
  virtual void OnUpgradeCompetence(const std::string& competenceUpgraded);

  Ref<Light> light;
  Ref<PostEffect> postEffect;
  Ref<Camera> mainCamera;
  Vector3 defaultScale = kOne;
  Ref<LHGameEvent> OnAnimCamUpgradeUICompleted;

 protected:
  void WhenCreated() override;

 private:
  Routine ZoomForUpgrade();
};

/// The game scene's rig. Gameplay moves and scales it; it places the camera inside itself as the flags ask.
class MainCameraParent : public IMainCameraParent {
 public:
  void DOEnableDepthBufferOnCamera() override {}

  static inline Ref<MainCameraParent> instance;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
