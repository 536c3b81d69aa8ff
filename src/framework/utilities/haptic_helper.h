#pragma once

#include "platform/device/haptics.h"
#include "platform/runtime.h"

namespace zeppit {

/// Haptic feedback. Impacts and selections are thinned out to one every `hapticCap`; the level-end patterns are not.
class HapticHelper {
 public:
  static constexpr double hapticCap = 0.15;  // real seconds

  static bool canHaptic() { return Time::real() - lastHaptic >= hapticCap; }
  /// Whether 0.04 s have passed since the last pulse.
  static bool canHapticLONG() { return Time::real() - lastHaptic >= 0.04; }

  static void LightImpact() { Pulse(Haptics::Feedback::LightImpact); }
  static void MediumImpact() { Pulse(Haptics::Feedback::MediumImpact); }
  static void HeavyImpact() { Pulse(Haptics::Feedback::HeavyImpact); }
  static void Selection() { Pulse(Haptics::Feedback::Selection); }
  static void Success() { Play(Haptics::Feedback::Success); }
  static void Failure() { Play(Haptics::Feedback::Failure); }
  static void Warning() { Play(Haptics::Feedback::Warning); }

  static inline bool vibrationEnabled = true;

 private:
  static void Play(Haptics::Feedback feedback) {
    if (vibrationEnabled) Haptics::Play(feedback);
  }
  static void Pulse(Haptics::Feedback feedback) {
    if (!vibrationEnabled || !canHaptic()) return;
    lastHaptic = Time::real();
    Haptics::Play(feedback);
  }

  static inline double lastHaptic = 0.0;
};

}  // namespace zeppit
