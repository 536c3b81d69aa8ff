// The volume under a section that takes away what falls out of play.
#pragma once

#include "framework/behaviours/destroyer_base.h"

namespace zeppit {

/// Switches off enemies, balloons, ropes, buttons and boxes that enter its volume, so that nothing falls for ever.
class Destroyer : public DestroyerBase {
 public:
  static void Describe(Type<Destroyer>& type) { type.Base<DestroyerBase>(); }

  void OnVolumeEntered(Collider3D* other) override;
};

}  // namespace zeppit
