#pragma once

#include <string>

#include "platform/runtime.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class GenericBoosterConfig;

/// Fires a booster during a level: from a charge, or for a video when there is none.
class BoosterButton : public Component {
 public:
  static void Describe(Type<BoosterButton>& type);

  /// The booster's rewarded video, and its number in the statistics; "" and −1 for an unknown booster.
  std::string AdsName() const;
  int AdsTpe() const;

  /// Shows the charges, or the video badge.
  void Refresh();
  /// Shows the button if a press could fire it.
  void showOrHide();
  void OnClick();
  void OnRVDone(bool success);
  /// Flies the icon from the middle of the screen into the button.
  void ShowTuto();
  void OnTransitionStepStart();

  Ref<GenericBoosterConfig> Config;
  /// All that shows.
  Ref<SceneObject> Root;
  Ref<Image> Icon;
  Ref<Label> Text;
  /// The video badge and the charges badge.
  Ref<SceneObject> RVDock;
  Ref<SceneObject> NonRVDock;
  /// Seconds after it is enabled in which it neither comes nor goes.
  float DelayBeforeActivation = 1.5f;
  /// Glows while the booster is in use.
  Ref<SceneObject> BoosterActivatedFX;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void WhenDisabled() override;

  bool CanBePaid() const;
  void Fire();
  void FlyIconIn();

  float _disableTimer = 0.0f;
  Ref<SceneObject> _animObj;
  /// The booster was on offer when the button was enabled.
  bool startVisble = false;
  /// Seconds since the last check.
  float time0 = 0.0f;
};

}  // namespace zeppit
