#pragma once

#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Body3D;
class Material;
}  // namespace platform

namespace zeppit {

/// A chequered finish line of cubes that can be blown apart.
class EndScript : public Component {
 public:
  static void Describe(Type<EndScript>& type);

  /// Builds the line: three rows of 101 cubes.
  void DOIT();
  void DOExplosion(Vector3 positionPlayer);

  std::vector<Ref<Body3D>> list;

 private:
  Routine CODOExplosion(Vector3 positionPlayer);

  std::shared_ptr<Material> cubeWhite;
  std::shared_ptr<Material> cubeBlack;
  float force = 1000.0f;
  float rot = 1000.0f;
};

}  // namespace zeppit
