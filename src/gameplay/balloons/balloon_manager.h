#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/values/global_values.h"
#include "platform/input/touch.h"
#include "platform/runtime.h"

namespace platform {
class Camera;
class Material;
struct Contact2D;
}  // namespace platform

namespace zeppit {

class Balloon;
class Enemy;
class FreezeBoosterConfig;
class PathObject;
class RopeBase;
class SteelBoosterConfig;

/// Whether a released balloon carries its value up to the lock, instead of lowering it at once.
bool IsTouchTheRopeMode();

/// Turns the held finger into balloons, and keeps the list of those in play. A "radius" is a balloon's uniform scale.
class BalloonManager : public Component {
 public:
  static void Describe(Type<BalloonManager>& type);
  static inline Ref<BalloonManager> instance;

  /// Before the level's first frame.
  void DOStart();
  /// At the level's first tap.
  void OnStart();
  /// Finds the section's main lock, unless one is known.
  void UpdateCurrentRope();

  virtual void SubscribeTouchInput();
  virtual void UnsubscribeTouchInput();
  /// Every frame of a touch: the first spawns a balloon, and all drag it.
  virtual void OnFingerDown(const Gesture& gesture);
  virtual void OnFingerUp(const Gesture& gesture);
  void OnFixedUpdate(bool gameHasStarted);
  virtual void OnLevelComplete(int level, bool win, int score);
  void OnRevive();

  void PauseGameplay(bool pause) { _pauseGameplay = pause; }
  bool IsGameInPause() const { return _pauseGameplay; }
  bool IsBalloonInflating() const { return _currentBalloon && _isInflating; }

  /// What a balloon of that scale is worth, before the section's zoom.
  static int GetBalloonValue(float scaleX);
  static float GetFloatBalloonValue(float scaleX);
  /// The scale at which a balloon is worth `number`.
  static float GetBalloonScale(float number);
  /// The list must not be empty.
  static Vector3 CalculateCentroid(const std::vector<Vector3>& positions);
  Vector2 CalculateCentroid(const std::vector<Contact2D>& collisions);

  /// The inflating balloon has been popped: a flash, a splat, and moves lost or the level.
  void OnEnemyCollision(Enemy* enemy, PathObject* po);
  /// The section's lock has broken.
  void KillLevel();
  /// Moves on to the next section. `OnStart` runs once the balloons left behind have paid their coins.
  void UpdateLevel(Callback<> OnStart = {});
  /// Pops balloons into coins, the big ones in turn. `onPaid` runs once the last big one has paid, or at once if there
  /// is no balloon.
  static void PopIntoCoins(std::vector<Ref<Balloon>> balloons, Callback<> onPaid);
  static void DeactivateAllColliders(Transform* t);
  /// The balloons in play; `allBalloonsInGame` first gathers every active one of the scene. Copy the list before
  /// popping any.
  std::vector<Ref<Balloon>>& GetBalloons(bool allBalloonsInGame = false);
  void RemoveBalloon(Balloon* balloon);
  /// The sorting order of the next splat.
  int GetSplatOrder(bool increment);
  /// Gives the last balloon a moment to reach the lock before the level is lost.
  void CheckGameOverOnLastBalloon();
  /// Brings the section's hidden first enemy in, as soon as no balloon is in its way.
  Routine ShowEnemyInTuto();

  /// The balloon under the finger.
  Ref<Balloon> _currentBalloon;
  Ref<GlobalInt> lostMovesByEnemy;
  /// The value of a main lock that has none.
  int inflateLevelValue = 100;
  Ref<RopeBase> _currentRope;
  float _startRadius = 0.5f;
  float _maxRadius = 6.9f;
  /// The balloon is wedged with no room to slide away.
  bool _tooLarge = false;
  /// Spends moves even on the first level of the easier onboarding.
  bool _activateNumberOfMoves = false;
  /// Touches and inflation are ignored meanwhile.
  bool _pauseGameplay = false;
  /// The present touch has had its one try at a spawn.
  bool onTouchDown = false;
  /// Growth of the radius each second, and what that gains each second when the growth is eased.
  float inflateSpeed = 2.0f;
  float inflateSpeedRatio = 0.0f;
  Vector3 fingerOffset{0, 0.5f, 0};
  std::vector<Ref<Balloon>> _balloons;
  Ref<SteelBoosterConfig> steelBoosterConfig;
  Ref<FreezeBoosterConfig> freezeBoosterConfig;
  /// World units a second.
  float _maxVelocity = 30.0f;
  /// Seconds; the last balloon gets half of it.
  float _TimeToWaitBeforeGameOver = 4.0f;
  bool _checkGameOver = false;
  /// How far a growing balloon's breathing strays from round, as a share of its size.
  float squashAmount = 0.035f;

  /// The value to show for a balloon worth `value` now. A squeeze shakes the size back and forth, so the label follows
  /// small reversals of the trend but not jitter against it; each change that it takes puffs.
  int SteadiedValue(int value);

  /// The place in the world where a touch at that screen point would spawn a balloon; none where it is refused.
  std::optional<Vector3> SpawnPointAt(Vector2 screenPoint) const;

 private:
  void WhenCreated() override;
  void WhenDisabled() override { UnsubscribeTouchInput(); }
  void WhenDestroyed() override { UnsubscribeTouchInput(); }
  static void SwitchCoreHapticOn();

  std::optional<Vector3> FreeGroundAt(Vector2 screenPoint) const;
  bool IsUnderTheLock(Vector2 point) const;
  /// False when the touch has no move to spend, and is to try again in its next frame.
  bool TrySpawn(Vector2 screenPoint);
  /// The first hint of the easier onboarding goes once the player has touched the field.
  void HideFirstHint();
  void Spawn(Vector3 position);
  void DressInSkin();
  void MakeSeeThrough();
  void ApplySteel();
  void Drag(Vector2 screenMovement);

  void DiscardCurrentBalloon();
  void Inflate();
  void Squeeze(float dt);
  bool HasRoomToSlide(Vector3 nextCenter, float nextRadius);
  void Wobble(float dt);
  void ShowValue();
  void CheckLastBalloon();

  void LetGo();
  void Settle(Balloon* balloon) const;
  void PayForSize();
  void SendToLock();
  void RestoreLook();
  void SpendMove();
  void ReportSize() const;

  void GiveBonusMoves();
  void SlideFloorIn();

  /// The balloon's own material, while it wears the see-through one.
  std::shared_ptr<Material> _currentMaterial;
  Ref<Camera> _cam;
  /// Screen pixels in a world unit.
  float _screenToWorldCoef = 0.0f;
  bool _isInflating = false;
  float _currentRadius = 0.0f;
  float _currentInflateSpeed = 0.0f;
  /// Seconds since the balloon under the finger was spawned.
  float _inflatingFor = 0.0f;
  /// Which way the value last went, and where it got to; −1 before a balloon's first step.
  bool _ballonScaleUp = false;
  int _lastBalloonValue = -1;
  /// The real time of the last change of value.
  float lastTimeSoundFx = 0.0f;
  /// The contacts of the last squeeze.
  std::vector<Vector3> _contactPoints;
  int _splatOrderInLayer = 0;
  float _lastBalloonTimer = 0.0f;
};

}  // namespace zeppit
