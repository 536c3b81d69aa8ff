#pragma once

#include "gameplay/locks/rope_base.h"

namespace zeppit {

/// The tube of a pachinko room. It wins the level once the balloons have gone through and their balls have settled.
class Balloon;

class RopeTube : public RopeBase {
 public:
  static void Describe(Type<RopeTube>& type);

  void OnUpdate(bool gameHasStarted) override;
  void BreakRope() override;
  void ChangeMaterial(const std::shared_ptr<Material>& material);

  /// Set by the first balloon that reaches it.
  bool endingStarted = false;
  bool isSuccess = false;

 private:
  /// Whether it is still within the stack of sections, rather than thrown out of it for good.
  bool IsInStack(const Balloon& balloon) const;
  /// The level time before which the balls do not count as settled.
  float _timerAtEnd = 0.0f;
  bool _lastBalloonhasPassed = false;
};

}  // namespace zeppit
