// The home screen's upgrade rows, and the little things that move on them.
#pragma once

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace platform

namespace zeppit {

class CurrentLevel;
class IncrementalConfig;

/// Shows one upgrade and buys its next step with coins, or every third step with a video. It listens to its own
/// button: binding `OnButtonClicked` as well would buy twice.
class IncrementalButton : public Component {
 public:
  static void Describe(Type<IncrementalButton>& type);

  void SetConfig(IncrementalConfig* config);
  void OnButtonClicked();
  void Refresh();
  void SetToArray();

  bool inRVState() const { return _inRVState; }

 private:
  Routine BeforeFirstFrame() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override;
  void BuyWithCoins();
  void BuyWithVideo();
  bool VideoStepDue() const;
  bool VideoReady() const;
  void StopPulse();

  Ref<IncrementalConfig> Config;
  bool AllowRV = true;
  std::vector<Ref<Label>> Title;
  std::vector<Ref<Label>> CurrentValue;
  std::vector<Ref<Label>> NextValue;
  std::vector<Ref<Label>> Cost;
  std::vector<Ref<Image>> Icon;
  Ref<Button> button;
  Ref<SceneObject> RVDock;
  Ref<SceneObject> NonRVDock;
  Ref<SceneObject> MaxDock;
  Ref<SceneObject> LockedView;
  Ref<SceneObject> NotInLockedDock;
  Ref<ParticleSystem> UpgradeFX;
  bool _inRVState = false;
  bool RVAvailable = false;
  float mytime = 0;  // seconds
  Tween _ScaleTween;
};

/// A squash each time it is shown.
class IncrementalAnimation : public Component {
 public:
  static void Describe(Type<IncrementalAnimation>& type) {}

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// An arrow that bobs while it is shown.
class UpgradeAnimation : public Component {
 public:
  static void Describe(Type<UpgradeAnimation>& type) {}

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  Vector3 rest;
};

/// Hides its object while upgrades are switched off.
class IncrementalABValidator : public Component {
 public:
  static void Describe(Type<IncrementalABValidator>& type) {}

 private:
  void WhenEnabled() override;
};

/// Shows its objects from a level on.
class MinLevelValidator : public Component {
 public:
  static void Describe(Type<MinLevelValidator>& type);

 private:
  void WhenEnabled() override;

  int Level = 0;
  Ref<CurrentLevel> currentLevel;
  std::vector<Ref<SceneObject>> RootsToDisable;
};

}  // namespace zeppit
