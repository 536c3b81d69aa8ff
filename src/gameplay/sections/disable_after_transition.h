#pragma once

#include <vector>

#include "platform/runtime.h"

namespace platform {
class Collider2D;
}

namespace zeppit {

/// Gets out of the balloons' way when its section is cleared.
class DisableAfterTransition : public Component {
 public:
  static void Describe(Type<DisableAfterTransition>& type);

  void Disable();

 private:
  void WhenCreated() override;

  Ref<Collider2D> collider;
  std::vector<Ref<Collider2D>> colliders;
};

}  // namespace zeppit
