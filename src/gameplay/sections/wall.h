#pragma once

#include "platform/physics/collider_2d.h"

namespace zeppit {

class Level;

/// Enemies leave a `SQUARE` wall at no less than their least bounce angle.
enum class WALL_TYPE { SQUARE, ROUND };

/// Tells the balloons that touch it. A balloon feels nothing else, so locks have one too.
class Wall : public Component, public ContactListener2D {
 public:
  static void Describe(Type<Wall>& type);

  /// It is absent until the level list has been played through that often.
  int minimumLevelLoops = 0;
  WALL_TYPE wallType = WALL_TYPE::SQUARE;

 private:
  Routine BeforeFirstFrame() override;
  void OnContactStay(const Contact2D& contact) override;
  void OnContactEnd(const Contact2D& contact) override;

  Ref<Level> _currentLevel;
};

}  // namespace zeppit
