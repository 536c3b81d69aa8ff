#pragma once

#include <vector>

#include "framework/events/channels.h"
#include "platform/animation/tween.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class Label;
}  // namespace platform

namespace zeppit {

class GenericBoosterConfig;
class UIBooster;

/// The bar of a level and of the home screen: moves, the settings or home button, and the booster counters.
class TopBorderHandler : public Component {
 public:
  static constexpr const char* TutorialDoneSTR = "RaveloSagaStartTutorielDone";
  /// The first level with the home button.
  static constexpr int UnlockLvl = 4;

  static void Describe(Type<TopBorderHandler>& type);
  /// Empty when the scene has none.
  static Ref<TopBorderHandler> Instance();
  /// The home button has been pressed, so it pulses no more.
  static bool TutorialDone();
  static void setTutorialDone(bool done);

  /// Dresses the bar for the home screen, or for a level.
  void OnSagaMap(bool open);
  void OnManagerStart();
  void OnRevive(bool success);
  void OnGameCompleted();
  /// Gives the level up and goes to the home screen, after an interstitial if one is due.
  void OnHomeClicked();
  /// The first counter for a booster that has none.
  Ref<UIBooster> GetUIBooster(const GenericBoosterConfig* config) const;

  Ref<SceneObject> MovesCounter;
  Ref<SceneObject> MainMenuButton;
  Ref<SceneObject> MainMenuFX;
  Ref<SceneObject> SettingsMenu;
  Ref<LHGameEvent_OnMainSceneWillBeReloaded> MainSceneWillBeReloaded;
  /// By default its parent's. Screens that cover the bar switch it off.
  Ref<Canvas> canvas;
  /// The home button's control.
  Ref<Button> button;
  /// Lent to the moves counter with the flag SAGA_MAP.
  Ref<Label> TextNumberOfMove;
  Ref<Label> FallingText;
  Ref<CanvasGroup> FallingTextCanvasGroup;
  Ref<SceneObject> UIBoostersParent;
  std::vector<Ref<UIBooster>> UIBoosters;

 private:
  void WhenCreated() override;
  void LendLabels() const;
  void StopPulse();
  void MyIntyersitialComeBack();

  static inline Ref<TopBorderHandler> instance;
  Tween _tutoTween;
};

}  // namespace zeppit
