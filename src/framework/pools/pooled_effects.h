#pragma once

#include <vector>

#include "framework/pools/pooled_behaviour.h"
#include "platform/animation/tween.h"

namespace platform {
class ParticleSystem;
}

namespace zeppit {

/// An effect that returns itself after a time.
class TimedFXPoolObject : public PooledBehaviour {
 public:
  /// Moves it under `parent` to a world position. It returns after `duration` real seconds, or never when negative.
  Ref<TimedFXPoolObject> Init(Transform* parent, Vector3 position, float duration);

 protected:
  void WhenDisabled() override { _killTween.Kill(); }

 private:
  Tween _killTween;
};

/// A collected coin: it hops up spinning, and shrinks away.
class CoinCollectedPoolObject : public TimedFXPoolObject {
 private:
  void WhenEnabled() override;
  void EachFrame() override;

  Tween _onCollectFX;
};

/// Particles that return themselves once they have died out.
class LHParticleSystem : public PooledBehaviour {
 public:
  static void Describe(Type<LHParticleSystem>& type);

  /// The one whose life, with its children's, is watched.
  Ref<ParticleSystem> particleSystem;
  /// Those that a spawner tints.
  std::vector<Ref<ParticleSystem>> particleSystems;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { coroutine.Stop(); }
  Routine ReturnWhenDead();

  RoutineHandle coroutine;
};

}  // namespace zeppit
