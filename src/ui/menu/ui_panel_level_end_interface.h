#pragma once

#include "ui/menu/ui_panel_container.h"

namespace zeppit {

class UIBandeauSuccessGameOver;
class UIButtonNextLevel;

/// What the success and game-over panels share. Both hear every level end, and each answers its own kind.
class UIPanelLevelEndInterface : public UIPanelInterface {
 public:
  static void Describe(Type<UIPanelLevelEndInterface>& type);

  void OnLevelCompleted(int level, bool success, int score);
  /// Hides the panel, ready for a new level.
  virtual void Setup();
  virtual void OnSuccess() {}
  virtual void OnGameOver() {}
  /// Shows the panel and pops it in.
  virtual void DoAnimPanel();

  Ref<UIButtonNextLevel> buttonNextLevel;
  Ref<UIBandeauSuccessGameOver> uiBandeau;
  Ref<SceneObject> panelParent;

 protected:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
