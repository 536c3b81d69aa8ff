/*
 * Watches particle effects by polling and clears, destroys or switches off what is no longer
 * wanted, each component on its own object.
 */
#include "ui/rewards/particle_lifetimes.h"

#include "platform/render/effects/particle_system.h"

namespace zeppit {

REGISTER_TYPE(ParticleDespawn);
REGISTER_TYPE(DestroyParticleWhenEnded);
REGISTER_TYPE(SpecialEffect);
REGISTER_TYPE(ParticleBackgroundLogic);

void ParticleDespawn::Describe(Type<ParticleDespawn>& type) { type.Field("emitter", &ParticleDespawn::emitter); }

void ParticleDespawn::WhenEnabled() { routineHandle = StartRoutine(WaitForEnd()); }

Routine ParticleDespawn::WaitForEnd() {
  if (!emitter) emitter = GetComponent<ParticleSystem>();
  if (!emitter) co_return;
  // A delayed effect is not looked at until its delay is over.
  co_await Seconds(emitter->startDelay);
  while (emitter) {
    // The pool manager of this game keeps effects where they are, so an ended one is simply left.
    if (!emitter->IsAlive()) co_return;
    if (!emitter->object()->activeInHierarchy()) {
      emitter->Clear();
      co_return;
    }
    co_await NextFrame();
  }
}

// Stops the wait and drops leftover particles, so that enabling it again starts with an empty
// effect.
void ParticleDespawn::WhenDisabled() {
  routineHandle.Stop();
  if (emitter) emitter->Clear();
}

Routine DestroyParticleWhenEnded::BeforeFirstFrame() {
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  // Gives the effect 8 frames to get going, then looks every 4 frames. Without a particle system
  // the object goes after the first 8.
  co_await Frames(8);
  while (system && system->IsAlive()) co_await Frames(4);
  Destroy(object());
}

void SpecialEffect::Describe(Type<SpecialEffect>& type) { type.Field("isOldDevice", &SpecialEffect::isOldDevice); }

void SpecialEffect::WhenCreated() {
  // With no flag to read, the component switches itself off and leaves its object alone.
  if (!isOldDevice) setEnabled(false);
}

void SpecialEffect::WhenEnabled() {
  if (IsOn(isOldDevice)) object()->SetActive(false);
}

void ParticleBackgroundLogic::WhenCreated() {
  particle = GetComponent<ParticleSystem>();
  // Keeps the speed the effect started with, or 0 without one.
  playbackSpeed = particle ? particle->playbackSpeed : 0;
  instance = this;
}

}  // namespace zeppit
