#pragma once

#include "framework/events/channels.h"
#include "gameplay/locks/rope_base.h"

namespace zeppit {

/// The chain and padlock that close a section.
class Rope : public RopeBase {
 public:
  static void Describe(Type<Rope>& type);

  void BreakRope() override;
  void OnLockDecrementStart() override;
  void OnLockDecrementEnd() override;

  Ref<LHGameEvent> OnLockDecrementStart_;
  Ref<LHGameEvent> OnLockDecrementEnd_;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
