/*
 * Advances a particle system each frame by the real time since the previous one.
 */
#include "framework/base/simulate_delta_time.h"

#include "platform/render/effects/particle_system.h"

namespace zeppit {

REGISTER_TYPE(SimulateDeltaTime);

void SimulateDeltaTime::WhenCreated() { ps = GetComponent<ParticleSystem>(); }

// Restarting the clock here keeps the time spent disabled out of the next step.
void SimulateDeltaTime::WhenEnabled() { lastTime = Time::real(); }

void SimulateDeltaTime::EachFrame() {
  ps->Advance(static_cast<float>(Time::real() - lastTime));
  lastTime = Time::real();
}

}  // namespace zeppit
