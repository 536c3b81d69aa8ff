#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class Balloon;

/// The room above a level's last section. While it runs, balloons that have come to rest slowly deflate, so that none
/// stays wedged.
class LevelEnd : public Component {
 public:
  enum class CAMERA_TYPE {
    AUTOMATIC,  ///< Follows the highest balloon.
    FIXED,      ///< Moves once, to `cameraEndPos`.
  };

  static void Describe(Type<LevelEnd>& type);

  bool IsCameraFixed() const { return cameraType == CAMERA_TYPE::FIXED; }
  void OnLevelEndStart();
  void OnUpdate(bool gameHasStarted);

  CAMERA_TYPE cameraType = CAMERA_TYPE::AUTOMATIC;
  Ref<Transform> cameraEndPos;
  /// Seconds of the fixed camera's move.
  float cameraSpeed = 2.0f;
  bool levelEndHasStarted = false;

 private:
  void WhenDestroyed() override;

  std::vector<Ref<Balloon>> _balloons;
};

}  // namespace zeppit
