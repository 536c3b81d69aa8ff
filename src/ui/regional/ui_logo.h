#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/runtime.h"

namespace zeppit {

/// The game's logo over a level that has not started.
class UILogo : public Component {
 public:
  static void Describe(Type<UILogo>& type);

  /// Shrinks and fades away.
  void Hide();

  Ref<CanvasGroup> canvasGroup;
};

/// The brand overlay, which flashes as the home scene, or any later one, becomes active.
class LoadingLogoMarrowfen : public Component {
 public:
  static void Describe(Type<LoadingLogoMarrowfen>& type);

  void SceneManagerOnactiveSceneChanged(int previous, int next);

 private:
  void WhenCreated() override;

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace zeppit
