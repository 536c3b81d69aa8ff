#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Canvas;
class CanvasGroup;
class GridLayout;
class Image;
}  // namespace platform

namespace zeppit {

/// A column of option buttons that a gear folds out and away.
class OptionColumn : public Component {
 public:
  static void Describe(Type<OptionColumn>& type);

  /// The gear was pressed.
  virtual void OnClicked() = 0;
  /// Folds it away at once.
  virtual void ForceClose();
  void DOGridSpacing(float f);

  bool isOpen = false;

 protected:
  virtual std::vector<Ref<CanvasGroup>> Buttons() const = 0;
  void Toggle(float seconds);

  Ref<GridLayout> grid;

 private:
  float openValue = 8.54f;
  float closeValue = -50.6f;
  Ref<Image> imageEngrenage;
  Tween spacingAnimation;
};

/// The HUD's column: its buttons are listed, it is drawn above all else while open, and it hides during play.
class GridTopLeftSetCanvasOrder : public OptionColumn {
 public:
  static void Describe(Type<GridTopLeftSetCanvasOrder>& type);

  void OnClicked() override;
  void ForceClose() override;
  void OnGameManagerStarted();
  void OnGameHasStarted(bool isStarted);
  void SetButtonCanvasSortingOrders(int toAdd);

 private:
  Routine BeforeFirstFrame() override;
  std::vector<Ref<CanvasGroup>> Buttons() const override { return canvaGroups; }

  std::vector<Ref<CanvasGroup>> canvaGroups;
  std::vector<Ref<Canvas>> canvases;
};

namespace Internal {

/// The older column, whose buttons are the active `GridTopLeftElement`s below it. Content calls it `OlderGridTopLeft`.
class GridTopLeftSetCanvasOrder : public OptionColumn {
 public:
  void OnClicked() override { Toggle(0.3f); }

 private:
  Routine BeforeFirstFrame() override;
  std::vector<Ref<CanvasGroup>> Buttons() const override;
};

}  // namespace Internal
}  // namespace zeppit
