#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// The base of a component that the game manager ticks once a frame while it is enabled.
class BehaviourHelper : public Component {
 public:
  virtual void DO_Update() {}

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace zeppit
