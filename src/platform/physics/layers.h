#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime.h"

namespace platform {

/// A mask has bit n set for layer n, so one with layer 31 is negative.
inline constexpr int kAllLayers = -1;
constexpr int MaskOf(int layer) { return static_cast<int>(1u << layer); }
constexpr bool MaskHolds(int mask, int layer) { return (mask & MaskOf(layer)) != 0; }

/// Which layers' 2D colliders meet. The game's is the asset `physics/Layers`:
/// `meets: {Balloon: [Balloon, Wall]}`, by name or number. A pair that is not listed does not meet.
class LayerMatrix : public Asset {
 public:
  static void Describe(Type<LayerMatrix>& type);

  bool Meets(int layer, int other) const { return MaskHolds(masks_[layer], other); }
  void SetMeets(int layer, int other, bool meets);

 private:
  std::array<int, 32> masks_{};
};

/// The surface of a collider. Two surfaces use the geometric mean of their frictions and the greater bounciness.
class PhysicsMaterial : public Asset {
 public:
  static void Describe(Type<PhysicsMaterial>& type);

  float friction = 0.4f;
  /// 1 loses no speed, however slow the hit.
  float bounciness = 0.0f;
};

/// A `Force` acts through the next step, an `Impulse` at once; a `VelocityChange` also ignores the mass.
enum class ForceMode { Force, Impulse, VelocityChange };

}  // namespace platform
