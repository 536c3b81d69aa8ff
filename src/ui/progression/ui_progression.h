#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"

namespace platform {
class CanvasGroup;
class Label;
}  // namespace platform

namespace zeppit {

/// The base of the displays that show how far the level has come: its labels, its steps, and the bar's way in and out.
/// A display leaves alone the forms of progress that it has no use for.
class UIProgression : public LHBehaviour {
 public:
  static void Describe(Type<UIProgression>& type);

  /// Starts a level of that many steps.
  virtual void Init(int currentLevel, int steps);
  /// Applies the menu settings.
  virtual void Setup() {}
  virtual void DOSetupForBonusLevel() {}

  virtual void Increment(float pourcentToAdd) {}
  virtual void Increment(bool isPerfect) {}
  virtual void Increment() {}
  virtual void ForceProgression(float currentProgression) {}
  virtual void ForceProgression(int currentProgressionInt) {}
  virtual void DecrementProgression(int amount) {}
  virtual void DecrementProgression(float amount) {}

  virtual void OnGameManagerStarted();
  virtual void OnGameHasStarted(bool isStarted);
  virtual void OnLevelCompleted(int level, bool success, int score) {}

  /// Fades the score in as play starts.
  void DOOnStart();
  void OnScoreUpdated();
  virtual void HideTextScore();
  virtual void ShowTextScore();

  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> containerBar;
  Ref<Label> textLevel;
  Ref<Label> textScore;
  /// Holds until the next `Init`.
  bool completed = false;
  int currentStep = 0;
  int steps = 0;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override { OnGameManagerStarted(); }
  Routine BeforeFirstFrame() override;
  /// The level being played: the one chosen on the map when an earlier one is replayed, else `currentLevel`.
  static int LevelPlayed(int currentLevel);
  /// Writes the level played and the next one at the two ends, in a size that three digits fit.
  static void ShowLevelNumbers(Label* current, Label* next, int currentLevel);

  Ref<GlobalGameObject> uiProgressionBarRoundLeftGO;
  Ref<GlobalGameObject> uiProgressionBarRoundRightGO;
  Ref<LHGameEvent> progressionCompletedEvent;

 private:
  void ScaleBarIn();
  void ScaleBarOut();
  void ResetScoreLabel();

  Ref<LHGameEvent> barScaleInStart;
  Ref<LHGameEvent> barScaleInEnd;
  Ref<LHGameEvent> barScaleOutStart;
  Ref<LHGameEvent> barScaleOutEnd;
  Ref<GlobalBool> displayTextScore;
  Ref<GlobalVector3> textScoreAnchoredPosition;
  Ref<GlobalVector3> textScorePosition;
  Tween scorePulse;
};

}  // namespace zeppit
