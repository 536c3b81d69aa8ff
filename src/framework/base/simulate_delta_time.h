#pragma once

#include "platform/runtime.h"

namespace platform {
class ParticleSystem;
}  // namespace platform

namespace zeppit {

/// Moves its object's particles in real time, so that they go on while the time scale is 0.
class SimulateDeltaTime : public Component {
 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

  Ref<ParticleSystem> ps;
  double lastTime = 0.0;
};

}  // namespace zeppit
