#pragma once

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class LHGameEvent;
struct Item;

/// Counts each win towards the next balloon shape, and offers the shape for a video once the bar is full.
class SkinProgressionPopup : public Component {
 public:
  static void Describe(Type<SkinProgressionPopup>& type);

  /// Calls back once: when it hides, or at once when every shape is owned.
  void Show(Callback<> callback);
  /// The same for content, with no one to call back.
  void Open() { Show({}); }
  void Hide();
  void OnRVClicked();
  void OnRVDone(bool success);
  /// Moves the offer on to the next shape.
  void OnNoThanksClicked();

  /// The levels at which shapes are earned, in order, a few past ones included.
  static std::vector<int> LevelsForNextRewards();
  /// Wins that fill the bar.
  static int StepsNeeded();
  /// 0 to 1.
  static float ProgressPercent();

 private:
  void WhenCreated() override;
  void ChooseShape();
  void FillOneStep();
  void ShowPercent(float share);
  void OnAnimationDone();

  Ref<Image> FillImage;
  Ref<Label> FillText;
  Ref<SceneObject> RVButton;
  Ref<SceneObject> NoThanksButton;
  Ref<SceneObject> NormalButton;
  Ref<Transform> ScaleBounce;
  Ref<SceneObject> FX;
  Ref<LHGameEvent> SkinProgressionOnOpen;
  std::vector<Ref<Image>> Icons;
  Callback<> _callback;
  std::shared_ptr<Item> _toUnlock;
  Tween _noThanksTween;
};

}  // namespace zeppit
