// A runner that rides along its section's path, steered sideways by the finger. No level of the game uses it; content
// that does binds its start and per-frame handlers.
#pragma once

#include <memory>

#include "framework/base/lh_behaviour.h"
#include "geometry/bending/lateral_vector.h"
#include "geometry/curves/bezier_pos.h"
#include "platform/input/touch.h"
#include "platform/physics/physics_3d.h"

namespace platform {
class Camera;
class Material;
}  // namespace platform

namespace zeppit {

class Level;

struct PlayerConfig {
  static void Describe(Type<PlayerConfig>& type);
  /// Sideways world units for each world unit that the finger drags.
  float swipeRatio = 1.5f;
  /// Path distance, largest sideways step, and the two blends, each for a frame at 60 frames a second.
  float forwardSpeed = 0.1f;
  float maxLateralSpeed = 1;
  float rotationLerp = 0.5f;
  float positionLerp = 0.5f;
  LateralVector lateralLimits{-4, 4};
};

class PlayerBase : public LHBehaviour, public ContactListener3D {
 public:
  static void Describe(Type<PlayerBase>& type);

  virtual void OnCreated();
  virtual void Init(Level* currentLevel);
  virtual void OnStart();
  virtual void OnUpdate(bool gameHasStarted);
  virtual void StopPlayer(bool success) {}
  /// A finish volume, on layer 11, wins the level.
  virtual void OnVolumeEntered(Collider3D* other);
  /// A drag of the finger, in pixels.
  virtual void OnMove(Vector2 v);
  void OnTriggerEnter(Collider3D* other) override { OnVolumeEntered(other); }

  PlayerConfig playerConfig;
  /// The looks, moved sideways in local space.
  Ref<Transform> child;
  Ref<Level> level;
  BezierPosPtr bezierPos;
  int currentBezierIndex = 0;
  float bezierDistance = 0;
  float bezierFinishDistance = 0;
  /// The sideways target of `child`.
  Vector3 playerPos = kZero;

 protected:
  void WhenCreated() override { OnCreated(); }

  Ref<Camera> cam;
  /// Screen pixels a world unit along the camera's right.
  float screenToWorldCoef = 1;
};

class Player : public PlayerBase {
 public:
  static void Describe(Type<Player>& type);

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate(bool gameHasStarted) override;
  virtual void OnFingerDown(const Gesture& gesture);
  virtual void OnFingerUp(const Gesture& gesture) { onTouchDown = false; }
  void SubscribeTouchInput();
  void UnsubscribeTouchInput();

  /// A copy of its own, made as it is created.
  std::shared_ptr<Material> playerMaterial;
  bool moveCameraHorizontally = false;
  bool onTouchDown = false;

 private:
  void WhenDestroyed() override { UnsubscribeTouchInput(); }

  Vector3 _cameraPos = kZero;
  LateralVector _lateralCameraLimits{-1, 1};
};

}  // namespace zeppit
