#pragma once

#include "framework/events/channels.h"
#include "platform/input/touch.h"
#include "ui/menu/ui_panel_container.h"

namespace zeppit {

class FillImage;
class FillImageRace;
class FillImageWithIcon;
class StarsPanel;
class StarsUI;
class UIBandeauSuccessGameOver;
class UIGridManager;
class UILogo;
class UIProgression;

/// What the menu canvas shows during a level: the progression display, the logo, the stars and the bonus banner.
class UIPanelInGame : public UIPanelInterface {
 public:
  static void Describe(Type<UIPanelInGame>& type);

  /// Sets the panel up, once a scene.
  void OnGameManagerStarted();
  void OnGameHasStarted(bool isStarted);
  void Setup();
  void DOOnStart();
  void ShowTuto();
  /// Starts the level as a tap would, even while taps are blocked.
  void ForceStart();
  void BlockTouchScreen(bool value) { blockTouchScreen = value; }

  // These pass on to the progression display.
  void Init(int currentLevel, int steps);
  void Increment();
  void Increment(bool isPerfect);
  void Increment(float pourcentToAdd);
  void ForceProgression(int currentProgression);
  void ForceProgression(float currentProgression);
  void DecrementProgression(int amount);
  void DecrementProgression(float amount);
  void OnScoreUpdated();

  void DOUIBonusLevelAnimATSTART(bool showBonusBandeau);
  void SetBandeauBonusText(const std::string& text);

  bool alreadyShown() const { return _alreadyShown; }

  static inline Ref<UIPanelInGame> instance;

  Ref<UIProgression> currentUiProgression;
  Ref<StarsUI> starsUI;
  Ref<UILogo> logo;
  /// No level has been set up yet.
  bool freshLaunch = true;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void ChooseBar();
  void KeepOnlyLevelLabel();
  void FirstSetup();
  void OnTapToStart(const Gesture& gesture);
  void CloseBonusBanner();

  Ref<LHGameEvent> onClickedStartButton;
  Ref<GlobalBool> useLogo;
  Ref<GlobalBool> displayTextLevel;
  Ref<UIGridManager> uiGridManager;
  Ref<FillImage> fillImage;
  Ref<FillImageRace> fillImageRace;
  Ref<FillImageWithIcon> FillImageIcon;
  bool firstSetupDone = false;
  bool blockTouchScreen = false;
  Ref<GlobalBool> useButtonToStart;
  bool _alreadyShown = false;
  Ref<UIBandeauSuccessGameOver> uiBandeauStartBonusLevel;
  Ref<StarsPanel> starsPanel;
};

}  // namespace zeppit
