#pragma once

#include "gameplay/locks/rope_base.h"
#include "platform/animation/tween.h"

namespace zeppit {

/// The lock of survival mode. Breaking it ends a round, and the next round starts it afresh.
class RopeNumber : public RopeBase {
 public:
  static void Describe(Type<RopeNumber>& type);

  void OnUpdate(bool gameHasStarted) override;
  void BreakRope() override;

  /// It has been broken in this round.
  bool isSuccess = false;

 private:
  void WhenDestroyed() override { _delayedCall.Kill(); }
  void ScheduleGameOver();
  void EndSurvival();

  Tween _delayedCall;
};

}  // namespace zeppit
