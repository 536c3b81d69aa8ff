#pragma once

#include "framework/events/channels.h"

namespace platform {
class Canvas;
}

namespace zeppit {

class UIPanelContainer;

/// Enters survival mode. It removes itself without the flag SURVIVAL_MODE.
class ButtonSurvivalMode : public Component {
 public:
  static void Describe(Type<ButtonSurvivalMode>& type);

  void OnGameManagerStarted();
  void OnClicked() { onClickedButtonSurvivalMode->Raise(); }

 private:
  void WhenCreated() override;

  Ref<LHGameEvent> onClickedButtonSurvivalMode;
  Ref<SceneObject> container;
  /// Shown on the first level that offers the mode.
  Ref<SceneObject> iconNew;
};

/// Leaves survival mode, beside whatever else takes the player home from its game over.
class ButtonHomeGameOverSurvivalModeOnly : public Component {
 public:
  static void Describe(Type<ButtonHomeGameOverSurvivalModeOnly>& type);

  void OnClicked();
};

/// A canvas that shows from level 10 on, until play starts.
class LateLevelOffer : public Component {
 public:
  static void Describe(Type<LateLevelOffer>& type);

  void Show();
  void OnGameStarted(bool gameHasStarted) { Hide(); }

 protected:
  void Hide();

 private:
  Ref<Canvas> canvasContainer;
};

class ButtonEndlessMode : public LateLevelOffer {
 public:
  static void Describe(Type<ButtonEndlessMode>& type);
  static inline Ref<ButtonEndlessMode> instance;

  void OnClickedEndlessModeButton();

 private:
  void WhenCreated() override;
};

class EasierOnboarding : public LateLevelOffer {
 public:
  static inline Ref<EasierOnboarding> instance;

 private:
  void WhenCreated() override;
};

/// Shows the boosters' panel while a level from the third on is played.
class UIPanelOnlyDuringPlay : public Component {
 public:
  static void Describe(Type<UIPanelOnlyDuringPlay>& type);

  void OnGameManagerStarted();
  void OnGameStarted(bool started);

 private:
  void WhenCreated() override { OnGameManagerStarted(); }

  Ref<UIPanelContainer> container;
};

}  // namespace zeppit
