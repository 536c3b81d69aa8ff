#pragma once

#include "ui/menu/ui_panel_level_end_interface.h"

namespace zeppit {

class SkinProgressionPopup;
class UIButtonReset;
class UICollectRewardContainer;

/// The panel of a won level: the banner, and the reward box or a plain next button.
class UIPanelSuccess : public UIPanelLevelEndInterface {
 public:
  static void Describe(Type<UIPanelSuccess>& type);

  void Setup() override;
  void OnSuccess() override;
  void DoAnimPanel() override;
  /// Once a scene.
  void ShowSuccessPanel();
  /// Calls back when the skin popup closes, or at once while skins are off.
  void TryOpenSkinProgression(Callback<> callback);

  static inline Ref<UIPanelSuccess> instance;

  Ref<SkinProgressionPopup> SkinProgressionView_;
  /// It comes up after the settings' delay, and not at once.
  bool AutoSpawnSuccess = true;
  Ref<UICollectRewardContainer> uiCollectRewardContainer;
  bool onSuccessAlreadyCalled = false;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void ShowWayOn();

  Ref<UIButtonReset> uiButtonReset;
  Ref<GlobalBool> useRewardManager;
  Ref<GlobalBool> useResetButton;
};

/// Keeps one of the success panel's two reward boxes, as the flags say, and destroys the other.
class UIPAnelSuccessABTestHelper : public Component {
 public:
  static void Describe(Type<UIPAnelSuccessABTestHelper>& type);

 private:
  Routine BeforeFirstFrame() override;

  Ref<UICollectRewardContainer> DefaultContainer;
  Ref<UICollectRewardContainer> ABTestContainer;
  Ref<UIPanelSuccess> uIPanelSuccess;
};

}  // namespace zeppit
