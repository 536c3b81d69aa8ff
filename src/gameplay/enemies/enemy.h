#pragma once

#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/runtime.h"

namespace platform {
class Renderer;
class TrailRenderer;
}  // namespace platform

namespace zeppit {

class GlobalVariables;
class Level;
struct GameConfig;
class PooledBehaviour;

/// Bounces round its section at a steady speed, and pops the balloon that is being inflated. Trapped, it bursts.
class Enemy : public Component, public ContactListener2D {
 public:
  static void Describe(Type<Enemy>& type);

  /// Degrees from a square wall's normal.
  float minimumBounceAngle() const;
  /// World units a second.
  float speed() const;
  /// Whether the player has been through the level list often enough to meet it.
  bool IsEnemyInGame();

  /// Launches it in a random direction.
  void StartEnemy();
  void UpdateSpeedRatio(float newSpeedRatio, float duration);
  virtual void DoFixedUpdate(bool gameHasStarted);
  /// Swells it as `ratio` goes from 0 (free) to 1 (about to burst).
  virtual void UpdateStuckGFX(float ratio);
  virtual void Explode();
  /// Freezes it, or sends it off in a new direction.
  virtual void PauseEnemy(bool p, bool withFX);
  virtual void StopEnemy();
  /// Carries on from where `StopEnemy` left it.
  virtual void RestartEnemy();
  virtual void KillEnemy(bool animated);
  virtual void UpdateColor(Color newColor);

  /// Seconds of bouncing on one spot before it bursts.
  Ref<GlobalFloat> stuckWaitBeforeDying;
  /// Coins that its burst pays.
  Ref<GlobalInt> winStarsByEnemy;
  /// The visual.
  Ref<Transform> body;
  Ref<Body2D> rigidbody2d;
  Ref<CircleCollider2D> circleCollider2D;
  Ref<GlobalVariables> globalVariable;
  /// Its start colour, as authored, is the trail of a free enemy. A trapped one's goes to the body's colour.
  Ref<TrailRenderer> trail;
  /// It moves.
  bool active = false;
  bool killed = false;
  /// Frozen by the booster.
  bool pause = false;
  int minimumLevelLoops = 0;

 protected:
  Routine BeforeFirstFrame() override;
  void OnContactBegin(const Contact2D& contact) override;

 private:
  void WhenCreated() override;
  void StartUp();
  Vector2 KeepSpeed();
  void WatchForBeingStuck(Vector2 heading);
  void GlanceOff(const Contact2D& contact);
  void SplashPaint();
  void PayCoins();
  const GameConfig& Config() const;

  Ref<Renderer> _bodyRenderer;
  Ref<Level> _currentLevel;
  Ref<PooledBehaviour> _currentFreeze;
  float _speedRatio = 1.0f;
  Tween _speedRatioAnimation;
  Vector3 _savedPosition = kZero;
  Vector2 _savedVelocity = kZero2;

  // A run of bounces: where and when it began, how far from there it is now (−1 outside a run), and the latest turn.
  Vector3 lastRadiusPos = kZero;
  float firstCollisionTimer = 0.0f;
  float lastRadius = -1.0f;
  float lastCollisionTimer = 0.0f;
  Vector2 lastDir = kZero2;

  // The trail's look when free, as authored, and the stuck ratio and colour that it last showed.
  Color _trailTint = kWhite;
  float curratio = -1.0f;
  Color curColor{0, 0, 0, 0};
};

}  // namespace zeppit
