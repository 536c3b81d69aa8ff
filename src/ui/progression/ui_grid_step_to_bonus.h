#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"

namespace platform {
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace zeppit {

/// One level on the bonus strip.
class UIGridStepToBonusElement : public LHBehaviour {
 public:
  static void Describe(Type<UIGridStepToBonusElement>& type);

  Ref<Label> textBonus;
  Ref<SceneObject> iconCurrentPosition;
  Ref<SceneObject> iconValidatedLevel;
};

/// Before a level starts: a marker for each level up to the next bonus level, with those already played ticked.
class UiGridStepToBonus : public LHBehaviour {
 public:
  static void Describe(Type<UiGridStepToBonus>& type);

  void Init(int level, int steps) { LayOut(); }
  void OnGameManagerStarted();
  void OnGameHasStarted(bool isStarted);
  void SetIconBefore(std::shared_ptr<Sprite> sprite);
  void SetIcon(std::shared_ptr<Sprite> sprite);
  void SetTextBefore(const std::string& text);
  void SetTextBossLevel(const std::string& text);

  /// The last one is the bonus level.
  std::vector<Ref<UIGridStepToBonusElement>> list;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void LayOut();

  Ref<RectTransform> containerBar;
  /// Levels in a cycle.
  Ref<GlobalInt> totalSteps;
  /// Receives the current level's place in its cycle, from 1.
  Ref<GlobalInt> currentStep;
  Ref<Label> textLevel;
  Ref<Label> textScore;
  Ref<Label> textBonusBefore;
  Ref<Label> textBonus;
  Ref<Image> imageIconBeforeBossLevel;
  Ref<Image> imageIconBossLevel;
};

}  // namespace zeppit
