#pragma once

#include "framework/values/global_values.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace zeppit {

struct ButtonNextLevelSettings;

/// The button that leaves a finished level: next after a win, retry after a loss.
class UIButtonNextLevel : public Component {
 public:
  static void Describe(Type<UIButtonNextLevel>& type);

  void Show();
  void Hide();
  void DOFadeOut();
  /// Takes the colours of a win, or of a loss.
  void Setup();
  void SetupGameOver();
  static const ButtonNextLevelSettings& buttonNextLevelSettings();

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> imageOutline;
  Ref<Text> text;
  Ref<Image> imageMain;
  /// Optional; shown with the button while a revive may be offered.
  Ref<SceneObject> buttonReviveParent;
};

/// The success panel's button that plays the level again.
class UIButtonReset : public Component {
 public:
  static void Describe(Type<UIButtonReset>& type);

  void Show();
  void Setup();
  /// Takes back the step that the win made.
  void OnClicked();
  void OnClickedButtonNextLevel();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  Ref<GlobalBool> useResetButton;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> imageOutline;
  Ref<Image> imageMain;
  Ref<Image> imageIcon;
};

}  // namespace zeppit
