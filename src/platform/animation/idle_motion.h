#pragma once

#include "platform/runtime.h"

namespace platform {

/// Keeps its object alive to the eye, with no code: it spins, sways, bobs, pulses, and pops in when enabled. It works
/// on top of whatever else places the object, and takes its bob, sway and scale back when disabled.
class IdleMotion : public Component {
 public:
  static void Describe(Type<IdleMotion>& type);

  float spin = 0;           ///< Degrees a second.
  float sway = 0;           ///< Degrees to either side.
  Vector3 axis = kForward;  ///< Of the spin and the sway.
  Vector3 bob = kZero;      ///< The farthest offset to either side, in the parent's units.
  float pulse = 0;          ///< The share by which it swells.
  float period = 1.6f;      ///< Seconds of one sway, bob or pulse.
  float phase = 0;          ///< The share of a period at which it starts, to set neighbours apart.
  float popIn = 0;          ///< Seconds to spring up from nothing.
  float popDelay = 0;
  bool unscaled = true;

 private:
  void WhenEnabled() override;
  void LateInFrame() override;
  void WhenDisabled() override;
  void Offset(Vector3 offset);
  void TurnBy(float spun, float swayed);
  void Resize(float size);

  float time_ = 0;
  Vector3 offset_ = kZero;
  float swayed_ = 0;
  float size_ = 1;
  Vector3 restScale_ = kOne;
  Vector3 shownScale_ = kOne;
  Vector3 restPosition_ = kZero;
  Vector3 shownPosition_ = kZero;
};

}  // namespace platform
