#pragma once

#include <deque>
#include <vector>

#include "framework/pools/pooled_behaviour.h"
#include "framework/pools/pooled_effects.h"
#include "platform/runtime.h"

namespace zeppit {

class Balloon;
class Splat;

/// A pool manager stays at the origin for the whole run.
class ILHPoolManager : public Component {
 public:
  static void Describe(Type<ILHPoolManager>& type);
  virtual void DespawnAll() {}
  /// Single objects return by themselves, so no manager acts on this.
  virtual void Despawn(Transform* spawned) {}

 protected:
  void WhenCreated() override;
};

/// Hands out balloons, splats and effects from their pools. Positions are in the world. A spawn leaves its object
/// under the pool, whatever `parent` is.
class LHPoolManager : public ILHPoolManager {
 public:
  static void Describe(Type<LHPoolManager>& type);
  static inline Ref<LHPoolManager> instance;

  Ref<Balloon> SpawnBalloon(Transform* parent, Vector3 position, Vector3 scale);
  Ref<Balloon> SpawnBalloonPachinko(Transform* parent, Vector3 position, Vector3 scale);
  /// Plays the pop too. The oldest splats fade once there are more than 40.
  Ref<Splat> SpawnSplat(Transform* parent, Vector3 position, Vector3 scale, Color color);
  Ref<LHParticleSystem> SpawnParticleSparkCoinCollected(Vector3 position);
  Ref<LHParticleSystem> SpawnSplash(Vector3 position, Color color);
  Ref<LHParticleSystem> SpawnHitParticle(Vector3 position, Color color);
  /// These two become children of `source`.
  Ref<PooledBehaviour> SpawnFreeze(Transform* source);
  Ref<PooledBehaviour> SpawnShrink(Transform* source);
  Ref<PooledBehaviour> SpawnCoin3D(Vector3 position, Quaternion rotation);
  /// A new object, from no pool, that does go under `parent`.
  Ref<Transform> GetConfettis(Transform* parent, Vector3 position, Quaternion rotation);

  void ResetSplatList() { _currentSplats.clear(); }
  void FadeAllSplats();
  void DespawnAll() override;
  void OnSceneLoaded();

  Ref<LHParticleSystem> particleCollectCoin;
  Ref<Balloon> balloon;
  Ref<Balloon> balloonPachinko;
  std::vector<Ref<Splat>> splats;
  Ref<LHParticleSystem> paintSplash;
  Ref<PooledBehaviour> freezeFX;
  Ref<PooledBehaviour> ShrinkFX;
  Ref<LHParticleSystem> hitParticle;
  Ref<SceneObject> confettiPrefab;
  Ref<PooledBehaviour> coin3D_GFX;

 private:
  Routine BeforeFirstFrame() override;
  /// In the order in which they are warmed, a group a frame.
  std::vector<std::vector<Ref<PooledBehaviour>>> TemplateGroups() const;

  /// Oldest first.
  std::deque<Ref<Splat>> _currentSplats;
  size_t _maxSplats = 40;
};

/// Lets a scene's listeners reach the pool manager.
class LHPoolManagerEventHandler : public Component {
 public:
  static void Describe(Type<LHPoolManagerEventHandler>& type);
  void DespawnAll();

 private:
  void WhenCreated() override;

  Ref<ILHPoolManager> poolManager;
};

}  // namespace zeppit
