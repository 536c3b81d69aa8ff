#pragma once

#include "platform/physics/collider_2d.h"

namespace zeppit {

class Level;

/// Keeps still until a balloon of its own section touches it.
class RigidbodyActivation : public Component, public ContactListener2D {
 public:
  static void Describe(Type<RigidbodyActivation>& type);

 private:
  void WhenCreated() override;
  void OnContactBegin(const Contact2D& contact) override;

  Ref<Body2D> rigidbody2D;
  Ref<Level> _currentLevel;
  bool activateWithBalloons = true;
};

}  // namespace zeppit
