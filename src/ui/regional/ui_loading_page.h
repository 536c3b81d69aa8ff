#pragma once

#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace zeppit {

class MenuManagerSettings;

/// Covers the screen from launch until the first level or the home screen appears, and then destroys its parent.
class UILoadingPage : public Component {
 public:
  static void Describe(Type<UILoadingPage>& type);

  void Setup();
  /// Runs the bar to its end once the studio's services exist.
  void SceneManagerOnactiveSceneChanged1(int previous, int next);
  /// Leaves, one scene change later.
  void SceneManagerOnactiveSceneChanged2(int previous, int next);

  Ref<Image> fillImage;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void FinishFill();

  Ref<LHGameEvent> onLoadingPageFillAmountImageDone;
  Ref<LHGameEvent> onLoadingPageStartAnim;
  Ref<GlobalBool> useLogo;
  Ref<GlobalBool> useLoadingPage;
  Ref<MenuManagerSettings> settings;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> background;
  Ref<SceneObject> LOGO;
  Tween fill;
};

}  // namespace zeppit
