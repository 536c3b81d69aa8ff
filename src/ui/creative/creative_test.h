#pragma once

#include <optional>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Camera;
class Renderer;
}  // namespace platform

namespace zeppit {

/// The capture overlay's hands in a level: it repaints the sky and the fog, and puts a marker over the player for
/// tracking in the edit. It lives in the game scene beside the game manager, inactive until the overlay wakes it.
class CreativeTest : public Component {
 public:
  static void Describe(Type<CreativeTest>& type);

  void INIT();
  /// The sky's present colours, black where the scene has no sky to read.
  Color GetTopGradientColor();
  Color GetBottomGradientColor();
  void HideFog(bool hide);
  /// Each colour given replaces the sky's or the fog's; the fog fades in from clear to its colour.
  void ChangeGradientColors(std::optional<Color> top, std::optional<Color> bottom, std::optional<Color> fog,
                            bool hideFog);
  void ShowThumbTracking(bool show);
  void ShowPlayerTracking(bool show);

  Ref<Camera> cam;
  Ref<RectTransform> playerTrackingPoint;
  Ref<Transform> player;
  std::vector<Ref<Renderer>> playerRenderers;
  /// The sky where no game manager names one: a `CanvasBackground`, or the backdrop's mesh.
  Ref<SceneObject> background;

 private:
  Routine BeforeFirstFrame() override;
  void LateInFrame() override;
  SceneObject* Sky() const;

  bool isInit = false;
  bool showThumbTracking = false;
  bool updatePlayerTracking = false;
};

}  // namespace zeppit
