#pragma once

#include "gameplay/locks/rope_base.h"

namespace zeppit {

class Box;

/// A bar across the way, which crumbles into boxes once balloons have worn it down. Its section makes it `active`.
class RopeBar : public RopeBase {
 public:
  static void Describe(Type<RopeBar>& type);

  void OnCreated() override;
  void BreakRope() override;
  void ChangeMaterial(const std::shared_ptr<Material>& material);

  std::vector<Ref<Box>> boxes;
  /// Seconds: how long a box takes to shrink away, and the longest that it waits before.
  float boxShrinkDuration = 0.5f;
  float boxDelay = 0.5f;
  std::shared_ptr<Material> ropeMaterial;
};

}  // namespace zeppit
