#pragma once

#include "framework/base/lh_behaviour.h"

namespace zeppit {

/// The testers' hidden way into the publisher's debug screen: eleven taps on an innocent button within one visit of a
/// screen. Its debug buttons show only on devices where the restyling overlay is switched on.
class ButtonEventHandler : public LHBehaviour {
 public:
  static void Describe(Type<ButtonEventHandler>& type);

  /// The preference bool that switches the developer tools on; nothing in the game writes it.
  static constexpr const char* kToolsKey = "Canvas Creative Test App";

  void OnClicked();
  void ResetCounter() { touchCount = 0; }
  /// The overlay's template, which the global settings hold.
  Ref<SceneObject> canvasTestAppPrefab() const;
  int taps() const { return touchCount; }

  Ref<Component> buttonTestAppUARavelo;
  Ref<Component> buttonRaveloABtestDebugMenu;
  Ref<Component> buttonGive1000Coins;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override { ResetCounter(); }
  void WhenPaused(bool) override { ResetCounter(); }
  void WhenDestroyed() override;
  void WhenQuitting() override;
  void ShowDebugButtons();
  void Unregister();

  int touchCount = 0;
};

/// A second hidden gesture into the debug screen: at least five taps on the right corner, then six on the left, within
/// one level. It works once.
class HiddenMenuLogic : public LHBehaviour {
 public:
  static void Describe(Type<HiddenMenuLogic>& type);

  void OnGameManagerStarted();
  void OnClickedButtonRight();
  void OnClickedButtonLeft();
  bool activated() const { return isActivated; }

  Ref<SceneObject> buttonLeft;
  Ref<SceneObject> buttonRight;

 private:
  int countRight = 0;
  int countLeft = 0;
  bool isActivated = false;
};

}  // namespace zeppit
