#pragma once

#include "platform/runtime.h"
#include "platform/scene/scenes.h"

namespace zeppit {

inline constexpr int kLoadingScene = 0;
inline constexpr int kBootstrapScene = 1;
inline constexpr int kMenuScene = 2;
inline constexpr int kGameScene = 3;
/// The home screen, with the saga map.
inline constexpr int kHomeScene = 4;

/// Scene changes, by build index.
class LHSceneManager {
 public:
  static SceneLoad LoadSceneAsync(int num) { return Scenes::LoadAsync(num); }
  static void LoadScene(int num) { Scenes::Load(num); }

  // The three loads that the loading scene holds. Each is released once what its scene needs exists.
  static inline SceneLoad _async0_to_1;
  static inline SceneLoad _async1_to_2;
  static inline SceneLoad _async2_to_3;
};

}  // namespace zeppit
