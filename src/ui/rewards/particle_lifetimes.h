// Components that look after a particle effect.
#pragma once

#include "framework/values/global_values.h"

namespace platform {
class ParticleSystem;
}

namespace zeppit {

/// Hands its object to the pool manager once the effect has ended, and clears the effect when it is cut short.
class ParticleDespawn : public Component {
 public:
  static void Describe(Type<ParticleDespawn>& type);

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  Routine WaitForEnd();

  /// Its own unless set.
  Ref<ParticleSystem> emitter;
  RoutineHandle routineHandle;
};

class DestroyParticleWhenEnded : public Component {
 private:
  Routine BeforeFirstFrame() override;
};

/// Switches its object off on an old device.
class SpecialEffect : public Component {
 public:
  static void Describe(Type<SpecialEffect>& type);

 private:
  void WhenCreated() override;
  void WhenEnabled() override;

  Ref<GlobalBool> isOldDevice;
};

/// Lets the game find the particles of the background.
class ParticleBackgroundLogic : public Component {
 public:
  static inline Ref<ParticleBackgroundLogic> instance;

  Ref<ParticleSystem> particle;
  float playbackSpeed = 0;

 private:
  void WhenCreated() override;
};

}  // namespace zeppit
