#pragma once

#include <vector>

#include "ui/progression/ui_progression.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

namespace zeppit {

/// One cell of the grid display.
class GridProgressionElement : public LHBehaviour {
 public:
  enum class STATE { DEFAULT, ACTIVATED };

  static void Describe(Type<GridProgressionElement>& type);

  void Setup();
  void SetActivated();
  /// Also takes its star away.
  void SetDefault();
  /// The mark of a perfect step.
  void ShowStar();

  STATE state = STATE::DEFAULT;
  Ref<Image> imageLineBackground;
  Ref<Image> imageBorderUNLOCKED;
  Ref<Image> imageFillUNLOCKED;
  Ref<Image> imageFillLOCKED;
  Ref<Image> imageStar;
  Ref<Canvas> myCanvas;

 private:
  void SetState(STATE to);

  Ref<SceneObject> unlockedGO;
  Ref<SceneObject> lockedGO;
  Ref<SceneObject> reflectGO;
};

/// A row of cells, one for each step. Its completion wins the level.
class UIGridManager : public UIProgression {
 public:
  static void Describe(Type<UIGridManager>& type);

  void Init(int currentLevel, int steps) override;
  void Setup() override;
  using UIProgression::ForceProgression;
  using UIProgression::Increment;
  void Increment(bool isPerfect) override;
  void Increment() override { Increment(false); }
  void ForceProgression(int value) override;
  void DecrementProgression(int amount) override;
  void DecrementProgression(float amount) override { DecrementProgression(TruncateToInt(amount)); }
  void OnGameHasStarted(bool isStarted) override;
  void OnLevelCompleted(int level, bool success, int score) override;
  void SetColorRoundLeft(Color color);
  void SetColorRoundRight(Color color);

  /// The cells in use in this level.
  std::vector<Ref<GridProgressionElement>> list;

 private:
  void Refresh(bool isPerfect);
  void FillCell(int index, bool isPerfect);
  void Complete();

  std::vector<Ref<GridProgressionElement>> gridProgressionElements;
  Ref<LHGameEventBool> OnGridProgressionStepCompleted;
  Ref<Image> imageRoundLeft;
  Ref<Image> imageRoundLeftBorder;
  Ref<Image> imageRoundRight;
  Ref<Image> imageRoundRightBorder;
  Ref<Image> imageLineBackground;
  Ref<Label> textCurrentLevel;
  Ref<Label> textNextLevel;
};

}  // namespace zeppit
