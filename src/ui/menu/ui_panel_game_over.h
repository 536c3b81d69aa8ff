#pragma once

#include "framework/events/channels.h"
#include "platform/canvas/button.h"
#include "ui/menu/ui_panel_level_end_interface.h"

namespace zeppit {

class ContinueScreen;
class ReviveButtonAtGameOver;
class SkipLevelRVButton;
class UITutoContainerGameOver;
struct PanelGameOverSettings;

/// The panel of a lost level: the revive offer first, then retry, and revive or skip for a video.
class UIPanelGameOver : public UIPanelLevelEndInterface {
 public:
  static void Describe(Type<UIPanelGameOver>& type);

  void Setup() override;
  void OnGameOver() override;
  void DoAnimPanel() override;
  /// Brings the panel itself up.
  void DOOnGameOver();
  /// Shows the reason of the loss; an empty one shows nothing.
  void GameOverWhy(const std::string& s);
  static const PanelGameOverSettings& panelGameOverSettings();
  static bool autoReloadWithoutButtonAtGameOver();

  static inline Ref<UIPanelGameOver> instance;

  Ref<ReviveButtonAtGameOver> reviveButtonAtGameOver;
  Ref<SkipLevelRVButton> buttonSkipLevelWithRV;
  Ref<UITutoContainerGameOver> tutoGameOver;

 private:
  void WhenCreated() override;
  void PopRetryIn(bool survival);
  bool HasRetryControls() const;
  void ShowRetryControls(bool show);
  void ComeUp();

  Ref<SceneObject> buttonHomeSurvivalModeOnly;
  Ref<SceneObject> buttonSkipLevelWithoutRV;
  Ref<SceneObject> retryButtonparent;
  Ref<Button> retryButton;
  Ref<SceneObject> retryButtonContainer;
  Ref<LHGameEvent> onClickRetryEvent;
  Ref<UIButtonNextLevel> uiButtonNextLevel;
  Ref<SceneObject> containerRetryButton;
  Ref<ContinueScreen> continueScreen;
};

}  // namespace zeppit
