#pragma once

#include "framework/base/lh_behaviour.h"

namespace platform {
class Body2D;
class Joint2D;
}  // namespace platform

namespace zeppit {

/// An obstacle on a joint, which drops away when its section is cleared.
class Door : public LHBehaviour {
 public:
  static void Describe(Type<Door>& type);

  void OnLevelCompleted(int level, bool win, int score);
  void Fall();

 private:
  Routine BeforeFirstFrame() override;

  Ref<Joint2D> joint;
  Ref<Body2D> rigidbody;
  /// Of the fall. Gravity points up the screen.
  float gravityScale = -1.0f;
  /// It is absent until the level list has been played through that often.
  int minimumLevelLoops = 0;
  bool makeObjectFallAtEnd = true;
};

}  // namespace zeppit
