#pragma once

#include <optional>
#include <string>

#include "framework/base/lh_behaviour.h"

namespace platform {
class Camera;
class CanvasGroup;
class Image;
class Label;
class Slider;
class TextField;
class Toggle;
}  // namespace platform

namespace zeppit {

class CreativeTest;
class CurrentLevel;

/// Reads a colour as typed in the overlay: HTML notation, with or without "#". Empty text is no colour.
std::optional<Color> ParseCreativeColor(std::string_view text);
/// Six hex digits, RRGGBB.
std::string CreativeColorText(Color color);

/// Moves, turns and zooms the camera rig for a capture; 0.5 on every slider is the game's own view.
class CreativeTestCamera : public Component {
 public:
  static void Describe(Type<CreativeTestCamera>& type);

  void Init();
  void SaveChanges();
  void Reset();
  void CheckCameraParent();
  /// 1 is four times the measured scale; 0.5 the measured one.
  void ChangeCameraZoom(float value);
  /// 0 and 1 turn the rig 90° either way from its measured angle.
  void ChangeCameraRotX(float value);
  void ChangeCameraRotY(float value);
  /// ±50° of field of view about the measured one.
  void ChangeCameraFOV(float value);
  Vector3 CurrentCameraRotation() const { return currentCameraRotation; }
  void setCurrentCameraRotation(Vector3 angles) { currentCameraRotation = angles; }

  Ref<Slider> cameraZoomSlider;
  Ref<Slider> cameraRotXSlider;
  Ref<Slider> cameraRotYSlider;
  Ref<Slider> cameraFOVSlider;
  float cameraZoom = 0.5f;

 private:
  void WhenCreated() override;
  void WhenEnabled() override { Init(); }
  void WhenDisabled() override { SaveChanges(); }
  void ApplyRotation();

  Vector3 cameraZoomSaved{0.3f, 0.3f, 0.3f};
  Vector3 cameraRotationSaved{13, 0, 0};
  Vector3 currentCameraRotation{0, 0, 0};
  Ref<Transform> cameraParent;
  Ref<Camera> mainCamera;
  float cameraFOVSaved = 60;
};

/// A swatch beside a colour field, painted in the colour typed.
class CreativeInputColor : public Component {
 public:
  static void Describe(Type<CreativeInputColor>& type);
  void UpdateColor(const std::string& text);

  Ref<Image> backgroundImage;
  Ref<Label> currentColor;

 private:
  Routine BeforeFirstFrame() override;
};

/// A developer overlay for promotional captures: it repaints the sky up to a green screen, moves the camera, hides the
/// interface, jumps to a level and switches A/B flags on. It exists only where the stored tools switch is on.
class CreativeTestCanvas : public LHBehaviour {
 public:
  static void Describe(Type<CreativeTestCanvas>& type);

  static inline Ref<CreativeTestCanvas> Instance;

  void Show();
  void Exit();
  void LoadAll();
  void SaveAll();
  void Init();
  void UpdateColors();
  void UpdatePlayerColors();
  void GetAllColorsFromUI();
  /// Finds the restyler of the running level and wakes it.
  void CheckCreativeTest();

  void ChangeTopColor(const std::string& text);
  void ChangeBottomColor(const std::string& text);
  void ChangeFogColor(const std::string& text);
  void ChangeBGColor(const std::string& text);
  void ChangeGroundColor(const std::string& text);
  void ChangeWallColor(const std::string& text);
  void ChangeItemColor(const std::string& text);
  void ChangeWaterColor(const std::string& text);
  void ChangePlayerColor(const std::string& text);
  void ChangeOpponentColor(const std::string& text);
  void OverrideGradientColors(bool on);
  void OverrideBackgroundColors(bool on);
  void OverridePlayerColors(bool on);
  void HideFog(bool hide);
  void RemoveBackgrounds(bool remove);
  void ShowPlayerTrackPoint(bool show);
  void ShowThumbTrackPoint(bool show);
  void ChangeSkinDecorEveryTwoLevel(bool on);
  void GreenScreen();
  void Reset();
  void OnClickedPreviousLevel();
  void OnClickedNextLevel();
  /// Sets the chosen level and ends the running one as lost, so that the next one is it.
  void OnClickedApplyLevel();
  void ActiavteAllABTests();
  /// Opens the shop to the whole catalogue.
  void OnUnlockAllSkinsClicked();
  /// Every skin of the level's carousel, now and at later starts.
  void OnCLickedButtonUnlockAllLevelSkin();
  /// The offline earnings' clock an hour back, to try the popup.
  void OnClickedAdd1Hour();
  void OnClickedRaveloFrumoDebug();
  void OnClickedButtonHideUI();
  void OnGameManagerStarted();

  std::optional<Color> topColor, bottomColor, fogColor;
  std::optional<Color> topColorSaved, bottomColorSaved;
  // Held and saved for the captures' record; nothing in a level takes them yet.
  std::optional<Color> playerColor, opponentColor, bgColor, groundColor, wallColor, itemColor, waterColor;
  int currentLevel = 1;
  bool showPlayerTrackPoint = false;
  bool showThumbTrackPoint = false;
  bool hideFog = false;
  bool hideUI = false;

  Ref<CreativeTest> creativeTest;

  Ref<CreativeTestCamera> creativeTestCamera;
  Ref<Label> textLevel;
  Ref<TextField> topColorField;
  Ref<TextField> bottomColorField;
  Ref<TextField> fogColorField;
  Ref<TextField> groundColorField;
  Ref<TextField> playerColorField;
  Ref<TextField> opponentColorField;
  Ref<Toggle> overrideGradientColorsToggle;
  Ref<Toggle> overrideBackgroundColorsToggle;
  Ref<Toggle> overridePlayerColorsToggle;
  Ref<Toggle> hideFogToggle;
  Ref<Toggle> toggleFog;
  Ref<Toggle> removeBackgroundsToggle;
  Ref<Toggle> showPlayerTrackPointToggle;
  Ref<Toggle> showThumbTrackPointToggle;
  Ref<Toggle> overrideChangeSkinDecorEveryTwoLevels;
  Ref<Slider> playerSizeSlider;
  Ref<Slider> opponentsSizeSlider;
  Ref<CurrentLevel> _currentLevel;
  Ref<CanvasGroup> canvasGroup;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDestroyed() override;
  bool GradientOverridden() const;
  void ShowLevel();
  /// The running level ends as lost, through the game's own game over.
  void EndRunningLevel();

  /// Whether this level's sky wears the overlay's colours.
  bool skyPainted_ = false;
};

/// The tester's button that opens the overlay, making it the first time.
class ButtonTestAppUARavelo : public LHBehaviour {
 public:
  static void Describe(Type<ButtonTestAppUARavelo>& type);
  void OnClickedButtonTestAppRavelo();

  Ref<CreativeTestCanvas> canvasTestAppPrefab;
};

}  // namespace zeppit
