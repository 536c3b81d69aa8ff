#pragma once

#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace zeppit {

/// The button that starts a level. It destroys itself where a tap anywhere does that.
class UIButtonStart : public Component {
 public:
  static void Describe(Type<UIButtonStart>& type);

  void OnClicked();
  void OnGameManagerStarted();
  void OnGameHasStarted(bool isStarted);
  void Show() { container->SetActive(true); }
  /// Takes its colours from the settings.
  void Setup();
  void ActivateLogic();
  /// Shows it again: below level 10 only after the upgrade hand has had 10 s.
  void ReactivateLogic();

  // It keeps out of the way of the upgrades' tutorial hand and their animation.
  void OnShowUiHandUpgradeTuto();
  void OnHideUiHandUpgradeTuto() { Show(); }
  void OnUpgradeCompetenceLevel(const std::string& competence);
  void OnAnimUpgradeCompleted();

  static inline Ref<UIButtonStart> instance;

  /// The part that is shown and hidden.
  Ref<SceneObject> container;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override { pendingActivateAfterUpgradeCompetence.Kill(); }
  void Withdraw();

  Ref<GlobalGameObject> buttonStartGO;
  Ref<GlobalBool> isShowingUpgradeHandTuto;
  Ref<GlobalBool> useButtonToStart;
  Ref<SceneObject> sagaModeContainer;
  Ref<SceneObject> buttonStartLarge;
  Ref<LHGameEvent> onClickedStartButton;
  Ref<Image> imageOutline;
  Ref<Image> imageMain;
  Ref<Text> text;
  Tween pendingActivateAfterUpgradeCompetence;
};

}  // namespace zeppit
