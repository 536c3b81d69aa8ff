#pragma once

#include "ui/progression/ui_progression.h"

namespace platform {
class Image;
}

namespace zeppit {

/// What the plain bar and the race bar share: a fill from 0 to 1 between two numbered circles.
class FillBar : public UIProgression {
 public:
  static void Describe(Type<FillBar>& type);

  void Init(int currentLevel, int steps) override;
  using UIProgression::Increment;
  void Increment(float pourcentToAdd) override;
  void Increment() override { Increment(1.0f / static_cast<float>(steps)); }
  void ForceProgression(float currentProgression) override;
  /// 1 is a full bar, here and in the decrement.
  void ForceProgression(int value) override { ForceProgression(static_cast<float>(value)); }
  void DecrementProgression(int amount) override { DecrementProgression(static_cast<float>(amount)); }
  void DecrementProgression(float amount) override { Increment(-amount); }
  void OnLevelCompleted(int level, bool success, int score) override;

  Ref<Image> fillImage;

 protected:
  Routine BeforeFirstFrame() override;
  virtual bool animatesFill() const = 0;
  virtual Color fillColor() const = 0;
  /// The fill has reached the end.
  virtual void Complete();

  Ref<Image> imageRoundLeft;
  Ref<Image> imageRoundLeftBorder;
  Ref<Image> imageRoundRight;
  Ref<Image> imageRoundRightBorder;
  Ref<Image> imageFillBorder;

 private:
  void ShowTarget();
  void ReachTarget();

  Ref<Label> textCurrentLevel;
  Ref<Label> textNextLevel;
  Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;
  float _currentProgression = 0;
  Tween fillAnimation;
};

/// The plain bar. It completes silently.
class FillImage : public FillBar {
 public:
  void Setup() override;

 private:
  bool animatesFill() const override;
  Color fillColor() const override;
};

/// The race bar. Its completion wins the level.
class FillImageRace : public FillBar {
 public:
  void Setup() override;

 private:
  bool animatesFill() const override;
  Color fillColor() const override;
  void Complete() override;
};

}  // namespace zeppit
