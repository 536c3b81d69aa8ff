#pragma once

#include "platform/runtime.h"

namespace platform {
class Renderer;
}  // namespace platform

namespace zeppit {

class Wall;

/// A section's back wall and frame. It shows the plain back wall, or under the backgrounds flag the decorated one.
class GameBackground : public Component {
 public:
  static void Describe(Type<GameBackground>& type);

  Ref<Wall> leftWall;
  Ref<Wall> rightWall;
  /// The floor. Its parent is hidden and moved as a whole, and so must hold nothing else.
  Ref<Wall> downWall;
  Ref<Wall> topWall;
  Ref<Renderer> bg;
  Ref<Renderer> bg1;
  Ref<Renderer> bg_background;
  Ref<Renderer> bg1_background;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
